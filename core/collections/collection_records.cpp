/*
 * Flattens a generation result, grouped by set, into the flat card lines that a purchase
 * announcement carries; a set without cards adds no line, and the result is only read.
 */
#include "core/collections/collection_records.hpp"

namespace Kelvane::Collections {

std::vector<CollectionData> ToCollectionData(const GenerationResult& result) {
  std::vector<CollectionData> lines;
  for (const auto& [collection, cards] : result)
    for (const CollectionItemInfo& card : cards)
      lines.emplace_back(collection, card.Name, card.UniquesCount, card.DuplicatesCount);
  return lines;
}

CollectionPurchaseData::CollectionPurchaseData(Core::PurchaseInfo info, const GenerationResult& result)
    : Info(std::move(info)), Bonuses(ToCollectionData(result)) {}

}  // namespace Kelvane::Collections
