#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Zovavod {

/// Names the card generator of a card reward.
struct CollectionGeneratorData {
  static void Describe(Type<CollectionGeneratorData>& type);

  /// With its prefix "collection_generator_".
  std::string GeneratorId;
  /// How often it is run.
  int Amount = 0;
};

/// One row of a chest.
struct ChestRewardSetup {
  static void Describe(Type<ChestRewardSetup>& type);

  Zovavod::BonusType BonusType = BonusType::None;
  int Amount = 0;
  /// Only for cards.
  std::optional<CollectionGeneratorData> CollectionsGenerator;
};

/// The look of a chest. Configuration names it, in any case.
enum class ChestColor { Blue = 1, Red, Green, Violet, Yellow, Grey, Brown };
void DescribeEnum(Enum<ChestColor>& values);
/// Blue for an empty or unknown name.
ChestColor GetChestColor(std::string_view name);

struct RewardChestSetup {
  static void Describe(Type<RewardChestSetup>& type);

  std::vector<ChestRewardSetup> Rewards;
  ChestColor Color = ChestColor::Blue;
};

}  // namespace Kelvane::Zovavod
