#pragma once

#include <limits>

#include "engine/base/math.hpp"

namespace Kelvane {

/// An axis-aligned box. One with Min above Max on an axis holds nothing.
struct BoundingBox {
  Vec3 Min{0}, Max{0};

  /// Holds nothing, and grows into the first point given.
  static constexpr BoundingBox Empty() {
    constexpr float Far = std::numeric_limits<float>::max();
    return {Vec3(Far), Vec3(-Far)};
  }

  Vec3 Size() const { return Max - Min; }
  Vec3 Center() const { return (Min + Max) / 2.f; }
  /// Half the size.
  Vec3 Extents() const { return Size() / 2.f; }
  /// Its shadow on the ground: world X and Z.
  Rect OnGround() const { return {{Min.x, Min.z}, {Max.x, Max.z}}; }
  /// The smallest box that holds this one and the point.
  BoundingBox Grown(Vec3 point) const { return {glm::min(Min, point), glm::max(Max, point)}; }
  friend bool operator==(const BoundingBox&, const BoundingBox&) = default;
};

}  // namespace Kelvane
