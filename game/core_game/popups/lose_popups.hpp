#pragma once

#include <functional>
#include <string>

#include "core/analytics/analytics_event.hpp"
#include "core/marketing/campaign_result.hpp"
#include "engine/base/ordered_map.hpp"
#include "game/core_game/popups/lose_fill_button.hpp"
#include "game/data/levels/level_lost_reason.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/popups/base_generic_popup.hpp"

namespace Kelvane::Core {
class AnalyticsService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BalanceConfig;
class BoosterActivator;
class BoosterBadge;
class BoostersProfile;
class CommonLevelsProgress;
class PurchasesRewardClaimer;
class RequestCampaignHelper;
class SpotCustomParamsController;
class TovrikServiceWrapper;

/// What the three lose popups share: restart and home, which run the caller's actions, and a picture of the reason.
class LosePopup : public BaseGenericPopup<LoseResult> {
 public:
  static void Describe(Type<LosePopup>& type);
  void Construct(CommonLevelsProgress& levelsProgress) { _levelsProgress = &levelsProgress; }

  void ConfigureCallbacks(std::function<void()> home, std::function<void()> restart);

 protected:
  void Initialize() override;
  /// Sets the title, the message and the picture. None leaves the template's.
  void ShowReason(LevelLostReason reason);

 private:
  OrderedMap<LevelLostReason, Ref<Node>> _pictures;
  std::function<void()> _home;
  std::function<void()> _restart;
  CommonLevelsProgress* _levelsProgress = nullptr;
};

/// A loss with no way back.
class LoseRestartPopup : public LosePopup {
 public:
  void Configure(LevelLostReason lostReason) { ShowReason(lostReason); }
};

/// A loss that a booster undoes. The booster comes from the wallet, from a video or from an offer; once it is used the
/// popup closes with the result of its fill button.
class LoseWithReviveBasePopup : public LosePopup {
 public:
  static void Describe(Type<LoseWithReviveBasePopup>& type);
  void Construct(BalanceConfig& balanceConfig, RequestCampaignHelper& campaignHelper,
                 BoosterActivator& boosterActivator, BoostersProfile& boostersProfile,
                 Core::AnalyticsService& analytics, PurchasesRewardClaimer& rewardClaimer, TovrikServiceWrapper& tovrik,
                 SpotCustomParamsController& spotParams);

  void Restore() override;

 protected:
  struct Offer {
    BonusType Booster;
    /// Logged when the booster is used.
    Core::AnalyticsEvent UsedEvent;
    /// Where a video without a screen of its own may pay the booster.
    std::string VideoSpot;
  };

  virtual Offer GetOffer() const = 0;
  void Initialize() override;

 private:
  void SetCounterView();
  Task<> TryActivate();
  /// Each says whether the booster was used.
  Task<bool> ActivateByVideo(Offer offer);
  Task<bool> ActivateByOffer(Offer offer);
  void UseBooster(const Offer& offer, bool skipClaimPopup);

  Ref<LoseFillButton> _reviveButton;
  Ref<BoosterBadge> _badge;
  /// Is shown when the revive button has filled.
  Ref<Node> _restartObject;
  bool _isRewardedNoUI = false;
  bool _activating = false;
  BalanceConfig* _balanceConfig = nullptr;
  RequestCampaignHelper* _campaignHelper = nullptr;
  BoosterActivator* _boosterActivator = nullptr;
  BoostersProfile* _boostersProfile = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  PurchasesRewardClaimer* _rewardClaimer = nullptr;
  TovrikServiceWrapper* _tovrik = nullptr;
  SpotCustomParamsController* _spotParams = nullptr;
};

class LoseRevivePopup : public LoseWithReviveBasePopup {
 public:
  static void Describe(Type<LoseRevivePopup>& type);

  void Configure(LevelLostReason lostReason);

 protected:
  Offer GetOffer() const override;

 private:
  /// For every reason.
  std::string _messageStackKey = "popup.lose.subtitle.zovavod";
};

/// Offers the extra cell to a full stack.
class LosePlayOnPopup : public LoseWithReviveBasePopup {
 public:
  static void Describe(Type<LosePlayOnPopup>& type);

 protected:
  Offer GetOffer() const override;
  void Initialize() override;

 private:
  std::string _titleKey = "popup.lose.stack.title.zovavod";
  std::string _messageKey = "popup.lose.subtitle.zovavod";
};

}  // namespace Kelvane::Zovavod
