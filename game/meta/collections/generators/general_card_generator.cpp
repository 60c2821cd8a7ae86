/*
 * Draws one card in three steps: a kind by weighted roll, an open set holding a card of that kind,
 * then the card itself. The public run turns the player's level and intro status into arguments,
 * and the protected one works from those and the view of owned cards it is handed. One predicate,
 * `Matches`, decides both which sets are candidates and which cards can be drawn, so the two steps
 * agree. `Construct` must come first, since the runs go through the pointers it sets.
 */
#include "game/meta/collections/generators/general_card_generator.hpp"

#include "core/collections/collections_config.hpp"
#include "core/collections/collections_view.hpp"
#include "core/config/common_config.hpp"
#include "engine/base/log.hpp"
#include "engine/di/container.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {

void GeneralCardGenerator::Construct(CollectionsProgress& progress, PlayerProgress& playerProgress,
                                     Container& container, Core::Wallet& wallet) {
  _collectionsProgress = &progress;
  _playerProgress = &playerProgress;
  Bind(container, wallet);
}

Collections::GeneratorConfigs GeneralCardGenerator::GetGeneratorsConfig() {
  return ToGeneratorConfigs(_container->Resolve<MetaConfig>().GeneralGenerators);
}

// The level test mirrors the one in the run, so an id is refused while no set has opened; whether
// a matching card exists is not looked at here.
bool GeneralCardGenerator::CanGenerate(const std::string& generatorId) {
  if (!BaseGenerator::CanGenerate(generatorId)) return false;
  const int level = _playerProgress->CurrentLevel();
  return std::ranges::any_of(_collectionsConfig.Collections,
                             [level](const auto& collection) { return collection.LevelAvailable <= level; });
}

Collections::GeneratedCards GeneralCardGenerator::Generate(const std::string& generatorId,
                                                           const Collections::ContainedCards& contains) {
  const GeneralCardGeneratorArgs args(_playerProgress->CurrentLevel(),
                                      _collectionsProgress->UserIntroFlowStatus == UserIntroFlowStatus::New);
  return GenerateWith(generatorId, args, contains);
}

// With requirements 0, 3, 6 and four open sets, the scan passes 3, stops at 6 and returns the
// second tier. The first tier's own requirement is never read, so a non-empty list always yields a
// tier. The pointer refers into `tiers`.
const GeneralCardGeneratorConfig::GenerateData* GeneralCardGenerator::ChooseTier(
    const std::vector<GeneralCardGeneratorConfig::GenerateData>& tiers, int openSets) {
  if (tiers.empty()) return nullptr;
  size_t next = 1;
  while (next < tiers.size() && tiers[next].CollectionsRequired <= openSets) ++next;
  return &tiers[next - 1];
}

// Each failed test subtracts its band, so the next compares against its own weight alone. With
// weights 70, 10, 15, 5 a roll of 85 becomes 15, then 5, which is below 15: an owned common.
// Whatever is left over, a roll equal to the sum included, is an owned legendary.
GeneralCardGenerator::CardKind GeneralCardGenerator::KindOf(const GeneralCardGeneratorConfig::GenerateData& tier,
                                                            float roll) {
  if (roll < tier.CommonChance) return {false, false};
  roll -= tier.CommonChance;
  if (roll < tier.LegendaryChance) return {false, true};
  roll -= tier.LegendaryChance;
  if (roll < tier.DuplicateCommonChance) return {true, false};
  return {true, true};
}

bool GeneralCardGenerator::Matches(const std::string& collection, const Collections::CardOwnership& card, CardKind kind,
                                   const Collections::ContainedCards& contains) const {
  // Cards already in `contains` are passed over whatever their kind, so a run does not repeat what
  // the caller has collected so far.
  const auto given = contains.find(collection);
  if (given != contains.end() && Utilities::Contains(given->second, card.Name)) return false;
  if (card.Owned != kind.IsDuplicate) return false;
  const bool legendary = CardQualityTypeExt::IsLegendary(
      CardQualityTypeExt::GetQuality(_commonConfig.GetCollectionItemSettings(collection, card.Name)));
  return legendary == kind.IsLegendary;
}

