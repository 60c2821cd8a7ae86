/*
 * Turns reward items into product payouts and checks the product list that a bonus campaign
 * brings. AppendItemPayouts finds the first product of each source and lets Append write its
 * payouts, single for a bonus and double for a video. A source that is absent is skipped, so
 * IsBonusWithVideoSetup is what demands a bonus product.
 */
#include "core/daily/daily_rewards.hpp"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/describe/type.hpp"

namespace Kelvane::Core {
namespace {

ProductDef* FirstOf(std::vector<ProductDef>& products, ProductSource source) {
  const auto found = std::ranges::find(products, source, &ProductDef::Source);
  return found == products.end() ? nullptr : &*found;
}

void Append(ProductDef& product, const std::vector<ItemModel>& items, int times, bool replace) {
  // The argument, with its copy of the present payouts, is complete before emplace destroys the
  // old vector.
  std::vector<PayoutDef>& payouts =
      product.Payout.emplace(replace ? std::vector<PayoutDef>() : product.Payout.value_or(std::vector<PayoutDef>()));
  for (const ItemModel& item : items) {
    // An item of 50 pays 50 for the bonus and 100 for the video; the range on the count keeps the
    // doubled value within an int.
    const int count = item.Count * times;
    payouts.emplace_back(item.Bonus, static_cast<float>(count),
                         std::make_shared<const Json>(Json{{"bonus", item.Bonus}, {"count", count}}));
  }
}

}  // namespace

void ItemModel::Describe(Type<ItemModel>& type) {
  type.Field("bonus", &ItemModel::Bonus);
  // A count beyond what a save holds keeps 0, which pays nothing.
  type.Field("count", &ItemModel::Count).Range(0, 1'000'000);
}

void AppendItemPayouts(std::vector<ProductDef>& products, const std::vector<ItemModel>& items, bool replace) {
  if (ProductDef* bonus = FirstOf(products, ProductSource::Bonus)) Append(*bonus, items, 1, replace);
  if (ProductDef* video = FirstOf(products, ProductSource::RewardedVideo)) Append(*video, items, 2, replace);
}

bool IsBonusWithVideoSetup(const std::vector<ProductDef>& products, std::string_view processor) {
  const auto has = [&products](ProductSource source) {
    return std::ranges::any_of(products, [source](const ProductDef& product) { return product.Source == source; });
  };
  if (!has(ProductSource::Bonus)) {
    Log::Error(fmt::format("{}: Missing required product with source Bonus", processor));
    return false;
  }
  // As a bonus is known to be there, the size alone rules out duplicates: two bonuses give 2
  // against an expected 1.
  const size_t expected = has(ProductSource::RewardedVideo) ? 2 : 1;
  if (products.size() == expected) return true;
  Log::Error(fmt::format("{}: Invalid products setup", processor));
  return false;
}

}  // namespace Kelvane::Core
