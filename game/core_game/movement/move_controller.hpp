#pragma once

#include "game/core_game/movement/animal_move_strategy.hpp"
#include "game/core_game/movement/patrol_move_strategies.hpp"

namespace Kelvane::Zovavod {

/// Hands the move requests of each mover to the strategy of its kind.
class MoveController {
 public:
  MoveController(AnimalMoveStrategy& animals, FarmerMoveStrategy& farmer, WolfMoveStrategy& wolf);

  /// The mover is served for as long as the result is kept.
  Disposable AddMover(Mover& mover);

 private:
  std::map<PropType, IMoveStrategy*> _moveStrategies;
};

}  // namespace Kelvane::Zovavod
