/*
 * Two stateless tests on how a drag starts: its direction, and the nodes beneath it.
 */
#include "core/panels/tab_bar/drag_gesture.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/node.hpp"

namespace Kelvane::Core {

bool IsWithinAngleOfHorizontal(Vec2 from, Vec2 to, float allowedDegrees) {
  const Vec2 way = to - from;
  const float degrees = std::abs(std::atan2(way.y, way.x)) * 180 / std::numbers::pi_v<float>;
  // Left and right both count: a way of (-10, 5) is about 153 degrees, above 180 - 45, so it
  // passes. No movement gives 0 and passes too.
  return degrees < allowedDegrees || degrees > 180 - allowedDegrees;
}

bool StartsOnAnyOf(const Pointer& pointer, const std::vector<Ref<Node>>& nodes) {
  return std::ranges::any_of(pointer.UnderPointer, [&nodes](const Ref<Node>& node) {
    return std::ranges::any_of(nodes, [&node](const Ref<Node>& listed) {
      return listed && node && (node == listed || node->IsUnder(*listed));
    });
  });
}

}  // namespace Kelvane::Core
