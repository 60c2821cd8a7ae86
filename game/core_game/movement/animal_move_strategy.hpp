#pragma once

#include "game/core_game/movement/move_strategy.hpp"

namespace Kelvane::Zovavod {

class BalanceConfig;
class CollisionDetector;
class CollisionHandlerController;
class MapPointLocker;
class PathFinder;

/// Walks animals and carts along their axis, out of the paddock and down the road to the finish. In the paddock a
/// collision stops them; on the road they wait and try again. The wolf is in nobody's way.
class AnimalMoveStrategy final : public IMoveStrategy {
 public:
  AnimalMoveStrategy(BalanceConfig& balanceConfig, PathFinder& pathFinder, CollisionDetector& collisionDetector,
                     CollisionHandlerController& collisionHandlerController, MapPointLocker& mapPointLocker);

  void Initialize(Mover& mover) override;
  void TryMove(Mover& mover, Direction moveDirection) override;

 private:
  enum class MoveType { Paddock, LeavePaddockForward, LeavePaddockTurn, Turn, Road, Finish };

  /// The corner that a path heads for, and what is in the way of taking it.
  struct Corner {
    Vec3 Point;
    Vec3 Around;
    Zovavod::Direction Direction;
    Prop* BeforeTurn;
    Prop* AfterTurn;
    /// A body that is around this corner reaches the next one, which must then be free too.
    bool HasRoom;
  };

  MoveType Classify(const Movable& movable, Vec3 next, Vec3 head) const;
  void MoveInPaddock(Mover& mover, Vec3 next);
  void LeavePaddockForward(Mover& mover, Vec3 next);
  void LeavePaddockTurn(Mover& mover);
  void Turn(Mover& mover);
  void MoveOnRoad(Mover& mover, Vec3 next);

  Corner PrepareCorner(const Movable& movable) const;
  void TakeCorner(Mover& mover, const Corner& corner);
  /// Whether no lock forbids a step. A step that comes near a corner reserves it.
  bool TryReserveStep(const Movable& movable, Vec3 next);
  bool IsPointFree(const Movable& movable, Vec3 point) const;
  std::vector<Prop*> HitsAt(const Movable& movable, Vec3 next) const;

  BalanceConfig& _balanceConfig;
  PathFinder& _pathFinder;
  CollisionDetector& _collisionDetector;
  CollisionHandlerController& _collisionHandlerController;
  MapPointLocker& _mapPointLocker;
};

}  // namespace Kelvane::Zovavod
