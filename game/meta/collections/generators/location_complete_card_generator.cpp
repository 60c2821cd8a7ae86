/*
 * Gives the cards for finishing a location: legendary, then common ones of the set whose place in
 * level order equals the number of finished locations. The intro status picks the new or old
 * players' amounts, and `GetCards` fills each amount, cards not owned first. `Construct` must run
 * before the other methods, which read progress and configs through its pointers. The caller's
 * collected cards are not consulted.
 */
#include "game/meta/collections/generators/location_complete_card_generator.hpp"

#include <cmath>

#include "core/collections/collections_config.hpp"
#include "core/collections/collections_view.hpp"
#include "core/config/common_config.hpp"
#include "engine/base/log.hpp"
#include "engine/di/container.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/meta/collections/generators/card_picking.hpp"

namespace Kelvane::Zovavod {

void LocationCompleteCardGenerator::Construct(CollectionsProgress& progress, PlayerProgress& playerProgress,
                                              MetaProgress& metaProgress, Container& container, Core::Wallet& wallet) {
  _collectionsProgress = &progress;
  _playerProgress = &playerProgress;
  _metaProgress = &metaProgress;
  Bind(container, wallet);
}

Collections::GeneratorConfigs LocationCompleteCardGenerator::GetGeneratorsConfig() {
  return ToGeneratorConfigs(_container->Resolve<MetaConfig>().LocationCompleteGenerators);
}

// Both the announced count and the run ask this, so they read the same table of amounts while the
// status is unchanged.
bool LocationCompleteCardGenerator::IsNewPlayer() const {
  return _collectionsProgress->UserIntroFlowStatus == UserIntroFlowStatus::New;
}

// Only asks for some open set; the run itself picks its set by finished locations and does not
// compare levels.
bool LocationCompleteCardGenerator::CanGenerate(const std::string& generatorId) {
  if (!BaseGenerator::CanGenerate(generatorId)) return false;
  const int level = _playerProgress->CurrentLevel();
  return std::ranges::any_of(_collectionsConfig.Collections,
                             [level](const auto& collection) { return collection.LevelAvailable <= level; });
}

int LocationCompleteCardGenerator::GetCardsCount(const std::string& generatorId) {
  const LocationCompleteCardGeneratorConfig* config = GetConfig(generatorId);
  if (!config) return 0;
  const auto& counts = IsNewPlayer() ? config->NewPlayersData : config->OldPlayersData;
  return int(counts.CommonCount + counts.LegendaryCount);
}

Collections::GeneratedCards LocationCompleteCardGenerator::Generate(const std::string& generatorId,
                                                                    const Collections::ContainedCards& contains) {
  // The count is taken as it is now, so the location being rewarded has to be among the finished
  // ones already for its own set to be chosen.
  const LocationCompleteCardGeneratorArgs args(int(_metaProgress->FinishedLocations.size()), IsNewPlayer());
  return GenerateWith(generatorId, args, contains);
}

// Draws at random only while enough cards are not owned. Otherwise it gives all of those and fills
// up with repeats in set order. With A and B not owned out of A, B, C and an amount of 5, the
// result is A, B, A, B, C.
std::vector<std::string> LocationCompleteCardGenerator::GetCards(const std::string& collection,
                                                                 const std::vector<Collections::CardOwnership>& cards,
                                                                 bool legendary, float minCount, Random& random) {
  const auto passes = [&](const Collections::CardOwnership& card) {
    return CardQualityTypeExt::IsLegendary(QualityOf(_commonConfig, collection, card.Name)) == legendary;
  };
  std::vector<std::string> fresh;
  for (const Collections::CardOwnership& card : cards)
    if (!card.Owned && passes(card)) fresh.push_back(card.Name);
  std::vector<std::string> picked;
  const float taken = std::min(minCount, float(fresh.size()));
  if (taken < minCount) {
    picked = fresh;
    std::vector<std::string> all;
    for (const Collections::CardOwnership& card : cards)
      if (passes(card)) all.push_back(card.Name);
    // Nothing of this quality exists in the set, so `picked` is empty too; returning here keeps
    // the fill below from taking the front of an empty queue.
    if (all.empty()) {
      Log::Warning(
          fmt::format("[Collections] set {} has no {} card to give", collection, legendary ? "legendary" : "common"));
      return picked;
    }
    std::vector<std::string> queue;
    for (int extra = 0, extras = int(std::ceil(minCount - taken)); extra < extras; ++extra) {
      // The queue starts over once used up, so repeats are spread evenly: no card comes a third
      // time before the others have come twice in the fill.
      if (queue.empty()) queue = all;
      picked.push_back(queue.front());
      queue.erase(queue.begin());
    }
    return picked;
  }
  // A fractional amount rounds up: 2.5 with four cards not owned makes three draws. Each drawn
  // card is removed, so this branch gives no card twice.
  for (int draw = 0, draws = int(std::ceil(taken)); draw < draws && !fresh.empty(); ++draw) {
    const auto index = size_t(random.Range(0, int(fresh.size())));
    picked.push_back(fresh[index]);
    fresh.erase(fresh.begin() + std::ptrdiff_t(index));
  }
  return picked;
}

Collections::GeneratedCards LocationCompleteCardGenerator::Generate(const LocationCompleteCardGeneratorConfig* config,
                                                                    const LocationCompleteCardGeneratorArgs* args,
                                                                    const Collections::CollectionsView& collections,
                                                                    const Collections::ContainedCards& /*contains*/) {
  Random& sequence = Sequence();
  if (!config || !args) return {};
  const auto sets = SetsByLevel(_collectionsConfig);
  // Finished locations beyond the number of sets keep landing on the last one: 7 locations and 5
  // sets give `sets[4]`, while 2 locations give `sets[1]`. Zero must leave here, before `count -
  // 1` becomes an index.
  const int count = std::min(int(sets.size()), args->FinishedLocationsCount);
  if (count <= 0) return {};
  const auto& counts = args->IsNewPlayer ? config->NewPlayersData : config->OldPlayersData;
  const std::string& id = sets[size_t(count - 1)]->Id;
  const auto cards = collections.find(id);
  // There is no fallback to a neighbouring set when the view lacks this one.
  if (cards == collections.end()) return {};
  // Legendary cards go first in the result and also draw first from the shared sequence, so the
  // order of these two calls affects which commons come out.
  std::vector<std::string> picked = GetCards(id, cards->second, /*legendary=*/true, counts.LegendaryCount, sequence);
  const std::vector<std::string> commons =
      GetCards(id, cards->second, /*legendary=*/false, counts.CommonCount, sequence);
  picked.insert(picked.end(), commons.begin(), commons.end());
  return {{id, picked}};
}

}  // namespace Kelvane::Zovavod
