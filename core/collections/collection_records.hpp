#pragma once

#include <string>
#include <vector>

#include "core/marketing/purchase_handler.hpp"
#include "engine/base/ordered_map.hpp"

namespace Kelvane::Collections {

/// One card's tally in one generation call.
struct CollectionItemInfo {
  std::string Name;
  /// 1 when the card came as a new card in the call.
  int UniquesCount = 0;
  int DuplicatesCount = 0;

  friend bool operator==(const CollectionItemInfo&, const CollectionItemInfo&) = default;
};

/// What one generation call gave, by set id: sets and cards in the order in which they first came.
using GenerationResult = OrderedMap<std::string, std::vector<CollectionItemInfo>>;

/// One generated card line of a purchase.
class CollectionData {
 public:
  CollectionData(std::string collection, std::string value, int unique, int duplicate)
      : Collection(std::move(collection)), Value(std::move(value)), Unique(unique), Duplicate(duplicate) {}

  const std::string Collection;
  const std::string Value;
  const int Unique;
  const int Duplicate;
};

/// One line per card of the result: sets in result order, cards in list order.
std::vector<CollectionData> ToCollectionData(const GenerationResult& result);

/// What the card payouts of one applied purchase gave.
struct CollectionPurchaseData {
  CollectionPurchaseData(Core::PurchaseInfo info, const GenerationResult& result);

  Core::PurchaseInfo Info;
  std::vector<CollectionData> Bonuses;
};

}  // namespace Kelvane::Collections
