#pragma once

#include "core/audio/sound_table.hpp"

namespace Kelvane::Core {

KELVANE_SOUND_TABLE(CommonSounds, DefaultClick, LockedClick, UnlockEffect, TubeWhoosh, ProgressBarMove, WheelSpin)

/// The framework's category by name, for code that works with categories as text.
struct CommonAudioCategories {
  static constexpr std::string_view CommonSounds = "CommonSounds";
};
static_assert(CategoryOf<CommonSounds> == CommonAudioCategories::CommonSounds);

}  // namespace Kelvane::Core
