#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "game/data/levels/direction.hpp"

namespace Kelvane::Zovavod {

/// The road that a movable follows: its corners and, last, its end.
struct Path {
  static void Describe(Type<Path>& type);

  std::vector<Vec3> Points;
  /// The point that the movable is heading for.
  int CurrentIndex = 0;

  Vec3 CurrentPoint() const { return Points.at(CurrentIndex); }
  Vec3 NextPoint() const { return Points.at(CurrentIndex + 1); }
  Vec3 PreviousPoint() const { return Points.at(CurrentIndex - 1); }
  bool HasNextPoint() const { return CurrentIndex + 1 < std::ssize(Points); }
  /// Whether the next point is the end of the road.
  bool IsLastCorner() const { return CurrentIndex + 2 == std::ssize(Points); }
  Direction GetDirectionToNextPoint() const;
  /// A measure by which movables are ranked on their way, not a distance: it adds squares, and leaves out the
  /// stretch that starts at the current point.
  float GetPathLength(Vec3 currentPosition) const;
};

}  // namespace Kelvane::Zovavod
