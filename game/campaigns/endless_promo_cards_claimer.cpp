/*
 * Each applied collection purchase becomes a queued card grant as soon as it is announced, and an
 * endless offer later takes the grants from the front, one per TryClaim. Two flags worked out on
 * arrival let the offer ask about the next grant before it claims it.
 */
#include "game/campaigns/endless_promo_cards_claimer.hpp"

#include <algorithm>

#include "core/collections/collections_keys.hpp"
#include "core/collections/collections_purchase_handler.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

// The callback captures this and fills the queue, so the subscription is the last member: it is
// made after the queue and destroyed before it.
EndlessPromoCardsClaimer::EndlessPromoCardsClaimer(PurchasesRewardClaimer& purchasesClaimer,
                                                   Collections::CollectionsPurchaseHandler& collectionsHandler,
                                                   PopupsController& popupsController)
    : _purchasesClaimer(purchasesClaimer),
      _popupsController(popupsController),
      _subscription(collectionsHandler.PurchaseApplied().Subscribe(
          [this](const Collections::CollectionPurchaseData& data) { OnPurchaseApplied(data); })) {}

void EndlessPromoCardsClaimer::OnPurchaseApplied(const Collections::CollectionPurchaseData& data) {
  // An empty bonus list also counts as cards only, since all_of holds for no elements.
  const bool cardsOnly = std::ranges::all_of(data.Info.Bonuses, [](const Core::PayoutDef& payout) {
    return payout.Type == IgnoreRewardName || payout.Type.starts_with(Collections::CollectionsKeys::GeneratorPrefix);
  });
  _rewardsToClaim.push_back({.IsCardsOnly = cardsOnly,
                             .IsFromProgressBar = data.Info.CustomProductSource == ProgressBarSource,
                             .Data = _purchasesClaimer.GetCollectionReward(data.Bonuses)});
}

Task<> EndlessPromoCardsClaimer::TryClaim(std::function<void()> onStarted, std::function<void()> onFinished) {
  if (_rewardsToClaim.empty()) co_return;
  // The grant leaves the queue before anything is called or awaited, so a second call during the
  // popup takes the next one.
  const CollectionRewardData cards = std::move(_rewardsToClaim.front().Data);
  _rewardsToClaim.pop_front();
  if (onStarted) onStarted();
  co_await _popupsController.ShowClaimCardsOnlyPopup({cards});
  if (onFinished) onFinished();
}

}  // namespace Kelvane::Zovavod
