#pragma once

#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Zovavod {

enum class LevelLostReason { None = 0, FarmerIndicatorOut = 1, StackFilled = 2, TimerOut = 3, WolfAteAnimal = 4 };
void DescribeEnum(Enum<LevelLostReason>& values);

enum class LevelMode { Default = 0, Space = 1 };
void DescribeEnum(Enum<LevelMode>& values);

/// How far into a level it was lost.
enum class FuuFactor { FirstHalf = 0, SecondHalf = 1 };

}  // namespace Kelvane::Zovavod
