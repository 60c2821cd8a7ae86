/*
 * Binds the fields of the card generators' settings to the names they are read and written under,
 * and sets limits on the numeric ones. A nested struct describes its own fields, and the config
 * that holds it only names it, so a new setting needs a member in the header and a line in the
 * matching Describe. The two intro flows hold the same data struct and hand their lookup of custom
 * cards to one shared helper.
 */
#include "game/data/collections/generator_configs.hpp"

#include "engine/describe/type.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Runs and counts beyond these are no settings of a card reward.
constexpr double MostCards = 1000;
// Bounds a weight by itself, not the sum: four weights at the limit add up to 4,000,000.
constexpr double MostChance = 1'000'000;

bool FindCustomCards(const IntroFlowGenerateData& data, const std::string& collectionId,
                     std::vector<std::string>& cards) {
  const auto* found =
      Utilities::FindBy(data.CustomCards, &IntroFlowGenerateData::CollectionData::CollectionId, collectionId);
  // The list is replaced on both paths, so a caller that reuses one vector keeps no cards from an
  // earlier set. An entry without cards still gives true, with an empty list.
  cards = found ? found->GuaranteedIssueCards : std::vector<std::string>();
  return found != nullptr;
}

}  // namespace

void GeneralCardGeneratorConfig::GenerateData::Describe(Type<GenerateData>& type) {
  type.Field("CollectionsRequired", &GenerateData::CollectionsRequired).Range(0, MostCards);
  type.Field("CommonChance", &GenerateData::CommonChance).Range(0, MostChance);
  type.Field("LegendaryChance", &GenerateData::LegendaryChance).Range(0, MostChance);
  type.Field("DuplicateCommonChance", &GenerateData::DuplicateCommonChance).Range(0, MostChance);
  type.Field("DuplicateLegendaryChance", &GenerateData::DuplicateLegendaryChance).Range(0, MostChance);
}

// Tiers are taken in the order they are listed; nothing here sorts them or checks that their
// thresholds differ.
void GeneralCardGeneratorConfig::Describe(Type<GeneralCardGeneratorConfig>& type) {
  type.Field("NewPlayersData", &GeneralCardGeneratorConfig::NewPlayersData);
  type.Field("OldPlayersData", &GeneralCardGeneratorConfig::OldPlayersData);
}

void IntroFlowGenerateData::CollectionData::Describe(Type<CollectionData>& type) {
  type.Field("CollectionId", &CollectionData::CollectionId);
  type.Field("GuaranteedIssueCards", &CollectionData::GuaranteedIssueCards);
}

void IntroFlowGenerateData::Describe(Type<IntroFlowGenerateData>& type) {
  type.Field("CommonCardsPerLocation", &IntroFlowGenerateData::CommonCardsPerLocation).Range(0, MostCards);
  type.Field("LegendaryCardsPerLocation", &IntroFlowGenerateData::LegendaryCardsPerLocation).Range(0, MostCards);
  type.Field("CustomCards", &IntroFlowGenerateData::CustomCards);
}

void IntroFlowNewCardGeneratorConfig::Describe(Type<IntroFlowNewCardGeneratorConfig>& type) {
  type.Field("Data", &IntroFlowNewCardGeneratorConfig::Data);
}

bool IntroFlowNewCardGeneratorConfig::TryGetCustomCards(const std::string& collectionId,
                                                        std::vector<std::string>& cards) const {
  return FindCustomCards(Data, collectionId, cards);
}

void IntroFlowOldCardGeneratorConfig::Describe(Type<IntroFlowOldCardGeneratorConfig>& type) {
  type.Field("Data", &IntroFlowOldCardGeneratorConfig::Data);
}

bool IntroFlowOldCardGeneratorConfig::TryGetCustomCards(const std::string& collectionId,
                                                        std::vector<std::string>& cards) const {
  return FindCustomCards(Data, collectionId, cards);
}

void LocationCompleteCardGeneratorConfig::GenerateData::Describe(Type<GenerateData>& type) {
  // The counts are floats, so a fraction such as 0.5 is within the range too.
  type.Field("CommonCount", &GenerateData::CommonCount).Range(0, MostCards);
  type.Field("LegendaryCount", &GenerateData::LegendaryCount).Range(0, MostCards);
}

void LocationCompleteCardGeneratorConfig::Describe(Type<LocationCompleteCardGeneratorConfig>& type) {
  type.Field("NewPlayersData", &LocationCompleteCardGeneratorConfig::NewPlayersData);
  type.Field("OldPlayersData", &LocationCompleteCardGeneratorConfig::OldPlayersData);
}

}  // namespace Kelvane::Zovavod
