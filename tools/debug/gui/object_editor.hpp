#pragma once

#include "engine/describe/type_info.hpp"

namespace Kelvane::Tools::GUITools {

/// Edits the described members of an object, to any depth: records fold, lists and maps gain, lose and reorder entries,
/// and a member with a range is a slider. Only a member that was edited is written back; true when one was.
bool DrawSimpleFields(ObjectRef object, std::initializer_list<std::string_view> exclude = {});

}  // namespace Kelvane::Tools::GUITools
