#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/collections/collection_generator.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Zovavod {

/// The general generator's tiers: which kind of card one run gives, by weight, as more sets open.
class GeneralCardGeneratorConfig final : public Collections::BaseGeneratorConfig {
 public:
  struct GenerateData {
    static void Describe(Type<GenerateData>& type);

    /// Open sets from which the tier applies.
    int CollectionsRequired = 0;
    float CommonChance = 0;
    float LegendaryChance = 0;
    float DuplicateCommonChance = 0;
    float DuplicateLegendaryChance = 0;
  };
  static void Describe(Type<GeneralCardGeneratorConfig>& type);

  std::vector<GenerateData> NewPlayersData;
  std::vector<GenerateData> OldPlayersData;
};

/// The settings that both intro flows share the shape of.
struct IntroFlowGenerateData {
  /// Cards given for one set in place of drawn ones.
  struct CollectionData {
    static void Describe(Type<CollectionData>& type);

    std::string CollectionId;
    std::vector<std::string> GuaranteedIssueCards;
  };
  static void Describe(Type<IntroFlowGenerateData>& type);

  int CommonCardsPerLocation = 0;
  int LegendaryCardsPerLocation = 0;
  std::vector<CollectionData> CustomCards;
};

/// The cards of the first open set, for a new player.
class IntroFlowNewCardGeneratorConfig final : public Collections::BaseGeneratorConfig {
 public:
  using GenerateData = IntroFlowGenerateData;
  using CollectionData = IntroFlowGenerateData::CollectionData;
  static void Describe(Type<IntroFlowNewCardGeneratorConfig>& type);
  /// The custom cards of the first entry for the set; false, with an empty list, when there is none.
  bool TryGetCustomCards(const std::string& collectionId, std::vector<std::string>& cards) const;

  GenerateData Data;
};

/// The cards of one set per finished location, for a returning player.
class IntroFlowOldCardGeneratorConfig final : public Collections::BaseGeneratorConfig {
 public:
  using GenerateData = IntroFlowGenerateData;
  using CollectionData = IntroFlowGenerateData::CollectionData;
  static void Describe(Type<IntroFlowOldCardGeneratorConfig>& type);
  bool TryGetCustomCards(const std::string& collectionId, std::vector<std::string>& cards) const;

  GenerateData Data;
};

/// The cards that go with a finished location.
class LocationCompleteCardGeneratorConfig final : public Collections::BaseGeneratorConfig {
 public:
  struct GenerateData {
    static void Describe(Type<GenerateData>& type);

    float CommonCount = 0;
    float LegendaryCount = 0;
  };
  static void Describe(Type<LocationCompleteCardGeneratorConfig>& type);

  GenerateData NewPlayersData;
  GenerateData OldPlayersData;
};

/// A table by generator id, as the base generator looks it up.
template <class Config>
Collections::GeneratorConfigs ToGeneratorConfigs(const std::map<std::string, Config>& table) {
  Collections::GeneratorConfigs configs;
  for (const auto& [id, config] : table) configs.emplace(id, &config);
  return configs;
}

}  // namespace Kelvane::Zovavod
