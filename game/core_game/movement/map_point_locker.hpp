#pragma once

#include <map>
#include <set>

#include "game/data/levels/prop.hpp"

namespace Kelvane::Zovavod {

/// Reserves corners of the road, so that two movables do not turn into the same one.
class MapPointLocker {
 public:
  /// The two-by-two cells that a lock on a grid point covers.
  static Bounds LockBox(Vec3 point) { return {point, {2 * Grid::CellSize, 1, 2 * Grid::CellSize}}; }

  void LockWorldPoint(const Prop& owner, Vec3 point);
  /// Also frees a point that someone else has locked too.
  void UnlockOwnerPoints(const Prop& owner);
  void ClearLocks();

  /// Whether a box touches any lock, its owner's own included.
  bool HasIntersectLockPoint(const Bounds& bounds) const;
  const std::set<Vector2i>& LockPoints() const { return _lockPoints; }

 private:
  std::map<const Prop*, std::set<Vector2i>> _ownerLocks;
  std::set<Vector2i> _lockPoints;
};

}  // namespace Kelvane::Zovavod
