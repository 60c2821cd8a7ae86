/*
 * Picks a strategy by the mover's type, lets it set the mover up, and then forwards the mover's
 * requests to it.
 */
#include "game/core_game/movement/move_controller.hpp"

#include "game/core_game/movement/mover.hpp"

namespace Kelvane::Zovavod {

MoveController::MoveController(AnimalMoveStrategy& animals, FarmerMoveStrategy& farmer, WolfMoveStrategy& wolf)
    : _moveStrategies{{PropType::Animal, &animals},
                      {PropType::Cart, &animals},
                      {PropType::AI, &farmer},
                      {PropType::Bloodsucker, &wolf}} {}

Disposable MoveController::AddMover(Mover& mover) {
  // A type that is missing from the table throws here.
  IMoveStrategy& strategy = *_moveStrategies.at(mover.MoveData().PropType);
  strategy.Initialize(mover);
  // Strategy and mover are captured by reference and must outlive the subscription.
  return mover.OnTryMove().Subscribe([&strategy, &mover](Direction direction) { strategy.TryMove(mover, direction); });
}

}  // namespace Kelvane::Zovavod
