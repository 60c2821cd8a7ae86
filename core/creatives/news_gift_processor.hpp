#pragma once

#include "core/marketing/campaign_steps.hpp"

namespace Kelvane::Core {

class CommonProfile;

/// The news's step after a tap: a gift that has paid is recorded as taken, in the same write as its payout, so that it
/// pays once across restarts.
class NewsGiftProcessor final : public IBonusProcessor {
 public:
  explicit NewsGiftProcessor(CommonProfile& profile) : _profile(profile) {}

  /// Whether the product is a news gift that has been taken.
  static bool IsTaken(const CommonProfile& profile, const ProductDef& product);

  Task<> ProcessPurchase(CreativePanel& panel, const ProductDef& product, const Tovrik::ICampaign& campaign,
                         CampaignResult result) override;

 private:
  CommonProfile& _profile;
};

}  // namespace Kelvane::Core
