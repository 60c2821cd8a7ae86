/*
 * Passes campaign requests on to the runner, makes the ordinary ones wait for the reward claimer,
 * and asks the follow-up spot after a payout. Calls write their arguments to the crash key before
 * they reach the runner. AwaitCampaign then looks at the result: `Applied` releases the blur and
 * waits for the claimer, while another result takes back a popup skip that was armed beforehand.
 * In the other direction, the claimer calls RewardsClaimingFinished after a claim, which goes to
 * the runner through RequestFollowUp, without that wait. Initialize makes this second link, so it
 * has to run before the first claim.
 */
#include "game/campaigns/tovrik_service_wrapper.hpp"

#include <fmt/format.h>

#include "core/marketing/campaign_extensions.hpp"
#include "core/profile/common_profile.hpp"
#include "core/services/service.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/boosters/game_modules_profile.hpp"

namespace Kelvane::Zovavod {

using Core::CampaignResult;

namespace {

/// Not a member, so that it belongs to the caller's scope and ends with the blur that it points to. A skip of the
/// claim popup that was armed for this campaign goes with it when the campaign pays nothing.
Task<CampaignResult> AwaitCampaign(Task<CampaignResult> campaign, Disposable* blur, PurchasesRewardClaimer* claimer) {
  // Read before the wait, since the claimer's flag may change while the campaign runs: a skip
  // armed only during that time is not cancelled here.
  const bool skipArmed = claimer->SkipsNextPopup();
  const CampaignResult result = co_await campaign;
  if (result == CampaignResult::Applied) {
    // The blur goes before the wait for the claimer, so that it is gone while the rewards are
    // being claimed.
    if (blur) blur->Dispose();
    co_await claimer->AwaitCompletion();
  } else if (skipArmed) {
    claimer->CancelSkipSuccessPopup();
  }
  co_return result;
}

std::string TextOf(const Core::SpotValue& value) {
  return std::visit(
      [](const auto& typed) -> std::string {
        using T = std::decay_t<decltype(typed)>;
        // `{}` would print a bool as "true", so the capitalised form needs its own branch. The
        // lambda names its return type because std::visit needs the same type from each
        // alternative.
        if constexpr (std::is_same_v<T, bool>)
          return typed ? "True" : "False";
        else
          return fmt::format("{}", typed);
      },
      value);
}

/// Each field followed by the delimiter.
class CrashText {
 public:
  // Returns itself so that calls chain: `Field("CampaignFor").Field("shop")` gives
  // "CampaignFor;shop;", with a delimiter after the last field too.
  CrashText& Field(std::string_view field) {
    _text += field;
    _text += TovrikServiceWrapper::Delimiter;
    return *this;
  }
  // A null campaign leaves no empty places, so the fields that follow it move up by two.
  CrashText& Campaign(const Tovrik::ICampaign* campaign) {
    if (campaign) Field(campaign->Name).Field(NameOf(campaign->Type));
    return *this;
  }
  CrashText& Parameters(const Core::SpotParameters& parameters) {
    // An integer parameter "level" of 5 becomes "level:5;" and a true flag "pass" becomes
    // "pass:True;".
    for (const auto& [key, value] : parameters)
      Field(fmt::format("{}{}{}", key, TovrikServiceWrapper::PairDelimiter, TextOf(value)));
    return *this;
  }
  std::string Text() const { return _text; }

