#pragma once

#include <span>
#include <string_view>

#include "engine/describe/type_info.hpp"

namespace Kelvane::Utilities {
struct GUIToolsDrawer;
}

namespace Kelvane::Tools::GUITools {

/// Edits the described members of an object, to any depth: records fold, lists and maps gain, lose and reorder entries,
/// and a member with a range is a slider. Only a member that was edited is written back; true when one was.
bool DrawSimpleFields(ObjectRef object, std::span<const std::string_view> exclude);
inline bool DrawSimpleFields(ObjectRef object, std::initializer_list<std::string_view> exclude = {}) {
  return DrawSimpleFields(object, std::span(exclude.begin(), exclude.size()));
}
/// A member's mark above it: a label, a blank or a rule.
void DrawMark(const Utilities::GUIToolsDrawer& mark);

}  // namespace Kelvane::Tools::GUITools
