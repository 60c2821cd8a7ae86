/*
 * Records locks twice: per owner, to free them together, and in one flat set, to test boxes
 * against them quickly without regard to the owner.
 */
#include "game/core_game/movement/map_point_locker.hpp"

namespace Kelvane::Zovavod {

void MapPointLocker::LockWorldPoint(const Prop& owner, Vec3 point) {
  _ownerLocks[&owner].insert(Grid::WorldToCell(point));
  _lockPoints.insert(Grid::WorldToCell(point));
}

void MapPointLocker::UnlockOwnerPoints(const Prop& owner) {
  // Takes the owner's entry out of the map in one go; an owner without locks yields an empty
  // handle.
  const auto locks = _ownerLocks.extract(&owner);
  if (!locks) return;
  for (const Vector2i point : locks.mapped()) _lockPoints.erase(point);
}

void MapPointLocker::ClearLocks() {
  _ownerLocks.clear();
  _lockPoints.clear();
}

bool MapPointLocker::HasIntersectLockPoint(const Bounds& bounds) const {
  return std::ranges::any_of(_lockPoints,
                             [&](Vector2i point) { return bounds.Intersect(LockBox(Grid::CellToWorld(point))); });
}

}  // namespace Kelvane::Zovavod
