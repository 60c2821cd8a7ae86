/*
 * Spends boosters and runs the campaigns around them. The TryActivate methods find or obtain a
 * unit and spend it through UseBooster, which announces the activation and then takes the unit
 * away. An immediate booster is finished right there, another when FinishBooster is called for it;
 * either way the finish waits for the end of the frame. FinishAtEndOfFrame then looks at the
 * amount left and, with none, turns to the campaign for an empty booster. _active holds a type
 * from its activation to its finish.
 */
#include "game/core_game/boosters/booster_activator.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/system_view/screen_blur.hpp"
#include "engine/async/waits.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/request_campaign_helper.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

using Core::CampaignResult;

namespace {

/// Long enough to see what a booster has done.
constexpr float EffectTime = 1.5f;

struct BoosterNames {
  std::string Analytics;
  std::string TappedSpot;
  /// Asked after the last unit; empty for none.
  std::string EmptySpot;
  /// Asked after a campaign that did not pay.
  std::string PromoClosedSpot;
};

// The map is built on the first call and lives on, so the reference stays valid. A type without a
// row throws.
const BoosterNames& NamesOf(BonusType type) {
  static const std::map<BonusType, BoosterNames> Names{
      {BonusType::Hint, {"hint", "hintTapped", "hintEmpty", "hintPromoClosed"}},
      {BonusType::Shuffle, {"shuffle", "shuffleTapped", "shuffleEmpty", "shufflePromoClosed"}},
      {BonusType::Revive, {"revive", "lose_screen_revive", "", "revivePromoClosed"}},
      {BonusType::AdditionalCell, {"cell_stack", "additional_cell", "addCellPromoEmpty", "additionalCellPromoClosed"}},
      {BonusType::NightLamp, {"lamp", "lampTapped", "lampEmpty", "lampPromoClosed"}},
      {BonusType::TimerClock, {"clock", "clockTapped", "clockEmpty", "clockPromoClosed"}},
  };
  if (!Names.contains(type)) throw ArgumentError(fmt::format("{} is not a booster", NameOf(type)));
  return Names.at(type);
}

// Rests on the enum's order: each value from Hint to TimerClock counts, and ActivateBooster needs
// a row in NamesOf for it.
bool IsBooster(BonusType type) { return type >= BonusType::Hint && type <= BonusType::TimerClock; }

}  // namespace

BoosterActivator::BoosterActivator(BoostersProfile& boostersProfile, ILevelState& levelState,
                                   TovrikServiceWrapper& campaigns, RequestCampaignHelper& campaignHelper,
                                   PurchasesRewardClaimer& rewardClaimer, PopupsController& popups,
                                   Core::BlurController& blur, Core::AnalyticsService& analytics)
    : _boostersProfile(boostersProfile),
      _levelState(levelState),
      _campaigns(campaigns),
      _campaignHelper(campaignHelper),
      _rewardClaimer(rewardClaimer),
      _popups(popups),
      _blur(blur),
      _analytics(analytics) {}

std::string BoosterActivator::TappedCampaign(BonusType type) { return NamesOf(type).TappedSpot; }

std::string BoosterActivator::TappedCampaignNoCell(BonusType type) {
  if (type == BonusType::AdditionalCell) throw ArgumentError("A level without the extra cell has no spot for it");
  return TappedCampaign(type);
}

std::string BoosterActivator::GetTappedCampaign(BonusType type) const {
  return _levelState.AddedCellAvailable() ? TappedCampaign(type) : TappedCampaignNoCell(type);
}

void BoosterActivator::ActivateBooster(BonusType type, bool playOn, bool skipClaimPopup) {
  // Another kind is announced too, under no name; it is no booster that would ever finish, so it is not held active.
  const bool booster = IsBooster(type);
  // AdditionalCell gives "cell_play_on" with playOn and "cell_stack" without; for other types
  // playOn changes nothing.
  const std::string name = !booster                                      ? std::string()
                           : playOn && type == BonusType::AdditionalCell ? "cell_play_on"
                                                                         : NamesOf(type).Analytics;
  if (booster) _active.insert(type);
  _boosterActivated.OnNext(type);
  // Only scheduled here: the finish runs at the end of the frame, after the string event, the
  // analytics and the decrease in UseBooster.
  if (ImmediateBooster(type)) FinishBooster(type, skipClaimPopup);
  _boosterActivatedString.OnNext(name);
  if (!name.empty()) _analytics.LogEvent(BoosterUsedEvent(name));
}

void BoosterActivator::FinishBooster(BonusType type, bool skipClaimPopup) {
  FinishAtEndOfFrame(type, skipClaimPopup).Forget();
}

