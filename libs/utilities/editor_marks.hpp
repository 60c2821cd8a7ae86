#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/math.hpp"

// Marks for `FieldInfo::Mark` that the debug menu's editors honour.

namespace Kelvane::Utilities {

/// The editor offers only the enumeration's values that pass.
struct EnumCondition {
  template <class E>
  explicit EnumCondition(bool (*test)(E)) : Passes([test](int64_t number) { return test(E(number)); }) {}

  std::function<bool(int64_t)> Passes;
};

/// The label beside each entry of a list.
struct MembersName {
  std::string Label;
};

/// Drawn above the member: a rule, and a heading if it has one.
struct GUIToolsDrawer {
  std::string Label;
  Color Tint;
};

}  // namespace Kelvane::Utilities
