/*
 * Tells the serializer how chests and their card generators are read, and turns the name of a
 * chest colour into its value.
 */
#include "game/data/rewards/reward_records.hpp"

#include "core/profile/profile_section.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

void CollectionGeneratorData::Describe(Type<CollectionGeneratorData>& type) {
  type.Field("GeneratorId", &CollectionGeneratorData::GeneratorId);
  // Runs have a bound of their own, 1000, apart from the saved-count limit that the chest amounts
  // use.
  type.Field("Amount", &CollectionGeneratorData::Amount).Range(0, 1000);
}

void ChestRewardSetup::Describe(Type<ChestRewardSetup>& type) {
  type.Field("BonusType", &ChestRewardSetup::BonusType).ByName();
  type.Field("Amount", &ChestRewardSetup::Amount).Range(0, Core::MostSavedCount);
  type.Field("CollectionsGenerator", &ChestRewardSetup::CollectionsGenerator);
}

void DescribeEnum(Enum<ChestColor>& values) {
  values.Add(ChestColor::Blue, "Blue", "blue");
  values.Add(ChestColor::Red, "Red", "red");
  values.Add(ChestColor::Green, "Green", "green");
  values.Add(ChestColor::Violet, "Violet", "violet");
  values.Add(ChestColor::Yellow, "Yellow", "yellow");
  values.Add(ChestColor::Grey, "Grey", "grey");
  values.Add(ChestColor::Brown, "Brown", "brown");
}

// ParseEnum gives no value for a name it does not know, and value_or turns that into Blue: "red"
// gives Red, "pink" gives Blue. The caller cannot tell a fallback from a configured Blue.
ChestColor GetChestColor(std::string_view name) { return ParseEnum<ChestColor>(name).value_or(ChestColor::Blue); }

void RewardChestSetup::Describe(Type<RewardChestSetup>& type) {
  type.Field("Rewards", &RewardChestSetup::Rewards);
  type.Field("ChestColor", &RewardChestSetup::Color).ByName();
}

}  // namespace Kelvane::Zovavod
