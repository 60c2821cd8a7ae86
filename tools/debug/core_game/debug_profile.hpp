#pragma once

#include "core/profile/profile_section.hpp"

namespace Kelvane::Tools {

/// What the cheats keep between runs.
class DebugProfile final : public Core::ProfileSection {
 public:
  static void Describe(Type<DebugProfile>& type) {
    type.Bases<ProfileSection>();
    type.Field("AllLevels", &DebugProfile::AllLevels);
    type.Field("FastMode", &DebugProfile::FastMode);
  }

  /// A name for each level, in their order.
  std::vector<std::string> AllLevels;
  /// A level is won as soon as something reaches the stack.
  ReactiveProperty<bool> FastMode;
};

}  // namespace Kelvane::Tools
