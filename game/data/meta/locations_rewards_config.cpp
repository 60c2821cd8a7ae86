/*
 * Describes the chests paid for completed locations and looks one up by location id. The config
 * section holds a single Data record, which is also tied to a remote key.
 */
#include "game/data/meta/locations_rewards_config.hpp"

#include "core/profile/profile_section.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {

void LocationRewardItemData::Describe(Type<LocationRewardItemData>& type) {
  type.Field("Number", &LocationRewardItemData::Number).Range(0, Core::MostSavedCount);
  type.Field("LocationId", &LocationRewardItemData::LocationId);
  type.Field("RewardChest", &LocationRewardItemData::RewardChest);
}

void LocationsRewardData::Describe(Type<LocationsRewardData>& type) {
  type.Field("Items", &LocationsRewardData::Items);
}

// Returns a copy, so the result does not depend on Items staying unchanged. An unknown id gives a
// default chest rather than an error, and callers cannot tell it from an item whose chest is
// empty.
RewardChestSetup LocationsRewardData::GetRewardsByLocationId(const std::string& id) const {
  const LocationRewardItemData* item = Utilities::FindBy(Items, &LocationRewardItemData::LocationId, id);
  return item ? item->RewardChest : RewardChestSetup{};
}

void LocationsRewardsConfig::Describe(Type<LocationsRewardsConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("Data", &LocationsRewardsConfig::Data).Remote("area_completed_chest");
}

}  // namespace Kelvane::Zovavod
