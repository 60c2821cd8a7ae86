/*
 * Turns declared sound tables into sound names and configuration keys.
 */
#include "core/audio/sound_table.hpp"

#include <fmt/format.h>

#include "engine/base/strings.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<AudioType>& values) { values.Add(AudioType::Music, "Music").Add(AudioType::Sound, "Sound"); }

std::vector<std::string> SoundTable::Sounds() const {
  // The names come from a stringized enumerator list, so "DefaultClick, LockedClick" has a space
  // to drop.
  return Strings::Split(Strings::Replace(SoundNames, " ", ""), ',');
}

SoundKey::SoundKey(std::string_view category, std::string_view sound) : Text(fmt::format("{}.{}", category, sound)) {}

}  // namespace Kelvane::Core