 private:
  std::string _text;
};

}  // namespace

void TovrikServiceWrapper::Initialize() {
  // The callback holds `this`, so the wrapper must live for as long as the claimer may call it. It
  // returns the task, which lets the claimer wait for the follow-up.
  _rewardClaimer.SetAfterCompletionTask([this](Core::PurchaseInfo info) { return RewardsClaimingFinished(info); });
}

void TovrikServiceWrapper::SetCrashKey(const std::string& text) {
  // The reporter may be null; the text is then dropped, and callers need no check of their own.
  if (_crashReporter) _crashReporter->SetCustomKey(std::string(CrashKey), text);
}

void TovrikServiceWrapper::SetCrashKey(std::string_view operation, const Core::PurchaseInfo& info) {
  SetCrashKey(CrashText()
                  .Field(operation)
                  .Campaign(info.Campaign.get())
                  .Field(info.Placement)
                  .Field(NameOf(info.Source))
                  .Text());
}

std::optional<Core::CampaignHandle> TovrikServiceWrapper::CampaignFor(const std::string& spot,
                                                                      const Core::SpotParameters& parameters,
                                                                      bool silent) {
  // Written before the lookup, so that a crash inside the runner already carries the arguments.
  SetCrashKey(
      CrashText().Field("CampaignFor").Field(spot).Parameters(parameters).Field(silent ? "True" : "False").Text());
  return _runner.CampaignFor(spot, parameters, silent);
}

std::optional<std::vector<Core::ProductDef>> TovrikServiceWrapper::GetProductsDefsFor(
    const Core::CampaignHandle& handle) {
  SetCrashKey(CrashText()
                  .Field("GetProductsDefsFor")
                  .Campaign(handle.Campaign.get())
                  .Field(handle.Placement)
                  .Parameters(handle.Parameters)
                  .Text());
  return Core::GetProductsDefsFor(handle.Campaign.get());
}

// Not a coroutine itself: the crash key is written at the call, and the waiting is left to
// AwaitCampaign.
Task<CampaignResult> TovrikServiceWrapper::RequestCampaign(const std::optional<Core::CampaignHandle>& handle,
                                                           Disposable* blur) {
  if (!handle) {
    SetCrashKey(CrashText().Field("RequestCampaign").Text());
    // This path does not go through AwaitCampaign, so the blur is untouched and remains the
    // caller's to release.
    return FromResult(CampaignResult::None);
  }
  SetCrashKey(CrashText()
                  .Field("RequestCampaign")
                  .Campaign(handle->Campaign.get())
                  .Field(handle->Placement)
                  .Parameters(handle->Parameters)
                  .Text());
  return AwaitCampaign(_runner.RunCampaign(*handle, {}), blur, &_rewardClaimer);
}

Task<CampaignResult> TovrikServiceWrapper::RequestCampaign(const std::string& spot,
                                                           const Core::SpotParameters& parameters, Disposable* blur,
                                                           CancellationToken token) {
  SetCrashKey(CrashText().Field("RequestCampaign").Field(spot).Parameters(parameters).Text());
  return AwaitCampaign(_runner.RequestCampaign(spot, parameters, std::move(token)), blur, &_rewardClaimer);
}

Task<CampaignResult> TovrikServiceWrapper::RequestFollowUp(const std::string& spot,
                                                           const Core::SpotParameters& parameters) {
  SetCrashKey(CrashText().Field("RequestCampaign").Field(spot).Parameters(parameters).Text());
  // The runner's task is returned as it is, without AwaitCampaign. The crash key names the
  // operation "RequestCampaign", the same as for an ordinary request by spot.
  return _runner.RequestCampaign(spot, parameters);
}

bool TovrikServiceWrapper::IsEndlessPromoCampaign(const Tovrik::ICampaign* campaign) {
  return campaign && Core::CampaignExtensions::IsEndlessPromo(*campaign);
}

// Values are read at the call. RewardsClaimingFinished calls this after the claim, so the
// quantities are those the player holds by then.
Core::SpotParameters TovrikServiceWrapper::PurchaseParameters(const Core::PurchaseInfo& info) const {
  Core::SpotParameters parameters;
  parameters["source"] = info.Placement;
  parameters["campaign"] = info.CampaignName();
  parameters["product"] = info.ProductId;
  parameters["purchaseNumber"] = _commonProfile.PurchasesCounter.Value();
  parameters["hintAvailable"] = _gameModulesProfile.IsModuleUnlocked(GameModuleType::BoosterHint);
  parameters["shuffleAvailable"] = _gameModulesProfile.IsModuleUnlocked(GameModuleType::BoosterShuffle);
  parameters["lampAvailable"] = _gameModulesProfile.IsModuleUnlocked(GameModuleType::BoosterLamp);
  // The "timer" keys stand for the module BoosterClock and the bonus TimerClock, as the "lamp"
  // keys do for BoosterLamp and NightLamp.
  parameters["timerAvailable"] = _gameModulesProfile.IsModuleUnlocked(GameModuleType::BoosterClock);
  parameters["hintQuantity"] = _boostersProfile.GetQuantity(BonusType::Hint);
  parameters["shuffleQuantity"] = _boostersProfile.GetQuantity(BonusType::Shuffle);
  parameters["lampQuantity"] = _boostersProfile.GetQuantity(BonusType::NightLamp);
  parameters["timerQuantity"] = _boostersProfile.GetQuantity(BonusType::TimerClock);
  parameters["cellQuantity"] = _boostersProfile.GetQuantity(BonusType::AdditionalCell);
  parameters["reviveQuantity"] = _boostersProfile.GetQuantity(BonusType::Revive);
  return parameters;
}

Task<> TovrikServiceWrapper::RewardsClaimingFinished(Core::PurchaseInfo info) {
  // The campaign's type is read further down, so a payout without a campaign has to end here. It
  // leaves the crash key as it was.
  if (!info.Campaign) co_return;
  SetCrashKey("RewardsClaimingFinished", info);
  using enum Core::ProductSource;
  if (info.Source == InApp || info.Source == Subscription) {
    SetCrashKey("CallPurchaseMadeSpot", info);
    // A purchase at "shop" asks "purchase_made"; a purchase made there asks
    // "second_purchase_made", and one made at that spot asks it again. The chain does not go back
    // to the first spot.
    const bool again = info.Placement == PurchaseMadeSpot || info.Placement == SecondPurchaseMadeSpot;
    // Awaiting in the same expression keeps the temporary spot and parameters alive until the
    // request ends, as RequestFollowUp takes both by reference.
    co_await RequestFollowUp(std::string(again ? SecondPurchaseMadeSpot : PurchaseMadeSpot), PurchaseParameters(info));
  } else if ((info.Source == RewardedVideo || info.Source == Bonus) && info.Placement != RewardReceivedSpot) {
    SetCrashKey("CallRewardReceivedMadeSpot", info);
    Core::SpotParameters parameters;
    parameters["source"] = info.Placement;
    parameters["campaign"] = info.CampaignName();
    parameters["product"] = info.ProductId;
    parameters["campaign_type"] = NameOf(info.Campaign->Type);
    co_await RequestFollowUp(std::string(RewardReceivedSpot), parameters);
  }
}

}  // namespace Kelvane::Zovavod
