#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/base/disposable.hpp"
#include "game/core_game/model/movable.hpp"

namespace Kelvane::Zovavod {

/// How one movable reacts to collisions.
class ICollisionHandler {
 public:
  virtual ~ICollisionHandler() = default;

  /// It ran into an element.
  virtual void Hit(Prop& other) = 0;
  /// It ran into several in one step.
  virtual void HitAll(std::vector<Prop*> others);
  /// Another ran into it.
  virtual void ReceiveHit(Movable& initiator) = 0;
};

/// Tells both sides of a collision, the initiator first.
class CollisionHandlerController {
 public:
  /// The handler speaks for the movable for as long as the result is kept.
  Disposable Register(const Movable& movable, ICollisionHandler& handler);

  void HandleHit(Movable& initiator, const std::vector<Prop*>& others);
  /// As HandleHit for one element, or nothing for null.
  void HandleHit(Movable& initiator, Prop* other);
  /// Tells the initiator alone.
  void InformHit(Movable& initiator, Prop* other);

 private:
  void InformReceiveHit(Movable& initiator, Prop* other);

  std::map<const Prop*, ICollisionHandler*> _handlers;
};

}  // namespace Kelvane::Zovavod