std::optional<std::string> GeneralCardGenerator::TryGenerateCard(const std::string& collection, CardKind kind,
                                                                 const std::vector<Collections::CardOwnership>& cards,
                                                                 const Collections::ContainedCards& contains) {
  std::vector<const Collections::CardOwnership*> matching;
  for (const Collections::CardOwnership& card : cards)
    if (Matches(collection, card, kind, contains)) matching.push_back(&card);
  // No match is an ordinary outcome that the caller handles by trying elsewhere; returning here
  // also keeps the draw below from an empty range.
  if (matching.empty()) return std::nullopt;
  return matching[size_t(Sequence().Range(0, int(matching.size())))]->Name;
}

Collections::GeneratedCards GeneralCardGenerator::Generate(const GeneralCardGeneratorConfig* config,
                                                           const GeneralCardGeneratorArgs* args,
                                                           const Collections::CollectionsView& collections,
                                                           const Collections::ContainedCards& contains) {
  Random& sequence = Sequence();
  if (!config || !args) return {};
  const auto& tiers = args->IsNewPlayer ? config->NewPlayersData : config->OldPlayersData;

  std::vector<std::string> open;
  // A set must be in the view as well as opened by level, because the lookups below dereference
  // `find` without checking it.
  for (const Collections::CollectionConfigData& collection : _collectionsConfig.Collections)
    if (args->CurrentLevel >= collection.LevelAvailable && collections.contains(collection.Id))
      open.push_back(collection.Id);
  const GeneralCardGeneratorConfig::GenerateData* tier = ChooseTier(tiers, int(open.size()));
  if (!tier || open.empty()) {
    Log::Warning(fmt::format("[Collections] no card is drawn: {}", open.empty() ? "no set is open" : "no tier"));
    return {};
  }
  const float sum =
      tier->CommonChance + tier->LegendaryChance + tier->DuplicateCommonChance + tier->DuplicateLegendaryChance;
  // The weights need not add up to 1 or 100, since the roll spans their sum. The kind is rolled on
  // the game-wide random, while the set and card draws use the generator's own sequence.
  const CardKind kind = KindOf(*tier, Random::Game().Range(0.0f, sum));

  std::vector<std::string> candidates;
  for (const std::string& id : open) {
    const auto& cards = collections.find(id)->second;
    if (std::ranges::any_of(cards, [&](const auto& card) { return Matches(id, card, kind, contains); }))
      candidates.push_back(id);
  }
  // When no open set has the kind, all of them become candidates. Each draw below then fails and
  // removes its set, which leaves one random set for the fallback. Otherwise the first set drawn
  // already yields a card.
  if (candidates.empty()) candidates = open;

  while (true) {
    const size_t index = size_t(sequence.Range(0, int(candidates.size())));
    const std::string collection = candidates[index];
    const auto& cards = collections.find(collection)->second;
    if (const auto card = TryGenerateCard(collection, kind, cards, contains)) return {{collection, {*card}}};
    // Every pass either returns or removes a candidate, so the loop ends.
    if (candidates.size() > 1) {
      candidates.erase(candidates.begin() + std::ptrdiff_t(index));
      continue;
    }
    // The last set is tried for the other kind of ownership, of the same quality.
    const CardKind inverted{!kind.IsDuplicate, kind.IsLegendary};
    if (const auto card = TryGenerateCard(collection, inverted, cards, contains)) return {{collection, {*card}}};
    // The set is still named with an empty card list, so a caller must not take a non-empty result
    // as proof that a card was drawn.
    return {{collection, {}}};
  }
}

}  // namespace Kelvane::Zovavod
