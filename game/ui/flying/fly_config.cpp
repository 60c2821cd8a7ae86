/*
 * Describes the flight settings to the engine's data layer and finds the settings for a kind of
 * flying element. The rows are loaded into FlyAnimationConfigsContainer through its described
 * field, and callers then ask it for one kind at a time.
 */
#include "game/ui/flying/fly_config.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Zovavod {

// A new kind needs a line here as well as in the enum, because these names are what data and
// messages use for it.
void DescribeEnum(Enum<FlyingElementType>& values) {
  using enum FlyingElementType;
  values.Add(DecreasingStar, "DecreasingStar");
  values.Add(IncreasingStar, "IncreasingStar");
  values.Add(BuildingFinished, "BuildingFinished");
  values.Add(NewLocation, "NewLocation");
  values.Add(ShowChestRewards, "ShowChestRewards");
  values.Add(HideChestRewards, "HideChestRewards");
  values.Add(IncreasingRocket, "IncreasingRocket");
  values.Add(IncreasingRewardsProgress, "IncreasingRewardsProgress");
  values.Add(IncreasingHorseShoe, "IncreasingHorseShoe");
  values.Add(ShowCollectionCards, "ShowCollectionCards");
  values.Add(HideCollectionCards, "HideCollectionCards");
  values.Add(ShowExchangeCards, "ShowExchangeCards");
  values.Add(HideExchangeCards, "HideExchangeCards");
  values.Add(ShowClaimWildCards, "ShowClaimWildCards");
  values.Add(HideClaimWildCards, "HideClaimWildCards");
}

// Kelvane::Type is written in full because inside FlyConfig the bare name Type means the field.
void FlyConfig::Describe(Kelvane::Type<FlyConfig>& type) {
  type.Field("Type", &FlyConfig::Type);
  type.Field("ViewTemplate", &FlyConfig::ViewTemplate);
  type.Field("SpeedCurve", &FlyConfig::SpeedCurve);
  type.Field("MoveXCurve", &FlyConfig::MoveXCurve);
  type.Field("Duration", &FlyConfig::Duration);
  type.Field("Delay", &FlyConfig::Delay);
  type.Field("NextDelay", &FlyConfig::NextDelay);
  type.Field("DestroyDelay", &FlyConfig::DestroyDelay);
  type.Field("circleRadius", &FlyConfig::circleRadius);
  type.Field("UseThresholdY", &FlyConfig::UseThresholdY);
  type.Field("ThresholdY", &FlyConfig::ThresholdY);
  type.Field("MoveYCurve", &FlyConfig::MoveYCurve);
  type.Field("StartSoundFx", &FlyConfig::StartSoundFx);
  type.Field("EndSoundFx", &FlyConfig::EndSoundFx);
  type.Field("EndSoundFxDelayOffset", &FlyConfig::EndSoundFxDelayOffset);
}

void FlyAnimationConfigsContainer::Describe(Type<FlyAnimationConfigsContainer>& type) {
  type.Field("_configs", &FlyAnimationConfigsContainer::_configs);
}

// The result points into _configs, so it holds only while the container lives and its rows stay
// unchanged.
const FlyConfig& FlyAnimationConfigsContainer::GetConfigByType(FlyingElementType type) const {
  // A linear search in document order: with two rows for NewLocation, the later one is never
  // reached.
  const auto found = std::ranges::find(_configs, type, &FlyConfig::Type);
  if (found == _configs.end()) throw std::out_of_range(fmt::format("No flight is set for {}", NameOf(type)));
  return *found;
}

}  // namespace Kelvane::Zovavod
