/*
 * Converts the SDK's products into the app's ProductDef. ConvertProducts drops empty slots and
 * products with unsound counts, then the constructor classifies each remaining product by its
 * dynamic type and reads its payouts from the context's "items". FilterProducts can then narrow
 * the list by what the products pay.
 */
#include "core/marketing/product_def.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/marketing/app_campaigns.hpp"
#include "core/profile/profile_section.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/host/payout_count.hpp"
#include "libs/utilities/parameter_map.hpp"

namespace Kelvane::Core {
namespace {

using namespace Tovrik;

std::string_view TypeName(ProductType type) {
  // The names are looked up by the enum's number, so they must keep the order of ProductType. A
  // number past the end gives "Unknown".
  constexpr std::string_view Names[]{"Consumable", "NonConsumable", "Subscription", "Rewarded",  "Bonus",
                                     "Info",       "ExternalLink",  "InternalLink", "CrossPromo"};
  const auto index = static_cast<size_t>(type);
  return index < std::size(Names) ? Names[index] : "Unknown";
}

ProductType TypeOf(const ICampaignProduct& product) {
  if (const auto* inApp = dynamic_cast<const InAppProduct*>(&product))
    return inApp->IsConsumable ? ProductType::Consumable : ProductType::NonConsumable;
  if (dynamic_cast<const SubsProduct*>(&product)) return ProductType::Subscription;
  // Bonuses, links, rewarded videos and promotions also end up here as Consumable. What sets them
  // apart is their source, not this type.
  return ProductType::Consumable;
}

ProductSource SourceOf(const ICampaignProduct& product) {
  if (dynamic_cast<const BonusProduct*>(&product)) return ProductSource::Bonus;
  if (dynamic_cast<const InternalLinkProduct*>(&product)) return ProductSource::InternalLink;
  if (dynamic_cast<const ExternalLinkProduct*>(&product)) return ProductSource::ExternalLink;
  if (dynamic_cast<const InAppProduct*>(&product)) return ProductSource::InApp;
  if (dynamic_cast<const InfoProduct*>(&product)) return ProductSource::InfoProduct;
  if (dynamic_cast<const RewardProduct*>(&product)) return ProductSource::RewardedVideo;
  if (dynamic_cast<const SubsProduct*>(&product)) return ProductSource::Subscription;
  if (dynamic_cast<const PromoProduct*>(&product) || dynamic_cast<const CrossPromoProduct*>(&product))
    return ProductSource::PromoProduct;
  // There is no default source, so a new kind of product needs a line above before it can be
  // converted.
  throw ArgumentError(fmt::format("Product {} is of a kind that no product source fits", product.ProductID));
}

/// The objects of "items" that name a bonus, in order; anything else there is skipped.
std::vector<PayoutDef> PayoutsOf(const std::optional<AttributeMap>& context) {
  std::vector<PayoutDef> payouts;
  if (!context) return payouts;
  const auto items = context->find("items");
  if (items == context->end()) return payouts;
  const auto* list = std::get_if<std::shared_ptr<const Json>>(&items->second);
  if (!list || !*list || !(*list)->is_array()) return payouts;
  for (const Json& item : **list) {
    // The checks run from left to right: the item must be an object before its key is looked up,
    // and hold a string before it is read as one.
    if (!item.is_object() || !item.contains("bonus") || !item["bonus"].is_string()) continue;
    payouts.emplace_back(item["bonus"].get<std::string>(), static_cast<float>(Utilities::GetDouble(item, "count")),
                         std::make_shared<const Json>(item));
  }
  return payouts;
}

/// Where the payout's items hold a count that no wallet should take, empty when none does.
std::string UnsoundCount(const std::optional<AttributeMap>& context) {
  if (!context) return {};
  const auto items = context->find("items");
  if (items == context->end()) return {};
  const auto* list = std::get_if<std::shared_ptr<const Json>>(&items->second);
  // Returns the place of the bad count within the items, which the caller puts in its log. A
  // missing list or one of another type counts as sound, because PayoutsOf reads no payouts from
  // it.
  return list && *list ? UnsoundPayoutCount(**list) : std::string();
}

}  // namespace

// The origin must not be null, and it is moved last, after the other members have read it. Payout
// is always set here, so a product without "items" has an empty list, not a missing one, and
// FilterProducts treats the two differently.
ProductDef::ProductDef(std::shared_ptr<const ICampaignProduct> origin)
    : Id(origin->ProductID),
      Type(TypeOf(*origin)),
      Source(SourceOf(*origin)),
      Context(origin->Context),
      Payout(PayoutsOf(origin->Context)),
      Origin(std::move(origin)) {}

ProductDef::ProductDef(std::string id, ProductType type, ProductSource source,
                       std::optional<std::vector<PayoutDef>> payout, std::optional<AttributeMap> context)
    : Id(std::move(id)), Type(type), Source(source), Context(std::move(context)), Payout(std::move(payout)) {}

std::string ProductDef::ToString() const {
  std::string text = fmt::format("{} ({} - {}). Payout: ", Id, TypeName(Type), NameOf(Source));
  // A missing list and an empty one read the same here.
  if (!Payout || Payout->empty()) return text + "No";
  for (const PayoutDef& payout : *Payout) text += fmt::format("{}=({}); ", payout.Type, payout.Quantity);
  return text;
}

std::vector<ProductDef> ConvertProducts(const std::string& campaignName,
                                        const std::vector<std::shared_ptr<ICampaignProduct>>& products) {
  std::vector<ProductDef> definitions;
  for (size_t index = 0; index < products.size(); ++index) {
    // Must come first, since the checks below read through the pointer. The index in the log is
    // the slot in the campaign's list, which may differ from the place in the result.
    if (!products[index]) {
      Log::Error(fmt::format("[TovrikService]: Empty product found in '{}' at index {}", campaignName, index));
      continue;
    }
    // One bad count refuses the whole product, so a player never gets part of its payout.
    if (const std::string count = UnsoundCount(products[index]->Context); !count.empty()) {
      Log::Error(
          fmt::format("[TovrikService]: The product {} of '{}' is refused: its payout's items/{} is not a whole "
                      "number from 0 to {}",
                      products[index]->ProductID, campaignName, count, MostPayoutCount));
      continue;
    }
    // An unknown kind is not skipped like the cases above: the constructor's ArgumentError leaves
    // this function, and no list is returned.
    definitions.emplace_back(products[index]);
  }
  return definitions;
}

std::vector<ProductDef> ConvertProducts(const ICampaignWithProducts& campaign) {
  return ConvertProducts(campaign.Name, campaign.Products);
}

std::optional<std::vector<ProductDef>> GetProductsDefsFor(const ICampaign* campaign) {
  // The cast of a null pointer is null, so a null campaign also gives nothing. A campaign whose
  // products were all dropped gives an empty list instead.
  const auto* withProducts = dynamic_cast<const ICampaignWithProducts*>(campaign);
  if (!withProducts) return std::nullopt;
  return ConvertProducts(*withProducts);
}

void FilterProducts(std::vector<ProductDef>& products, const std::string& productType) {
  if (productType.empty()) return;
  // A product is removed when it has a payout list and no entry is of the type. That includes an
  // empty list, for which none_of is true, while a product without a list stays.
  std::erase_if(products, [&](const ProductDef& product) {
    return product.Payout &&
           std::ranges::none_of(*product.Payout, [&](const PayoutDef& payout) { return payout.Type == productType; });
  });
}

bool IsPayableCount(double quantity) {
  // The range comes first and also refuses NaN and infinity. Then 2.5 fails because it truncates
  // to 2, while 3 passes.
  return quantity >= 0 && quantity <= MostSavedCount && std::trunc(quantity) == quantity;
}

}  // namespace Kelvane::Core
