#include "engine/base/math.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kelvane {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Axis::Up) * glm::angleAxis(angles.x, Axis::Right) *
         glm::angleAxis(angles.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float pitch = std::asin(std::clamp(-m[2].y, -1.f, 1.f));
  // Looking straight up or down, yaw and roll turn about the same axis; all of it is given to the yaw.
  if (std::abs(m[2].y) > 0.99999f) return glm::degrees(Vec3{pitch, std::atan2(-m[0].z, m[0].x), 0});
  return glm::degrees(Vec3{pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)});
}

Quat LookRotation(Vec3 forward) {
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
  return FromEuler(glm::degrees(Vec3{pitch, std::atan2(forward.x, forward.z), 0}));
}

int RoundToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return int(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

}  // namespace Kelvane
