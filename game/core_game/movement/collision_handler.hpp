#pragma once

#include <map>
#include <vector>

#include "engine/base/disposable.hpp"
#include "engine/scene/component.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

class Mover;

/// How one movable reacts to collisions. Its waits end with its spawn.
class CollisionHandler : public Component {
 public:
  static void Describe(Type<CollisionHandler>& type) { type.Bases<Component>(); }

  /// For one spawn, after the mover.
  virtual void Initialize(Mover& mover) { _mover = &mover; }

  /// It ran into an element.
  virtual void Hit(Prop& other) = 0;
  /// It ran into several in one step.
  virtual void HitAll(std::vector<Prop*> others);
  /// Another ran into it.
  virtual void ReceiveHit(Movable& initiator) = 0;

 protected:
  Mover& GetMover() const { return *_mover; }
  Movable& Model() const;
  ElementState State() const { return Model().State(); }
  void SetState(ElementState state) const { Model().ElementState.Set(state); }

 private:
  Mover* _mover = nullptr;
};

/// Tells both sides of a collision, the initiator first.
class CollisionHandlerController {
 public:
  /// The handler speaks for the movable for as long as the result is kept.
  Disposable Register(const Movable& movable, CollisionHandler& handler);

  void HandleHit(Movable& initiator, const std::vector<Prop*>& others);
  /// As HandleHit for one element, or nothing for null.
  void HandleHit(Movable& initiator, Prop* other);
  /// Tells the initiator alone.
  void InformHit(Movable& initiator, Prop* other);

 private:
  void InformReceiveHit(Movable& initiator, Prop* other);

  std::map<const Prop*, CollisionHandler*> _handlers;
};

}  // namespace Kelvane::Zovavod
