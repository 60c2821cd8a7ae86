/*
 * Gives the loss reasons and level modes their names for the engine's enum descriptions. Some
 * entries carry a second string that differs from the name, so the two cannot stand in for each
 * other.
 */
#include "game/data/levels/level_lost_reason.hpp"

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<LevelLostReason>& values) {
  values.Add(LevelLostReason::None, "None");
  values.Add(LevelLostReason::FarmerIndicatorOut, "FarmerIndicatorOut", "dedometr_full");
  values.Add(LevelLostReason::StackFilled, "StackFilled");
  values.Add(LevelLostReason::TimerOut, "TimerOut");
  values.Add(LevelLostReason::WolfAteAnimal, "WolfAteAnimal", "wolf");
}

void DescribeEnum(Enum<LevelMode>& values) {
  values.Add(LevelMode::Default, "Default", "default");
  values.Add(LevelMode::Space, "Space", "space");
}

}  // namespace Kelvane::Zovavod
