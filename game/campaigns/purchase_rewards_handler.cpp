/*
 * Store purchases are counted in the profile, and the bonuses of purchases outside the endless
 * promo are turned into game rewards for the claimer.
 */
#include "game/campaigns/purchase_rewards_handler.hpp"

#include <cmath>

#include "core/marketing/campaign_extensions.hpp"
#include "core/profile/common_profile.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"

namespace Kelvane::Zovavod {

void PurchaseRewardsHandler::ApplyPurchase(const Core::PurchaseInfo& info) {
  // Comes before the endless promo's early return, so those purchases are counted too.
  if (info.Source == Core::ProductSource::InApp || info.Source == Core::ProductSource::Subscription) {
    _profile.PurchasesCounter.Set(_profile.PurchasesCounter.Value() + 1);
    _profile.Save();
  }
  if (info.Campaign && Core::CampaignExtensions::IsEndlessPromo(*info.Campaign)) return;
  PurchaseData data{.Info = info, .Rewards = {}};
  for (const Core::PayoutDef& payout : info.Bonuses) {
    const BonusType type = GetBonusType(payout.Type);
    if (type == BonusType::None) continue;
    data.Rewards.push_back({type, static_cast<int>(std::lround(payout.Quantity))});
  }
  // Sent even with no rewards: the claimer then finds an entry for the purchase and still runs its
  // after-completion step.
  _claimer.PurchaseApplied(std::move(data));
}

}  // namespace Kelvane::Zovavod
