/*
 * Two streams meet here: PurchaseApplied stores the rewards of a purchase, and the purchase
 * handler's announcement queues the purchase itself. One pass at a time, ClaimQueue, works from
 * the front of the queue, matches a purchase with its stored rewards, shows or skips the popup and
 * runs the after-completion step. Counted scopes decide when a pass may begin, when it pauses and
 * whether it shows popups. Rewards have to be stored before their purchase is reached, since one
 * that needs them and finds no entry is dropped.
 */
#include "game/campaigns/purchases_reward_claimer.hpp"

#include <algorithm>

#include "core/collections/collections_purchase_handler.hpp"
#include "core/common/binding_ids.hpp"
#include "core/config/common_config.hpp"
#include "core/marketing/campaign_extensions.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/di/container.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/collections/collection_types.hpp"
#include "game/data/rewards/collection_reward_data.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

namespace {

constexpr std::string_view ComebackProductId = "no_ui_comeback";
constexpr std::string_view RevivePromoClosedSpot = "revivePromoClosed";

/// Drops one count of a scope when disposed.
Disposable CountedScope(int& counter) {
  // Holders add up: with two scopes the count goes from 2 to 1 to 0, and only the last release
  // ends the effect. The counter is held by reference, so its owner must outlive the scope.
  ++counter;
  return Disposable([&counter] { counter = std::max(0, counter - 1); });
}

}  // namespace

PurchasesRewardClaimer::PurchasesRewardClaimer(Container& container, PopupsController& popups,
                                               Core::CommonProfile& profile, BoostersProfile& boostersProfile)
    : _container(container), _popupsController(popups), _profile(profile), _boostersProfile(boostersProfile) {}

// Ends the waits that carry this token, so that they do not go on checking members of a destroyed
// claimer.
PurchasesRewardClaimer::~PurchasesRewardClaimer() { _lifetime.Cancel(); }

void PurchasesRewardClaimer::Initialize() {
  _disposables += _container.Resolve<Core::PurchaseHandler>().AppliedPurchase().Subscribe(
      [this](const Core::PurchaseInfo& info) { Claim(info).Forget(); });
  // The cards of an endless offer are shown by the offer, through its own claimer.
  if (auto* cards = _container.TryResolve<Collections::CollectionsPurchaseHandler>()) {
    _disposables += cards->PurchaseApplied().Subscribe([this](const Collections::CollectionPurchaseData& data) {
      if (data.Info.Campaign && Core::CampaignExtensions::IsEndlessPromo(*data.Info.Campaign)) return;
      auto reward = std::make_shared<CollectionRewardData>(GetCollectionReward(data.Bonuses));
      if (reward->Cards.empty()) return;
      // Joins the entry that PurchaseRewardsHandler may have stored for the same purchase, so that
      // cards and other rewards share one popup.
      PurchaseApplied({.Info = data.Info, .Rewards = {{BonusType::CollectionCards, reward->Amount, reward}}});
    });
  }
  if (_profile.OnSectionReady().Value()) {
    _initialized = true;
    return;
  }
  // Once set, the flag stays set, even if the section reports false later.
  _disposables += _profile.OnSectionReady().Subscribe([this](bool ready) { _initialized = _initialized || ready; });
}

Task<> PurchasesRewardClaimer::AwaitCompletion() const {
  // The completion exists from the start of a pass, including its wait for permission, until the
  // queue is drained, so a flow may wait here before any popup is up.
  if (!_purchaseCompletion) return {};
  return _purchaseCompletion->GetTask();
}

Disposable PurchasesRewardClaimer::AllowClaiming() { return CountedScope(_allowCount); }
Disposable PurchasesRewardClaimer::PauseClaiming() { return CountedScope(_pauseCount); }
Disposable PurchasesRewardClaimer::DisableSuccessPopup() { return CountedScope(_disabledClaimRewards); }

void PurchasesRewardClaimer::PurchaseApplied(PurchaseData data) {
  auto found = FindRewards(data.Info);
  // Rewards announced in parts for an equal purchase are gathered in one entry: coins from one
  // call and cards from the next are claimed together.
  if (found == _rewardsToClaim.end()) {
    _rewardsToClaim.emplace_back(std::move(data.Info), Rewards{});
    found = std::prev(_rewardsToClaim.end());
  }
  found->second.insert(found->second.end(), data.Rewards.begin(), data.Rewards.end());
}

