/*
 * Describes card rewards, collects and orders their cards, and turns a generator's prefixed id
 * into the bare id and its number of runs.
 */
#include "game/data/rewards/collection_reward_data.hpp"

#include <algorithm>

#include "core/collections/collections_keys.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

void CardRewardData::Describe(Type<CardRewardData>& type) {
  type.Field("CollectionId", &CardRewardData::CollectionId);
  type.Field("CardId", &CardRewardData::CardId);
  type.Field("IsLegendary", &CardRewardData::IsLegendary);
  type.Field("IsDuplicate", &CardRewardData::IsDuplicate);
}

void CollectionRewardData::Describe(Kelvane::Type<CollectionRewardData>& type) {
  type.Bases<BonusRewardData>();
  type.Field("GeneratorData", &CollectionRewardData::GeneratorData);
  type.Field("Cards", &CollectionRewardData::Cards);
}

// The span must not view Cards itself, because the insertion can move the vector's storage.
void CollectionRewardData::AddCards(std::span<const CardRewardData> cards) {
  Cards.insert(Cards.end(), cards.begin(), cards.end());
}

// Descending order on a bool puts true first, so legendary cards lead. The sort is not stable:
// cards of the same kind may change places.
void CollectionRewardData::SortCards() { std::ranges::sort(Cards, std::greater(), &CardRewardData::IsLegendary); }

namespace GeneratorsHelper {

std::pair<std::string, int> FilterGeneratorData(const std::string& id, int iterations) {
  constexpr std::string_view Prefix = Collections::CollectionsKeys::GeneratorPrefix;
  // An id without the prefix gives an empty id and 0 runs, whatever count was passed. An id that
  // is just the prefix also gives an empty id but keeps its count.
  if (!id.starts_with(Prefix)) return {"", 0};
  return {id.substr(Prefix.size()), iterations};
}

std::pair<std::string, int> FilterGeneratorData(const CollectionGeneratorData& data) {
  return FilterGeneratorData(data.GeneratorId, data.Amount);
}

}  // namespace GeneratorsHelper

}  // namespace Kelvane::Zovavod
