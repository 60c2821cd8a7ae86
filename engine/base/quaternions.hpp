#pragma once

#include "engine/base/math.hpp"

namespace Kelvane {

/// The straight line between two rotations, the shorter way round, normalised: not even in angle, cheaper than `Lerp`,
/// and unclamped, so a `t` beyond 0 to 1 overshoots.
inline Quat NormalizedLerp(const Quat& from, const Quat& to, float t) {
  const Quat near = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(from + (near - from) * t);
}

}  // namespace Kelvane
