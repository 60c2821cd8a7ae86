/*
 * Picks the cards handed out in the intro flows, for new players from one set and for returning
 * players from one set per finished location. Both public runs turn the player's progress into
 * arguments, and the protected runs walk the sets in level order and share `CardsOfSet` for the
 * cards of each. `Construct` has to precede any use, as the counts, runs and configs read through
 * the pointers it stores. The caller's already collected cards do not affect either pick.
 */
#include "game/meta/collections/generators/intro_flow_card_generators.hpp"

#include "core/collections/collections_config.hpp"
#include "core/collections/collections_view.hpp"
#include "core/config/common_config.hpp"
#include "engine/di/container.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/meta/collections/generators/card_picking.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The legendary picks of the set, then the common ones.
template <class Config>
std::vector<std::string> CardsOfSet(const Core::CommonConfig& common, const Config& config,
                                    const std::string& collection, const std::vector<Collections::CardOwnership>& cards,
                                    Random& random) {
  std::vector<std::string> custom;
  // One custom list serves both qualities, as each pick filters it. A list naming only common
  // cards therefore gives no legendary one, and the configured amounts apply only when the list is
  // empty.
  config.TryGetCustomCards(collection, custom);
  const auto& data = config.Data;
  std::vector<std::string> picked = PickIntroCards(
      common, collection, cards, custom, float(data.LegendaryCardsPerLocation), CardQualityType::Legendary, random);
  // The commons are drawn second from the same sequence, so swapping the two picks would change
  // the cards as well as their order.
  const std::vector<std::string> commons = PickIntroCards(
      common, collection, cards, custom, float(data.CommonCardsPerLocation), CardQualityType::Common, random);
  picked.insert(picked.end(), commons.begin(), commons.end());
  return picked;
}

int PerLocation(const IntroFlowGenerateData& data) {
  return data.CommonCardsPerLocation + data.LegendaryCardsPerLocation;
}

}  // namespace

void IntroFlowNewCardGenerator::Construct(PlayerProgress& playerProgress, Container& container, Core::Wallet& wallet) {
  _playerProgress = &playerProgress;
  Bind(container, wallet);
}

Collections::GeneratorConfigs IntroFlowNewCardGenerator::GetGeneratorsConfig() {
  return ToGeneratorConfigs(_container->Resolve<MetaConfig>().IntroFlowNewGenerators);
}

int IntroFlowNewCardGenerator::OpenSets() const {
  const int level = _playerProgress->CurrentLevel();
  return int(std::ranges::count_if(_collectionsConfig.Collections,
                                   [level](const auto& collection) { return collection.LevelAvailable <= level; }));
}

// Without an open set a run would come back empty, so the id is refused up front.
bool IntroFlowNewCardGenerator::CanGenerate(const std::string& generatorId) {
  return BaseGenerator::CanGenerate(generatorId) && OpenSets() > 0;
}

// With three open sets and 2 common plus 1 legendary per location this gives 9. An id without a
// config counts as 0.
int IntroFlowNewCardGenerator::GetCardsCount(const std::string& generatorId) {
  const IntroFlowNewCardGeneratorConfig* config = GetConfig(generatorId);
  return config ? OpenSets() * PerLocation(config->Data) : 0;
}

Collections::GeneratedCards IntroFlowNewCardGenerator::Generate(const std::string& generatorId,
                                                                const Collections::ContainedCards& contains) {
  const IntroFlowNewCardGeneratorArgs args(_playerProgress->CurrentLevel());
  return GenerateWith(generatorId, args, contains);
}

Collections::GeneratedCards IntroFlowNewCardGenerator::Generate(const IntroFlowNewCardGeneratorConfig* config,
                                                                const IntroFlowNewCardGeneratorArgs* args,
                                                                const Collections::CollectionsView& collections,
                                                                const Collections::ContainedCards& /*contains*/) {
  Random& sequence = Sequence();
  if (!config || !args) return {};
  for (const Collections::CollectionConfigData* set : SetsByLevel(_collectionsConfig)) {
    // The sets come in ascending level, so the first one that passes has the lowest opening level;
    // at level 5, with sets opening at 8, 3 and 5, it is the one at 3.
    if (args->CurrentLevel < set->LevelAvailable) continue;
    const auto cards = collections.find(set->Id);
    // A chosen set that the view lacks ends the run empty; the next open set is not tried.
    if (cards == collections.end()) return {};
    return {{set->Id, CardsOfSet(_commonConfig, *config, set->Id, cards->second, sequence)}};
  }
  return {};
}

void IntroFlowOldCardGenerator::Construct(MetaProgress& metaProgress, Container& container, Core::Wallet& wallet) {
  _metaProgress = &metaProgress;
  Bind(container, wallet);
}

Collections::GeneratorConfigs IntroFlowOldCardGenerator::GetGeneratorsConfig() {
  return ToGeneratorConfigs(_container->Resolve<MetaConfig>().IntroFlowOldGenerators);
}

// Four finished locations with 2 common and 1 legendary card each give 12.
int IntroFlowOldCardGenerator::GetCardsCount(const std::string& generatorId) {
  const IntroFlowOldCardGeneratorConfig* config = GetConfig(generatorId);
  return config ? int(_metaProgress->FinishedLocations.size()) * PerLocation(config->Data) : 0;
}

Collections::GeneratedCards IntroFlowOldCardGenerator::Generate(const std::string& generatorId,
                                                                const Collections::ContainedCards& contains) {
  const IntroFlowOldCardGeneratorArgs args(int(_metaProgress->FinishedLocations.size()));
  return GenerateWith(generatorId, args, contains);
}

// The number of finished locations alone decides how far the walk goes; the player's level is not
// compared with the sets' opening levels.
Collections::GeneratedCards IntroFlowOldCardGenerator::Generate(const IntroFlowOldCardGeneratorConfig* config,
                                                                const IntroFlowOldCardGeneratorArgs* args,
                                                                const Collections::CollectionsView& collections,
                                                                const Collections::ContainedCards& /*contains*/) {
  Random& sequence = Sequence();
  if (!config || !args) return {};
  const auto sets = SetsByLevel(_collectionsConfig);
  Collections::GeneratedCards result;
  // A set missing from the view still uses up its place. With three finished locations and the
  // second set missing, the result holds the first and third, and the fourth does not move up.
  for (int index = 0; index < args->FinishedLocationsCount && index < int(sets.size()); ++index) {
    const std::string& id = sets[size_t(index)]->Id;
    const auto cards = collections.find(id);
    if (cards != collections.end())
      result.emplace_back(id, CardsOfSet(_commonConfig, *config, id, cards->second, sequence));
  }
  return result;
}

}  // namespace Kelvane::Zovavod
