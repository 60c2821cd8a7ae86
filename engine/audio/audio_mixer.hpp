#pragma once

#include <map>
#include <string>

#include "engine/describe/type.hpp"

namespace Kelvane {

/// An asset that sets the level of whole groups of sounds.
struct AudioMixer {
  static void Describe(Type<AudioMixer>& type) { type.Field("Groups", &AudioMixer::Groups); }

  /// The volume of each group, by its name.
  std::map<std::string, float> Groups;
};

}  // namespace Kelvane
