/*
 * Finds animals with an open way out by sweeping their box along their axis and asking the
 * collision detector what it meets.
 */
#include "game/core_game/movement/free_animals.hpp"

#include "game/core_game/movement/collision_detector.hpp"

namespace Kelvane::Zovavod {

std::optional<Direction> FindFreeWay(const Movable& movable, const CollisionDetector& collisionDetector) {
  constexpr float Reach = GameConstants::MaxLevelSize * Grid::CellSize;
  for (const Direction way : {movable.Direction, GetOpposite(movable.Direction)}) {
    const Vec3 stretch = ToVector3(way) * Reach;
    const Bounds body = movable.CalculateBounds();
    // The box grows by the stretch and shifts by half of it, so it still covers the body: 4 long
    // and stretched by 20, it spans -2 to 22.
    if (!collisionDetector.FirstOverlap({body.Center + stretch / 2.f, body.Size + glm::abs(stretch)}, movable))
      return way;
  }
  return std::nullopt;
}

Movables GetFreeAnimals(const Movables& field, const CollisionDetector& collisionDetector) {
  Movables free;
  std::ranges::copy_if(field, std::back_inserter(free), [&](const auto& movable) {
    return IsAnimal(*movable) && movable->IsActive && movable->State() == ElementState::Idle &&
           FindFreeWay(*movable, collisionDetector);
  });
  return free;
}

}  // namespace Kelvane::Zovavod
