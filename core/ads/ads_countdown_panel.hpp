#pragma once

#include <functional>

#include "core/panels/popup.hpp"

namespace Kelvane {
class Button;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class ILocalizer;
class PanelHelper;

struct AdsCountdownArgs {
  /// Seconds to count down.
  int Countdown = 5;
  /// After a pause at least this many seconds are left.
  int CountdownMinTime = 0;
  bool IsCloseButtonActive = true;
  std::function<bool()> AnyCampaignInProgress;
};

/// Announces an interstitial by counting the seconds down, and ends `Ok` at zero. The count pauses, with the content
/// hidden, while a campaign runs or another popup is up.
class AdsCountdownPanel : public PopupWithArguments<AdsCountdownArgs, PlainPopupResult> {
 public:
  using Result = PlainPopupResult;

  static void Describe(Type<AdsCountdownPanel>& type);
  void Construct(PanelHelper& panelHelper, ILocalizer& localizer);

  /// Raises `OnCloseButtonClicked`, for a button or an animation of the template.
  void Close();
  Observable<> OnCloseButtonClicked() const { return _onCloseButtonClicked; }

  void UpdateAdsText(int seconds);
  void OnCampaignInProgressChange(bool isInProgress);
  void OnAnyPopupChangeShowing(bool isAnyPopupShown);
  void CorrectElapsedTime();
  float ElapsedTime() const { return _elapsedTime; }

 protected:
  void Initialize() override;
  void DeInitialize() override;
  void Update() override;

 private:
  bool AnyCampaignInProgress() const;
  bool AnyOtherPopupShown() const;

  Ref<Node> _content;
  Ref<Button> _closeButton;
  Ref<Text> _adsText;
  PanelHelper* _panelHelper = nullptr;
  ILocalizer* _localizer = nullptr;
  float _elapsedTime = 0;
  bool _isAnyCampaignInProgress = false;
  bool _isAnyPopupShown = false;
  Subject<> _onCloseButtonClicked;
};

}  // namespace Kelvane::Core