std::vector<std::pair<Core::PurchaseInfo, PurchasesRewardClaimer::Rewards>>::iterator
PurchasesRewardClaimer::FindRewards(const Core::PurchaseInfo& info) {
  // The iterator holds only until the list is next added to or erased from, so it must not be kept
  // across a co_await.
  return std::ranges::find_if(_rewardsToClaim, [&info](const auto& entry) { return entry.first == info; });
}

// Taken by value, since the coroutine may suspend before it stores the purchase in the queue.
Task<> PurchasesRewardClaimer::Claim(Core::PurchaseInfo info) {
  if (!_initialized) co_await WaitUntil([this] { return _initialized; }, _lifetime.Token());
  _purchaseInfoQueue.push_back(std::move(info));
  // One pass at a time; the running one takes what comes in meanwhile.
  if (_claiming) co_return;
  _claiming = true;
  if (!_purchaseCompletion) _purchaseCompletion.emplace();
  co_await ClaimQueue();
}

Task<> PurchasesRewardClaimer::ClaimQueue() {
  const CancellationToken lifetime = _lifetime.Token();
  // Checked once, ahead of the loop; between purchases only the pause is looked at again.
  if (!IsClaimingAllowed()) co_await WaitUntil([this] { return IsClaimingAllowed(); }, lifetime);
  while (!_purchaseInfoQueue.empty()) {
    // A copy, because the purchase is still needed after pop_front, by the after-completion step.
    const Core::PurchaseInfo purchase = _purchaseInfoQueue.front();
    _claimStarted.OnNext();
    _purchaseClaimStarted.OnNext(purchase);
    // Has to run before the rewards are moved out below, as it looks them up in the same list.
    TryApplyLimitedReward(purchase);
    if (IsZovavodPassClaimingAllowed && IsRealPurchase(purchase)) {
      co_await ShowZovavodPassSuccess();
      _purchaseInfoQueue.pop_front();
      if (_disabledClaimRewards == 0) co_await RunAfterCompletion(purchase);
      continue;
    }
    const auto found = FindRewards(purchase);
    if (found == _rewardsToClaim.end()) {
      _purchaseInfoQueue.pop_front();
      continue;
    }
    // Taken out and erased before the next wait: a purchase applied during that wait may grow the
    // vector and invalidate the iterator.
    Rewards rewards = std::move(found->second);
    _rewardsToClaim.erase(found);
    if (IsClaimingPaused()) co_await WaitUntil([this] { return !IsClaimingPaused(); }, lifetime);
    // Read after the pause and before the popup, so a scope opened while the popup is up does not
    // cancel this purchase's after-completion step.
    const bool disabled = _disabledClaimRewards > 0;
    // Either reason uses up the one-time skip, so it is not carried over to the next purchase.
    if (_skipClaimOnce || disabled) {
      _skipClaimOnce = false;
      _claimPopupSkipped.OnNext(purchase);
    } else if (purchase.Campaign && !rewards.empty()) {
      // A wheel's winnings are told once the wheel has stopped and closed, not over it while it turns.
      if (Core::CampaignExtensions::IsWheelOffer(*purchase.Campaign)) {
        if (Core::IPanel* wheel = _container.TryResolve<Core::IPanel>(Core::Ids::WheelOfferBundleId)) {
          co_await WaitUntil(
              [wheel] {
                // A wheel that has no panel counts as closed, so the wait cannot hang on one that
                // was never shown.
                const Core::Panel* shown = wheel->CurrentPanel();
                return !shown || shown->State().Value() == Core::PanelState::Hide;
              },
              lifetime);
        }
      }
      co_await ShowClaimRewards(purchase, std::move(rewards));
    }
    _purchaseInfoQueue.pop_front();
    // A purchase skipped once, or one with no campaign or no rewards to show, still gets this
    // step; only the disabling scope leaves it out.
    if (!disabled) co_await RunAfterCompletion(purchase);
  }
  // The flag and the completion are reset before the waiters are told, so a purchase that a
  // resumed waiter sets off starts a new pass with its own completion.
  _claiming = false;
  const std::optional<CompletionSource<>> completion = std::exchange(_purchaseCompletion, std::nullopt);
  if (completion) completion->TrySetResult();
  _claimFinished.OnNext();
}

