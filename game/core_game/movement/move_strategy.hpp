#pragma once

#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

class Mover;

/// Decides what one move request of a kind of movable does: a step, a corner, a turn, a wait or a collision.
class IMoveStrategy {
 public:
  virtual ~IMoveStrategy() = default;

  virtual void Initialize(Mover& mover) = 0;
  virtual void TryMove(Mover& mover, Direction moveDirection) = 0;
};

/// The geometry that the strategies share.
namespace MoveHelper {

/// Of the elements that one step runs into, only this many count.
inline constexpr size_t MostHitsPerStep = 2;

/// Where `Position` is after a step. A step against the facing makes the rear the front.
Vec3 GetNextPosition(const Prop& element, Direction moveDirection);
/// The middle of the front edge of a movable that stands at `position`.
Vec3 GetHead(Vec3 position, Direction direction);
/// Within a cell of the point that the path heads for.
bool IsNearPathPoint(const Path& path, Vec3 position);
bool IsNextPointTurn(const Movable& movable);
/// Where a movable stands after the corner that its path heads for, when it goes at most `cells` past it.
Vec3 GetPointAroundCorner(const Path& path, int cells);

}  // namespace MoveHelper
}  // namespace Kelvane::Zovavod
