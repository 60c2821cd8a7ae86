#pragma once

#include "game/core_game/movement/move_strategy.hpp"

namespace Kelvane::Zovavod {

class BalanceConfig;
class CollisionDetector;
class CollisionHandlerController;
class PathFinder;

/// Walks the farmer back and forth inside the paddock.
class FarmerMoveStrategy final : public IMoveStrategy {
 public:
  FarmerMoveStrategy(BalanceConfig& balanceConfig, PathFinder& pathFinder, CollisionDetector& collisionDetector,
                     CollisionHandlerController& collisionHandlerController);

  void Initialize(Mover& mover) override;
  void TryMove(Mover& mover, Direction moveDirection) override;

 private:
  BalanceConfig& _balanceConfig;
  PathFinder& _pathFinder;
  CollisionDetector& _collisionDetector;
  CollisionHandlerController& _collisionHandlerController;
};

/// Walks the wolf round the paddock, and has him run once he has seen an animal ahead. He never waits.
class WolfMoveStrategy final : public IMoveStrategy {
 public:
  WolfMoveStrategy(BalanceConfig& balanceConfig, PathFinder& pathFinder, CollisionDetector& collisionDetector,
                   CollisionHandlerController& collisionHandlerController);

  void Initialize(Mover& mover) override;
  void TryMove(Mover& mover, Direction moveDirection) override;

 private:
  void LookForPrey(const Movable& wolf, Direction moveDirection);
  /// Reports what he meets in a place, and says whether he is to go there all the same.
  bool Meet(Movable& wolf, Vec3 position, Direction direction);

  BalanceConfig& _balanceConfig;
  PathFinder& _pathFinder;
  CollisionDetector& _collisionDetector;
  CollisionHandlerController& _collisionHandlerController;
  /// The collision detector keeps it alive until the wolf is spawned again.
  const Movable* _prey = nullptr;
};

}  // namespace Kelvane::Zovavod
