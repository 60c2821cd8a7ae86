/*
 * Models products as a base with the shared id, context and card, and final classes that add only
 * what their own kind needs.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/model/creatives.hpp"

namespace Kelvane::Tovrik {

/// The plugin's codes, each of which selects a product class.
enum class ProductType {
  // The codes count from 0 here to 8 for CrossPromo, so reordering or inserting enumerators would
  // change which code means what.
  Consumable,
  NonConsumable,
  Subscription,
  Rewarded,
  Bonus,
  Info,
  ExternalLink,
  InternalLink,
  CrossPromo
};

struct ICampaignProduct {
  virtual ~ICampaignProduct() = default;

  std::string ProductID;
  /// Free-form: the payout, for one.
  std::optional<AttributeMap> Context;
  std::optional<ProductCreative> Creative;
};

struct InAppProduct final : ICampaignProduct {
  // One class covers both in-app kinds, with this flag to tell them apart.
  bool IsConsumable = false;
};

struct SubsProduct final : ICampaignProduct {};

struct RewardProduct final : ICampaignProduct {
  int Count = 0;
};

struct BonusProduct final : ICampaignProduct {};

struct InfoProduct final : ICampaignProduct {};

struct ExternalLinkProduct final : ICampaignProduct {
  std::string Link;
};

struct InternalLinkProduct final : ICampaignProduct {
  std::string Link;
};

struct CrossPromoProduct final : ICampaignProduct {
  std::string BundleId;
  std::string PromoUrl;
  std::vector<std::string> Schemas;
};

}  // namespace Kelvane::Tovrik
