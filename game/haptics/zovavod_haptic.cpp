/*
 * Gives the placements and the config their serialized names, and plays the haptic that the config
 * holds for a placement.
 */
#include "game/haptics/zovavod_haptic.hpp"

#include "engine/async/waits.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<HapticPlacement>& values) {
  values.Add(HapticPlacement::HudStarsIncrease, "HudStarsIncrease");
  values.Add(HapticPlacement::RankRocketIncrease, "RankRocketIncrease");
  values.Add(HapticPlacement::SpaceLocationDoorOpening, "SpaceLocationDoorOpening");
  values.Add(HapticPlacement::BuildingFinishedFlyingDust, "BuildingFinishedFlyingDust");
  values.Add(HapticPlacement::ChestBoosterFly, "ChestBoosterFly");
  values.Add(HapticPlacement::RewardBoosterFly, "RewardBoosterFly");
  values.Add(HapticPlacement::RewardProgressBarIncrease, "RewardProgressBarIncrease");
  values.Add(HapticPlacement::HorseShoeIncrease, "HorseShoeIncrease");
}

void HapticConfig::Describe(Type<HapticConfig>& type) {
  type.Field("DefaultHapticType", &HapticConfig::DefaultHapticType);
  type.Field("HapticMap", &HapticConfig::HapticMap);
  type.Field("ExtraDelayMap", &HapticConfig::ExtraDelayMap);
}

// The config and the service are read again after the wait, so this object must outlive it.
Task<> ZovavodHaptic::PerformHaptic(HapticPlacement placement) {
  if (_config.ExtraDelayMap.contains(placement)) co_await Delay(_config.ExtraDelayMap.at(placement));
  // The two maps are independent: a placement with a delay of 0.2 and no haptic entry waits 0.2
  // seconds, then plays the default type.
  _vibration.PerformHaptic(Utilities::SafeGetValue(_config.HapticMap, placement, _config.DefaultHapticType));
}

}  // namespace Kelvane::Zovavod
