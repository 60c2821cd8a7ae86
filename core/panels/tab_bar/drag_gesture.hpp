#pragma once

#include <vector>

#include "engine/input/pointer_handler.hpp"

namespace Kelvane::Core {

/// Whether the way from the press to the pointer lies within so many degrees of horizontal, to either side.
bool IsWithinAngleOfHorizontal(Vec2 from, Vec2 to, float allowedDegrees);

/// Whether the press began on one of the nodes, or on something below one of them.
bool StartsOnAnyOf(const Pointer& pointer, const std::vector<Ref<Node>>& nodes);

}  // namespace Kelvane::Core
