#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/marketing/product_source.hpp"
#include "engine/describe/value_type.hpp"
#include "sdk/model/campaigns.hpp"

namespace Kelvane::Core {

/// One thing that a product grants: a wallet id or another kind that a feature understands, and how much.
struct PayoutDef {
  PayoutDef(std::string type, float quantity, std::shared_ptr<const Json> context = {})
      : Type(std::move(type)), Quantity(quantity), Context(std::move(context)) {}

  std::string Type;
  float Quantity = 0;
  /// The payout's whole object as the back end sent it, for the keys that features read beside these.
  std::shared_ptr<const Json> Context;
};

/// Whether a payout's count can be paid: a whole number from 0 to the most that a save holds.
bool IsPayableCount(double quantity);

/// A campaign's product as the app sees it: how it is obtained and what it pays.
struct ProductDef {
  /// Throws `ArgumentError` for a kind of product that the app does not know.
  explicit ProductDef(std::shared_ptr<const Tovrik::ICampaignProduct> origin);
  /// `Payout` empty means no payout list at all, which no filter removes.
  ProductDef(std::string id, Tovrik::ProductType type, ProductSource source,
             std::optional<std::vector<PayoutDef>> payout, std::optional<Tovrik::AttributeMap> context);

  bool IsValid() const { return !Id.empty(); }
  /// Bought in the store; everything else is obtained without it.
  bool Purchasable() const { return Source == ProductSource::InApp || Source == ProductSource::Subscription; }
  /// "gems_small (Consumable - InApp). Payout: coins=(500); "
  std::string ToString() const;

  std::string Id;
  /// Consumable, NonConsumable or Subscription.
  Tovrik::ProductType Type = Tovrik::ProductType::Consumable;
  ProductSource Source = ProductSource::Custom;
  std::optional<Tovrik::AttributeMap> Context;
  /// In the order of the context's "items".
  std::optional<std::vector<PayoutDef>> Payout;
  /// Empty for a product made from values.
  std::shared_ptr<const Tovrik::ICampaignProduct> Origin;
};

/// One definition per product of the list, in order. An empty slot is logged with the campaign's name and left out.
std::vector<ProductDef> ConvertProducts(const std::string& campaignName,
                                        const std::vector<std::shared_ptr<Tovrik::ICampaignProduct>>& products);
std::vector<ProductDef> ConvertProducts(const Tovrik::ICampaignWithProducts& campaign);
/// Nothing for a campaign without products.
std::optional<std::vector<ProductDef>> GetProductsDefsFor(const Tovrik::ICampaign* campaign);

/// Keeps, in order, the products that pay `productType`; an empty type keeps them all.
void FilterProducts(std::vector<ProductDef>& products, const std::string& productType);

}  // namespace Kelvane::Core
