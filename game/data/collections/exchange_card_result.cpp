/*
 * Describes a chosen card for saving or transfer and finds one in a list by a linear search.
 */
#include "game/data/collections/exchange_card_result.hpp"

#include <algorithm>

#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

void ExchangeCardResult::Describe(Type<ExchangeCardResult>& type) {
  type.Field("Collection", &ExchangeCardResult::Collection);
  type.Field("Item", &ExchangeCardResult::Item);
}

const ExchangeCardResult* ExchangeCardResultExt::TryGetItem(const std::vector<ExchangeCardResult>& list,
                                                            const std::string& collectionId,
                                                            const std::string& cardId) {
  const auto found = std::ranges::find_if(list, [&](const ExchangeCardResult& result) {
    // Both ids must match, because card names such as "card_1" repeat from set to set.
    return result.Collection == collectionId && result.Item == cardId;
  });
  // The pointer leads into the caller's list, so it lasts only until that vector is destroyed or
  // reallocates. Null means that no record matched.
  return found == list.end() ? nullptr : &*found;
}

}  // namespace Kelvane::Zovavod
