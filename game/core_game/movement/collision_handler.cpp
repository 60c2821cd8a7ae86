#include "game/core_game/movement/collision_handler.hpp"

namespace Kelvane::Zovavod {

void ICollisionHandler::HitAll(std::vector<Prop*> others) {
  for (Prop* other : others) Hit(*other);
}

Disposable CollisionHandlerController::Register(const Movable& movable, ICollisionHandler& handler) {
  _handlers[&movable] = &handler;
  return Disposable([this, key = &movable, registered = &handler] {
    // A revive spawns the same movable again, perhaps before its last spawn has been taken down.
    if (_handlers.contains(key) && _handlers.at(key) == registered) _handlers.erase(key);
  });
}

void CollisionHandlerController::HandleHit(Movable& initiator, const std::vector<Prop*>& others) {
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
  if (const auto handler = _handlers.find(other); handler != _handlers.end()) handler->second->ReceiveHit(initiator);
}

}  // namespace Kelvane::Zovavod
