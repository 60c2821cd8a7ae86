/*
 * Describes a chest as a list of rows, each with a bonus type, an amount and, for cards, an
 * optional generator.
 */
#include "game/data/meta/reward_records.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

void CollectionGeneratorData::Describe(Type<CollectionGeneratorData>& type) {
  type.Field("GeneratorId", &CollectionGeneratorData::GeneratorId);
  type.Field("Amount", &CollectionGeneratorData::Amount);
}

void ChestRewardSetup::Describe(Type<ChestRewardSetup>& type) {
  type.Field("BonusType", &ChestRewardSetup::BonusType).ByName();
  type.Field("Amount", &ChestRewardSetup::Amount);
  // FilterGeneratorData() takes the number of runs from this record's own Amount, not from the
  // row's.
  type.Field("CollectionsGenerator", &ChestRewardSetup::CollectionsGenerator);
}

void RewardChestSetup::Describe(Type<RewardChestSetup>& type) { type.Field("Rewards", &RewardChestSetup::Rewards); }

}  // namespace Kelvane::Zovavod
