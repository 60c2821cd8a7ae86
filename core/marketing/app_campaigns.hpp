#pragma once

#include <memory>
#include <string>

#include "sdk/model/campaigns.hpp"

namespace Kelvane::Core {

/// The one product of a promotion: going to its destination.
struct PromoProduct final : Tovrik::ICampaignProduct {
  explicit PromoProduct(std::shared_ptr<const Tovrik::PromoCampaign> origin);

  std::shared_ptr<const Tovrik::PromoCampaign> Origin;
  Tovrik::Destination Destination;
};

/// A promotion run the way the store campaigns are, through its one product.
struct PromotionCampaign final : Tovrik::ICampaignWithProducts {
  explicit PromotionCampaign(std::shared_ptr<const Tovrik::PromoCampaign> origin);

  std::shared_ptr<const Tovrik::PromoCampaign> Origin;
  Tovrik::Destination Destination;
};

/// A bonus that a deep link brought the player to. Without an origin it has no name and no products.
struct DeepLinkCampaign final : Tovrik::ICampaignWithProducts {
  enum class ValidationResult { Success, AlreadyClaimed, DeeplinkIsEmpty, DeeplinkNotEqual };

  DeepLinkCampaign(std::shared_ptr<const Tovrik::BonusCampaign> origin, std::string deeplink);

  std::shared_ptr<const Tovrik::BonusCampaign> Origin;
  std::string Deeplink;
};

}  // namespace Kelvane::Core