Task<> PurchasesRewardClaimer::ShowClaimRewards(Core::PurchaseInfo info, Rewards rewards) {
  // A popup that fails must not leave the queue, and every flow that waits for it, stuck.
  try {
    const auto isCards = [](const BonusRewardData& reward) { return reward.Type == BonusType::CollectionCards; };
    // The comeback product is tested first, so it keeps its own popup even when it gave nothing
    // but cards.
    if (info.ProductId == ComebackProductId) {
      // The caller passes a list that is not empty; for an empty one the all_of below would hold
      // and pick the cards popup.
      co_await _popupsController.ShowClaimComebackRewardsPopup(std::move(rewards));
    } else if (std::ranges::all_of(rewards, isCards)) {
      std::vector<CollectionRewardData> cards;
      for (const BonusRewardData& reward : rewards)
        if (reward.Collection) cards.push_back(*reward.Collection);
      co_await _popupsController.ShowClaimCardsOnlyPopup(std::move(cards));
    } else {
      // The cards show among the other rewards.
      co_await _popupsController.ShowClaimRewardsPopup(std::move(rewards), info.Source == Core::ProductSource::InApp);
    }
  } catch (const OperationCanceled&) {
    // Cancellation goes through and ends the whole pass, while any other failure stops here and
    // the queue moves on to the next purchase.
    throw;
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

bool PurchasesRewardClaimer::IsRealPurchase(const Core::PurchaseInfo& info) {
  return info.Campaign &&
         (info.Type == Tovrik::ProductType::NonConsumable || info.Type == Tovrik::ProductType::Subscription);
}

Task<> PurchasesRewardClaimer::ShowZovavodPassSuccess() {
  // Like any claim, a popup that fails must not leave the queue stuck.
  try {
    co_await _popupsController.ShowZovavodPassSuccess();
  } catch (const OperationCanceled&) {
    throw;
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

Task<> PurchasesRewardClaimer::RunAfterCompletion(Core::PurchaseInfo info) {
  if (!_afterCompletionTask) co_return;
  try {
    co_await _afterCompletionTask(std::move(info));
  } catch (const OperationCanceled&) {
    throw;
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

CollectionRewardData PurchasesRewardClaimer::GetCollectionReward(
    const std::vector<Collections::CollectionData>& cards) const {
  const auto& config = _container.Resolve<Core::CommonConfig>();
  CollectionRewardData reward(BonusType::CollectionCards, 0, std::vector<CardRewardData>());
  for (const Collections::CollectionData& line : cards) {
    const bool legendary = CardQualityTypeExt::IsLegendary(
        CardQualityTypeExt::GetQuality(config.GetCollectionItemSettings(line.Collection, line.Value)));
    // A line with Unique 1 and Duplicate 2 gives three entries, the last two marked as duplicates,
    // and adds 3 to Amount.
    for (int copy = 0; copy < line.Unique; ++copy)
      reward.Cards.push_back({line.Collection, line.Value, legendary, false});
    for (int copy = 0; copy < line.Duplicate; ++copy)
      reward.Cards.push_back({line.Collection, line.Value, legendary, true});
  }
  reward.Amount = int(reward.Cards.size());
  return reward;
}

void PurchasesRewardClaimer::TryApplyLimitedReward(const Core::PurchaseInfo& info) {
  if (info.Source != Core::ProductSource::RewardedVideo || info.Placement != RevivePromoClosedSpot) return;
  const auto found = FindRewards(info);
  if (found == _rewardsToClaim.end()) return;
  // Reports one use for each Revive entry, whatever quantity the entry has.
  for (const BonusRewardData& reward : found->second)
    if (reward.Type == BonusType::Revive) _boostersProfile.RewardReviveUsed();
}

}  // namespace Kelvane::Zovavod
