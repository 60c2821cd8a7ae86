#pragma once

#include "core/audio/sound_table.hpp"

namespace Kelvane::Core {

KELVANE_SOUND_TABLE(CommonSounds, DefaultClick, LockedClick, UnlockEffect, TubeWhoosh, ProgressBarMove, WheelSpin)

}  // namespace Kelvane::Core
