#pragma once

#include <string>
#include <vector>

#include "core/config/config_section.hpp"
#include "game/data/rewards/reward_records.hpp"

namespace Kelvane::Zovavod {

struct LocationRewardItemData {
  static void Describe(Type<LocationRewardItemData>& type);

  /// The area's place, for whoever edits the document; chests are found by `LocationId`.
  int Number = 0;
  std::string LocationId;
  RewardChestSetup RewardChest;
};

struct LocationsRewardData {
  static void Describe(Type<LocationsRewardData>& type);
  /// The chest of the first item for the location, or an empty chest.
  RewardChestSetup GetRewardsByLocationId(const std::string& id) const;

  std::vector<LocationRewardItemData> Items;
};

/// The chest that each regular location pays when its last task is bought.
class LocationsRewardsConfig final : public Core::ConfigSection {
 public:
  static void Describe(Type<LocationsRewardsConfig>& type);

  LocationsRewardData Data;
};

}  // namespace Kelvane::Zovavod
