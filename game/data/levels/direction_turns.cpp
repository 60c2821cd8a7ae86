/*
 * Measures the angle between a direction's vector and another, turns by it, and looks up the
 * result.
 */
#include "game/data/levels/direction_turns.hpp"

namespace Kelvane::Zovavod {

Direction RotateTo(Direction direction, Vec3 to) {
  if (glm::length(to) < 1e-15f) return direction;
  const Vec3 from = ToVector3(direction);
  // Rounding can push the dot product just past 1, where acos gives NaN.
  const float angle = std::acos(std::clamp(glm::dot(from, glm::normalize(to)), -1.f, 1.f));
  return ChangeTo(direction, glm::angleAxis(-angle, Axis::Forward) * from);
}

}  // namespace Kelvane::Zovavod
