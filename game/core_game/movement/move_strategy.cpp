/*
 * Works out positions on the grid for the strategies, without changing the movable or its path.
 */
#include "game/core_game/movement/move_strategy.hpp"

namespace Kelvane::Zovavod::MoveHelper {
namespace {

Vec3 Advance(Vec3 position, Direction direction, int cells) {
  return position + ToVector3(direction) * Grid::CellSize * static_cast<float>(cells);
}

}  // namespace

Vec3 GetNextPosition(const Prop& element, Direction moveDirection) {
  const bool reverses = moveDirection == GetOpposite(element.Direction);
  // The position lies one cell behind the front edge, so a body of length 3 that reverses gets its
  // new position 2 cells back.
  return Advance(element.Position, moveDirection, reverses ? element.Length() - 1 : 1);
}

Vec3 GetHead(Vec3 position, Direction direction) { return Advance(position, direction, 1); }

bool IsNearPathPoint(const Path& path, Vec3 position) {
  // The slack lets a distance of exactly one cell pass despite rounding.
  return glm::distance(position, path.CurrentPoint()) < Grid::CellSize + 0.1f;
}

bool IsNextPointTurn(const Movable& movable) {
  return movable.Path->HasNextPoint() && movable.Path->GetDirectionToNextPoint() != movable.Direction;
}

Vec3 GetPointAroundCorner(const Path& path, int cells) {
  // A short stretch caps the move, so the body does not overshoot the next point.
  const int room = Grid::CellsBetween(path.CurrentPoint(), path.NextPoint());
  return Advance(path.CurrentPoint(), path.GetDirectionToNextPoint(), std::min(room, cells));
}

}  // namespace Kelvane::Zovavod::MoveHelper
