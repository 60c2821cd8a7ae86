#pragma once

#include <optional>
#include <set>

#include "core/analytics/analytics_event.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "engine/async/object.hpp"
#include "game/core_game/rules/active_boosters.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class BlurController;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BoostersProfile;
class ILevelState;
class PopupsController;
class PurchasesRewardClaimer;
class RequestCampaignHelper;
class TovrikServiceWrapper;

/// The one door through which boosters are used. It takes the unit, or runs the campaigns that can grant one, and tells
/// whoever carries the booster out. The hint and the shuffle stay active until they are finished from outside.
class BoosterActivator final : public Object, public IActiveBoosters {
 public:
  using Campaign = std::optional<Core::CampaignHandle>;
  /// Logged when a unit is used.
  using UsedEvent = std::optional<Core::AnalyticsEvent>;

  BoosterActivator(BoostersProfile& boostersProfile, ILevelState& levelState, TovrikServiceWrapper& campaigns,
                   RequestCampaignHelper& campaignHelper, PurchasesRewardClaimer& rewardClaimer,
                   PopupsController& popups, Core::BlurController& blur, Core::AnalyticsService& analytics);

  /// The spot that a tap on a booster asks when none is left.
  static std::string TappedCampaign(BonusType type);
  /// The same in a level without the extra cell, which has no spot for it.
  static std::string TappedCampaignNoCell(BonusType type);
  /// The spot of a tap in this level.
  std::string GetTappedCampaign(BonusType type) const;

  Observable<BonusType> BoosterActivated() const override { return _boosterActivated; }
  /// The same, by the booster's name in analytics.
  Observable<std::string> BoosterActivatedString() const { return _boosterActivatedString; }
  Observable<BonusType> BoosterFinished() const { return _boosterFinished; }
  /// The last unit has just been used, so an offer may follow.
  Observable<> OnBeforePopupShow() const { return _onBeforePopupShow; }
  /// That offer is over, or there was none.
  Observable<> CampaignEnded() const { return _campaignEnded; }

  bool AnyBoosterActive() const { return !_active.empty(); }
  bool IsBoosterActive(BonusType type) const override { return _active.contains(type); }

  /// Takes no unit. `playOn` says that a lose popup asks.
  void ActivateBooster(BonusType type, bool playOn, bool skipClaimPopup = false);
  /// At the end of the frame. Does nothing for a booster that is not active by then.
  void FinishBooster(BonusType type, bool skipClaimPopup = false);

  /// A tap: uses a unit, or else runs the campaigns that can grant some for the next tap.
  Task<> TryActivate(BonusType type, UsedEvent event = {}, Campaign campaign = {});
  /// A tap that a rewarded video answers directly. A booster that acts at once is then used.
  Task<> TryActivateRewarded(BonusType type, UsedEvent event = {}, Campaign campaign = {});
  /// Uses a unit now, getting one from a campaign if need be. Gives Applied or Aborted.
  Task<Core::CampaignResult> TryActivateAutoActivatingBooster(BonusType type, UsedEvent event, Campaign campaign = {},
                                                              bool skipClaimPopup = false);

 private:
  /// Gives what is left.
  int UseBooster(BonusType type, const UsedEvent& event, bool skipClaimPopup = false);
  Task<> FinishAtEndOfFrame(BonusType type, bool skipClaimPopup);
  /// The booster's campaign and then, unless it pays, its second chance.
  Task<Core::CampaignResult> ProcessAddBoosterLogic(BonusType type, Campaign campaign, bool skipClaimPopup);
  Task<> OnBoosterEmpty(BonusType type, bool skipClaimPopup);

  BoostersProfile& _boostersProfile;
  ILevelState& _levelState;
  TovrikServiceWrapper& _campaigns;
  RequestCampaignHelper& _campaignHelper;
  PurchasesRewardClaimer& _rewardClaimer;
  PopupsController& _popups;
  Core::BlurController& _blur;
  Core::AnalyticsService& _analytics;

  std::set<BonusType> _active;
  Subject<BonusType> _boosterActivated;
  Subject<std::string> _boosterActivatedString;
  Subject<BonusType> _boosterFinished;
  Subject<> _onBeforePopupShow;
  Subject<> _campaignEnded;
};

}  // namespace Kelvane::Zovavod
