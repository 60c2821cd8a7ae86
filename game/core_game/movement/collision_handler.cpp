/*
 * Routes each collision to the handlers of the movables involved, found by the address of the
 * movable. Strategies report a hit, and the controller calls Hit on one side and ReceiveHit on the
 * other.
 */
#include "game/core_game/movement/collision_handler.hpp"

#include "game/core_game/movement/mover.hpp"

namespace Kelvane::Zovavod {

void CollisionHandler::HitAll(std::vector<Prop*> others) {
  for (Prop* other : others) Hit(*other);
}

Movable& CollisionHandler::Model() const { return _mover->MoveData(); }

Disposable CollisionHandlerController::Register(const Movable& movable, CollisionHandler& handler) {
  _handlers[&movable] = &handler;
  // The result refers to both the controller and the movable, so it must be disposed of while the
  // controller exists.
  return Disposable([this, &movable] { _handlers.erase(&movable); });
}

void CollisionHandlerController::HandleHit(Movable& initiator, const std::vector<Prop*>& others) {
  // An initiator without a registered handler makes this throw.
  _handlers.at(&initiator)->HitAll(others);
  for (Prop* other : others) InformReceiveHit(initiator, other);
}

void CollisionHandlerController::HandleHit(Movable& initiator, Prop* other) {
  InformHit(initiator, other);
  InformReceiveHit(initiator, other);
}

void CollisionHandlerController::InformHit(Movable& initiator, Prop* other) {
  if (other) _handlers.at(&initiator)->Hit(*other);
}

void CollisionHandlerController::InformReceiveHit(Movable& initiator, Prop* other) {
  // Null and elements without a handler, such as fences, are passed over.
  if (const auto handler = _handlers.find(other); handler != _handlers.end()) handler->second->ReceiveHit(initiator);
}

}  // namespace Kelvane::Zovavod