Task<> BoosterActivator::TryActivate(BonusType type, UsedEvent event, Campaign campaign) {
  if (_levelState.IsLevelStopped().Value()) co_return;
  // With no unit, campaigns are offered and nothing is activated here. With 1 unit, none is left
  // after use and the popup notice goes out; with 2, one is left and the call waits 1.5 s.
  if (_boostersProfile.GetBoosterAmount(type) < 1) {
    co_await ProcessAddBoosterLogic(type, campaign, false);
  } else if (UseBooster(type, event) < 1) {
    _onBeforePopupShow.OnNext();
  } else {
    co_await Delay(EffectTime);
  }
}

Task<> BoosterActivator::TryActivateRewarded(BonusType type, UsedEvent event, Campaign campaign) {
  const CampaignResult result = co_await (campaign ? _campaignHelper.ProcessCampaign(campaign)
                                                   : _campaignHelper.ProcessCampaign(GetTappedCampaign(type)));
  // Only an immediate booster is spent here; for another the campaign is all that runs. The claim
  // must be complete before the unit it brings is used.
  if (!ImmediateBooster(type)) co_return;
  co_await _rewardClaimer.AwaitCompletion();
  if (result == CampaignResult::Applied) UseBooster(type, event);
}

Task<CampaignResult> BoosterActivator::TryActivateAutoActivatingBooster(BonusType type, UsedEvent event,
                                                                        Campaign campaign, bool skipClaimPopup) {
  // Remembered before a campaign can add units: the skip goes to UseBooster only if a unit was
  // already owned, as otherwise ProcessAddBoosterLogic has received it.
  const bool hasUnit = _boostersProfile.GetBoosterAmount(type) > 0;
  if (!hasUnit && co_await ProcessAddBoosterLogic(type, campaign, skipClaimPopup) != CampaignResult::Applied)
    co_return CampaignResult::Aborted;
  UseBooster(type, event, hasUnit && skipClaimPopup);
  co_return CampaignResult::Applied;
}

int BoosterActivator::UseBooster(BonusType type, const UsedEvent& event, bool skipClaimPopup) {
  ActivateBooster(type, false, skipClaimPopup);
  if (event) _analytics.LogEvent(*event);
  return _boostersProfile.DecreaseBooster(type);
}

Task<> BoosterActivator::FinishAtEndOfFrame(BonusType type, bool skipClaimPopup) {
  co_await Yield(FramePhase::EndOfFrame);
  // Also for a booster that is not active: each finish is announced.
  _active.erase(type);
  _boosterFinished.OnNext(type);
  // Thanks to the yield, this reads the amount after UseBooster has taken its unit; earlier the
  // last unit would still count and no empty campaign would follow.
  if (_boostersProfile.GetBoosterAmount(type) < 1) co_await OnBoosterEmpty(type, skipClaimPopup);
}

Task<CampaignResult> BoosterActivator::ProcessAddBoosterLogic(BonusType type, Campaign campaign, bool skipClaimPopup) {
  Disposable blur = _blur.Blur();
  if (campaign && skipClaimPopup) _rewardClaimer.SkipSuccessPopupOnce();
  const CampaignResult result = co_await (campaign ? _campaigns.RequestCampaign(campaign, &blur)
                                                   : _campaigns.RequestCampaign(GetTappedCampaign(type), {}, &blur));
  if (result == CampaignResult::Applied) co_return result;
  // The skip holds for one popup, so it is asked for again before the second campaign, whose
  // result becomes the method's.
  if (skipClaimPopup) _rewardClaimer.SkipSuccessPopupOnce();
  co_return co_await _campaigns.RequestCampaign(NamesOf(type).PromoClosedSpot, {}, &blur);
}

Task<> BoosterActivator::OnBoosterEmpty(BonusType type, bool skipClaimPopup) {
  const BoosterNames& names = NamesOf(type);
  // Revive has no empty spot and leaves here, as does a stopped level; _campaignEnded is then not
  // raised.
  if (_levelState.IsLevelStopped().Value() || names.EmptySpot.empty()) co_return;
  if (skipClaimPopup) _rewardClaimer.SkipSuccessPopupOnce();

  if (_campaigns.CampaignFor(names.EmptySpot, {}, true) || _popups.HasAnyActivePopup()) {
    // An immediate booster finished in the frame it was used, so its effect needs time to be seen
    // before the blur.
    if (ImmediateBooster(type)) co_await Delay(EffectTime);
    Disposable blur = _blur.Blur();
    const CampaignResult result = co_await _campaigns.RequestCampaign(names.EmptySpot, {}, &blur);
    // None and Applied end the matter; another result is answered with the closing campaign.
    if (result != CampaignResult::None && result != CampaignResult::Applied)
      co_await _campaigns.RequestCampaign(names.PromoClosedSpot, {}, &blur);
  }
  _campaignEnded.OnNext();
}

}  // namespace Kelvane::Zovavod
