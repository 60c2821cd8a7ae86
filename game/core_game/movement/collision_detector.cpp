/*
 * Keeps all that can be run into in one list and answers each query by scanning it with the
 * elements' current boxes. Initialize must fill the list for a level before queries make sense.
 * Fence cells become props, so the scan treats them like any other element.
 */
#include "game/core_game/movement/collision_detector.hpp"

#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {
namespace {

std::shared_ptr<Prop> MakeCellProp(Vector2i cell, PropType obstacle) {
  return std::make_shared<Prop>(Prop{.Position = Grid::GetCellCenterWorld(cell),
                                     .Direction = Direction::Down,
                                     .PropType = obstacle,
                                     .VariantType = -1,
                                     .IsActive = true,
                                     .ColliderSize = Prop::ColliderShare * Vec3{Grid::CellSize, 1, Grid::CellSize}});
}

}  // namespace

void CollisionDetector::Initialize(const LevelInfo& level) {
  _collidableObjects.assign(level.Movables.begin(), level.Movables.end());
  _collidableObjects.insert(_collidableObjects.end(), level.Props.begin(), level.Props.end());
  for (const auto& [brush, obstacle] : ObstacleBrushes) {
    for (const Vector2i cell : level.Cells(GridLayerType::Fence, brush))
      _collidableObjects.push_back(MakeCellProp(cell, obstacle));
  }
}

std::vector<Prop*> CollisionDetector::Overlaps(const Bounds& bounds, const Prop& self, size_t limit) const {
  std::vector<Prop*> found;
  for (const auto& other : _collidableObjects) {
    // Tested before the next element is looked at, so a limit of 1 ends the scan at the first
    // find.
    if (found.size() == limit) break;
    // Inactive elements stay in the list and are skipped, so one that reaches the finish need not
    // be removed.
    if (other.get() != &self && other->IsActive && bounds.Intersect(other->CalculateBounds()))
      found.push_back(other.get());
  }
  return found;
}

Prop* CollisionDetector::FirstOverlap(const Bounds& bounds, const Prop& self) const {
  const std::vector<Prop*> found = Overlaps(bounds, self, 1);
  return found.empty() ? nullptr : found.front();
}

std::vector<Prop*> CollisionDetector::OverlapsUpTo(Vec3 point, Direction direction, const Prop& self) const {
  const Vec3 body = self.ColliderSize;
  // The box is centred between the two points and is half a body shorter than their distance. At
  // distance 10 with a body 4 long it measures 8 and spans 1 to 9.
  const float length = glm::distance(point, self.Position) - body.z / 2;
  const Vec3 size = IsVertical(direction) ? Vec3{body.x, body.y, length} : Vec3{length, body.y, body.x};
  return Overlaps({(point + self.Position) / 2.f, size}, self);
}

}  // namespace Kelvane::Zovavod
