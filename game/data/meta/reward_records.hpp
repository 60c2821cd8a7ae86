#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/boosters/bonus_type.hpp"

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

struct RewardChestSetup {
  static void Describe(Type<RewardChestSetup>& type);

  std::vector<ChestRewardSetup> Rewards;
};

}  // namespace Kelvane::Zovavod
