/*
 * Orders the sets by opening level and picks one set's cards of one quality, from a configured
 * list or by random draws that favour cards not owned. Nothing is kept between calls except the
 * caller's random sequence, which each draw advances.
 */
#include "game/meta/collections/generators/card_picking.hpp"

#include <algorithm>
#include <cmath>

#include "core/collections/collections_config.hpp"
#include "core/config/common_config.hpp"
#include "engine/base/log.hpp"

namespace Kelvane::Zovavod {

std::vector<const Collections::CollectionConfigData*> SetsByLevel(const Collections::CollectionsConfig& config) {
  std::vector<const Collections::CollectionConfigData*> sets;
  for (const Collections::CollectionConfigData& collection : config.Collections) sets.push_back(&collection);
  // The sort must be stable: callers index this list by finished locations, so sets of equal level
  // need a fixed order.
  std::ranges::stable_sort(sets, std::less(), &Collections::CollectionConfigData::LevelAvailable);
  return sets;
}

CardQualityType QualityOf(const Core::CommonConfig& config, const std::string& collection, const std::string& card) {
  return CardQualityTypeExt::GetQuality(config.GetCollectionItemSettings(collection, card));
}

std::vector<std::string> PickIntroCards(const Core::CommonConfig& config, const std::string& collection,
                                        const std::vector<Collections::CardOwnership>& cards,
                                        const std::vector<std::string>& customCards, float count,
                                        CardQualityType quality, Random& random) {
  std::vector<std::string> picked;
  // A non-empty custom list settles the pick: `count` is ignored, and when none of its cards has
  // this quality the result is empty, with no draw instead.
  if (!customCards.empty()) {
    for (const std::string& card : customCards) {
      const Core::CollectionItemSettings* settings = config.GetCollectionItemSettings(collection, card);
      if (settings && CardQualityTypeExt::GetQuality(*settings) == quality) picked.push_back(card);
    }
    return picked;
  }
  std::vector<std::string> candidates;
  std::vector<std::string> pool;
  for (const Collections::CardOwnership& card : cards) {
    if (QualityOf(config, collection, card.Name) != quality) continue;
    candidates.push_back(card.Name);
    if (!card.Owned) pool.push_back(card.Name);
  }
  if (count <= 0) return picked;
  if (candidates.empty()) {
    Log::Warning(fmt::format("[Collections] set {} has no {} card to give", collection, NameOf(quality)));
    return picked;
  }
  for (int draw = 0, draws = int(std::ceil(count)); draw < draws; ++draw) {
    // With A and B not owned out of A, B, C and a count of 2.5, three draws are made: A and B in
    // some order, then one of all three from the refilled pool.
    if (pool.empty()) pool = candidates;
    const auto index = size_t(random.Range(0, int(pool.size())));
    picked.push_back(pool[index]);
    pool.erase(pool.begin() + std::ptrdiff_t(index));
  }
  return picked;
}

}  // namespace Kelvane::Zovavod
