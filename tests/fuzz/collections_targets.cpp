/*
 * Feeds arbitrary bytes to the readers of card collection settings, their picture sources and
 * saved progress, then uses what was read as the game would. Each target joins a function that
 * makes seeds with one that takes an input. For settings and sources a leading byte picks the kind
 * of document and is cut off before parsing, while progress is parsed from the first byte. Results
 * of most lookups are dropped, because the calls themselves are the test. Broken rules are
 * reported by throwing std::logic_error.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "core/collections/collections_config.hpp"
#include "core/config/common_config.hpp"
#include "core/profile/profile_section.hpp"
#include "engine/assets/assets.hpp"
#include "engine/describe/json.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/meta/collections/content_provider/collections_sources_config.hpp"
#include "game/meta/collections/generators/general_card_generator.hpp"
#include "game/meta/collections/generators/intro_flow_card_generators.hpp"
#include "game/meta/collections/generators/location_complete_card_generator.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace Kelvane::Fuzz {
namespace {

using namespace Zovavod;
using Texts = std::vector<std::string>;

const Core::CommonConfig& ShippedCommon() {
  // Read on the first call and kept for the whole run, so that later inputs do not parse the
  // document again.
  static const Core::CommonConfig config = [] {
    Core::CommonConfig read;
    ReadJson(read, ShippedDocument("Configs/Common.json"), JsonMode::Config);
    return read;
  }();
  return config;
}

/// Every set of the configuration with its nine cards, owned where the pattern's bit says so.
Collections::CollectionsView ViewOf(const Collections::CollectionsConfig& config, uint32_t owned) {
  Collections::CollectionsView view;
  for (const Collections::CollectionConfigData& collection : config.Collections) {
    auto& cards = view[collection.Id];
    // Card n takes bit n, so bit 0 is unused. With 0x2AA the odd cards 1, 3, 5, 7 and 9 are owned.
    // An Id that occurs twice in the configuration adds another nine cards to the same entry.
    for (int card = 1; card <= 9; ++card) cards.push_back({fmt::format("card_{}", card), ((owned >> card) & 1) != 0});
  }
  return view;
}

/// Through the generators' common entry, as the service calls them.
void Run(Collections::ICollectionGenerator& generator, const Collections::BaseGeneratorConfig& config,
         const Collections::BaseGeneratorArgs& args, const Collections::CollectionsView& view) {
  // The derived config and args go in as pointers to their bases, so a config has to be run with
  // the generator that belongs to its table.
  generator.Generate(&config, &args, view, {});
}

/// Every generator of every table runs over the sets, for a new and a returning player, with nothing and much owned.
void RunGenerators(Collections::CollectionsConfig& collections, const MetaConfig& meta) {
  auto& common = const_cast<Core::CommonConfig&>(ShippedCommon());
  GeneralCardGenerator general(collections, common);
  IntroFlowNewCardGenerator introNew(collections, common);
  IntroFlowOldCardGenerator introOld(collections, common);
  LocationCompleteCardGenerator location(collections, common);
  // No cards, every second card, and all nine: 0x3FE sets bits 1 to 9.
  for (const uint32_t owned : {0u, 0x2AAu, 0x3FEu}) {
    const auto view = ViewOf(collections, owned);
    for (const bool newPlayer : {false, true}) {
      const GeneralCardGeneratorArgs generalArgs(40, newPlayer);
      for (const auto& [id, config] : meta.GeneralGenerators) Run(general, config, generalArgs, view);
      const LocationCompleteCardGeneratorArgs locationArgs(newPlayer ? 1 : 12, newPlayer);
      for (const auto& [id, config] : meta.LocationCompleteGenerators) Run(location, config, locationArgs, view);
    }
    const IntroFlowNewCardGeneratorArgs newArgs(40);
    for (const auto& [id, config] : meta.IntroFlowNewGenerators) Run(introNew, config, newArgs, view);
    const IntroFlowOldCardGeneratorArgs oldArgs(12);
    for (const auto& [id, config] : meta.IntroFlowOldGenerators) Run(introOld, config, oldArgs, view);
  }
}

/// The first byte chooses the document: the collections' configuration or the meta configuration's generator tables.
Texts ConfigSeeds() {
  // These leading bytes must agree with ReadConfig, where an even byte means the collections and
  // an odd one the meta configuration. A seed with the wrong byte would be read as the other
  // document.
  return {char(0) + ShippedDocument("Configs/CollectionsConfig.json"),
          char(1) + ShippedDocument("Configs/MetaConfig.json"),
          char(0) + std::string(R"({"Collections": [{"collection_id": "tools", "level_available": 1,
              "collection_rewards": [{"Type": "hint", "Amount": 2}]}, {"collection_id": "garden"}],
              "Duplicates": [{"quality": "Legendary", "count": 5}], "ShowCollectionsLevel": 9})"),
          char(1) + std::string(R"({"GeneralGenerators": {"chest": {"OldPlayersData": [{"CollectionsRequired": 0,
              "CommonChance": 0.5, "DuplicateCommonChance": 0.5}, {"CollectionsRequired": 3, "LegendaryChance": 1}]}},
              "IntroFlowNewGenerators": {"new": {"Data": {"CommonCardsPerLocation": 3, "LegendaryCardsPerLocation": 1,
                  "CustomCards": [{"CollectionId": "tools", "GuaranteedIssueCards": ["card_2", "card_9"]}]}}},
              "IntroFlowOldGenerators": {"old": {"Data": {"CommonCardsPerLocation": 2}}},
              "LocationCompleteGenerators": {"area": {"OldPlayersData": {"CommonCount": 2.5, "LegendaryCount": 1}}}})")};
}

void ReadConfig(std::string_view bytes) {
  // There is no first byte to look at in an empty input, and calling front on it would be
  // undefined.
  if (bytes.empty()) return;
  Collections::CollectionsConfig collections;
  MetaConfig meta;
  // Both shipped documents are read first. The input then goes over one of them, so the generators
  // still have real data from the other to work with.
  ReadJson(collections, ShippedDocument("Configs/CollectionsConfig.json"), JsonMode::Config);
  ReadJson(meta, ShippedDocument("Configs/MetaConfig.json"), JsonMode::Config);
  if (bytes.front() % 2 == 0) {
    ReadJson(collections, bytes.substr(1), JsonMode::Config);
  } else {
    ReadJson(meta, bytes.substr(1), JsonMode::Config);
  }
  // The empty name stands for a quality that is not in the table, which the lookup has to survive
  // as well.
  for (const char* quality : {"Common", "Legendary", ""}) collections.GetDuplicates(quality);
  for (const Collections::CollectionConfigData& collection : collections.Collections) {
    collections.FindCollection(collection.Id);
    // Amounts from 0 up to and including MostSavedCount pass. The check comes before the
    // generators run, so a bad reward is reported as such.
    for (const Collections::CollectionReward& reward : collection.Rewards)
      if (reward.Amount < 0 || reward.Amount > Core::MostSavedCount)
        throw std::logic_error("a set's reward takes from the player or overflows the sums");
  }
  RunGenerators(collections, meta);
}

/// The first byte chooses the document: the sources of every set, or one set's.
Texts SourceSeeds() {
  return {char(0) + ShippedDocument("meta/CollectionsSourcesConfig.json"),
          char(0) + std::string(R"({"_sources": [{"Id": "tools", "GroupLabel": "collections_tools",
              "Source": "meta/collections/tools"}], "_frames": {"_datas": [{"Quality": "Legendary", "Frame": "f"}]},
              "_previewParticlesColors": [{"Type": "Red", "Color": "#FF0000"}]})"),
          char(1) + std::string(R"({"_data": {"DescriptionKey": "tools.title", "AnchoredPosition": [0, 12]},
              "_cards": [{"Id": "card_1", "Source": {"InitialIconScale": 0.7, "PreviewParticlesColor": "Blue"}}]})")};
}

void ReadSources(std::string_view bytes) {
  if (bytes.empty()) return;
  if (bytes.front() % 2 == 1) {
    CollectionSource source;
    // The input here is one set's own document, so its cards are looked up directly, without going
    // through the list of sources.
    ReadJson(source, bytes.substr(1), JsonMode::Exact);
    for (const CollectionCardData& card : source.Cards()) source.TryGetCardSourceDataById(card.Id);
    return;
  }
  CollectionsSourcesConfig sources;
  ReadJson(sources, bytes.substr(1), JsonMode::Exact);
  // Each entry is looked up by the Id it was read with, so odd, empty or repeated Ids reach the
  // lookups too.
  for (const auto& entry : sources.Sources()) {
    sources.GetGroupLabelById(entry.Id);
    // A source that names no document, or one outside the assets, is refused and logged.
    std::shared_ptr<const CollectionSource> source;
    sources.TryGetSourceDataById(entry.Id, source);
  }
  for (const CardQualityType quality : {CardQualityType::Common, CardQualityType::Legendary})
    sources.GetCardFrame(quality);
  // The colours are asked for by number, 0 to 5, whether or not the table that was read has an
  // entry for them. The second seed, for one, lists only Red.
  for (int type = 0; type < 6; ++type) sources.GetCardPreviewParticlesColor(CardParticlesColorType(type));
}

Texts ProgressSeeds() {
  // The seed is written by the same serializer that the target uses, so it follows the save format
  // when fields change. It has no leading byte, because ReadProgress parses its whole input.
  CollectionsProgress progress;
  progress.CurrentWildCardsProgress = 7;
  progress.LastProgressbarWildCardCount = 20;
  progress.UsedWildCards = {"tools"};
  progress.FinishedCollections = {"tools", "garden"};
  progress.NotViewedCards = {{"windmill", {"card_1", "card_9"}}};
  progress.IsIntroFlowDone = true;
  progress.UserIntroFlowStatus = UserIntroFlowStatus::Old;
  progress.Unsettled = {
      .Source = "default", .Currencies = {{"collection_duplicate", 2}}, .Cards = {{"windmill", "card_9"}}, .Count = 3};
  return {WriteJson(progress, JsonMode::Save)};
}

/// As the profile reads it: a value that does not read costs only itself.
void ReadProgress(std::string_view bytes) {
  CollectionsProgress progress;
  // What the reader returns is ignored here, since arbitrary input may hold values that do not
  // read. Only the second reading, of a save written by this code, has to come back with nothing
  // to report.
  ReadJson(progress, bytes, JsonMode::SaveReading);
  const std::string saved = WriteJson(progress, JsonMode::Save);
  CollectionsProgress again;
  // An Error while reading our own save is a broken rule, not bad input, so it is thrown on as
  // std::logic_error.
  try {
    if (!ReadJson(again, saved, JsonMode::SaveReading).empty()) throw std::logic_error("a save does not read back");
  } catch (const Error& error) {
    throw std::logic_error(error.what());
  }
  // The loop runs over a copy, because RemoveNotViewedCard changes the progress it was taken from,
  // and removing entries from a container during its own loop could invalidate the iteration.
  for (const auto& [collection, cards] : std::map(progress.NotViewedCards)) {
    if (cards.empty()) throw std::logic_error("an empty set of unseen cards was kept");
    for (const std::string& card : std::set(cards)) progress.RemoveNotViewedCard(collection, card);
  }
  // Removing the last card must remove the collection's entry as well. In the seed, "windmill" has
  // two cards, and after the second removal its key has to be gone.
  if (!progress.NotViewedCards.empty()) throw std::logic_error("unseen cards were left behind");
}

}  // namespace

// Seeds and reader of a target share the meaning of the leading byte, so they have to be changed
// together.
const Target CollectionsConfigs{"collections-configs", ConfigSeeds, ReadConfig};
const Target CollectionsSources{"collections-sources", SourceSeeds, ReadSources};
const Target CollectionsSaves{"collections-saves", ProgressSeeds, ReadProgress};

}  // namespace Kelvane::Fuzz
