#pragma once

#include <functional>
#include <string>

#include "game/campaigns/promo_slot.hpp"
#include "game/popups/base_generic_popup.hpp"

namespace Kelvane::Core {
class AnalyticsService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class InGameNavigationProvider;
class LastClicksProvider;
class LinkNavigatorInstruction;

/// Offers home, restart and continue. The first two act at the click; continuing waits until the popup has gone and
/// the campaign of its spot is over.
class PausePopup : public BaseGenericPopup<PauseResult> {
 public:
  using Action = std::function<void()>;

  static void Describe(Type<PausePopup>& type);
  void Construct(Core::AnalyticsService& analytics, TovrikServiceWrapper& tovrik, LastClicksProvider& lastClicks,
                 InGameNavigationProvider& navigation, LinkNavigatorInstruction& links);

  void Configure(Action onHome, Action onRestart, Action onContinue);
  PopupResult<PauseResult> GetDefaultResult() const override { return {PauseResult::Restart}; }

 protected:
  void Initialize() override;
  /// Restarts at once.
  virtual void OnRestartClicked() {
    if (_onRestart) _onRestart();
  }

  Action _onRestart;

 private:
  void OnPromoHidden();
  void ApplyLink();
  Task<> ContinueAfter(Task<> wait);
  Task<> ResumeAfterLink();

  std::string _titleKey = "popup.purchase.success.title.zovavod";
  std::string _messageKey = "popup.ads.purchase.success.subtitle.zovavod";
  Ref<PromoSlot> _promoHolder;
  Action _onHome;
  Action _onContinue;
  /// The player has pressed home, restart or continue: a promo that hides then no longer closes the popup.
  bool _closedByButton = false;
  /// The continue button starts continuing at its first press, until a promo hides or a link comes.
  bool _continueOpen = true;
  Core::AnalyticsService* _analytics = nullptr;
  TovrikServiceWrapper* _tovrik = nullptr;
  LastClicksProvider* _lastClicks = nullptr;
  InGameNavigationProvider* _navigation = nullptr;
  LinkNavigatorInstruction* _links = nullptr;
};

}  // namespace Kelvane::Zovavod
