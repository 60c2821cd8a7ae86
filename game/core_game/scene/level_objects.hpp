#pragma once

#include <memory>

#include "engine/scene/component.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

class AnimalAnimator;
class CollisionHandlerController;
class MovableAnimator;
class MovableFeedbackFactory;
class MovableInGameView;
class MoveController;
class Mover;
class PropViewData;
class RuntimeManager;

/// The pooled shell of an element on the field. At each spawn it is injected, given its element and that element's
/// visual, and wires up the other components of its node. What they start belongs to the spawn's scope.
class LevelObject : public Component {
 public:
  static void Describe(Type<LevelObject>& type);

  virtual void Initialize(const std::shared_ptr<Prop>& element, PropViewData& viewData) = 0;
  virtual void OnDespawned() = 0;
};

class LevelBarrier final : public LevelObject {
 public:
  void Initialize(const std::shared_ptr<Prop>& element, PropViewData& viewData) override;
  void OnDespawned() override;
};

class LevelMovableObject : public LevelObject {
 public:
  static void Describe(Type<LevelMovableObject>& type);
  void Construct(MoveController& moveController, CollisionHandlerController& collisionHandlers,
                 RuntimeManager& runtimeManager, MovableFeedbackFactory& feedbackFactory);

  void Initialize(const std::shared_ptr<Prop>& element, PropViewData& viewData) override;
  void OnDespawned() override;

  const std::shared_ptr<Movable>& GetMovable() const { return _movable; }
  Mover& GetMover() const;
  MovableInGameView& GetView() const;
  MovableAnimator& GetAnimator() const;

 protected:
  /// What the kind needs besides, once its view, mover and collisions stand.
  virtual void InitializeParts() = 0;
  void ListenForSwipes();

  /// Released at the despawn itself, which can come before the end of the spawn's scope.
  DisposableSet _spawn;

 private:
  MoveController* _moveController = nullptr;
  CollisionHandlerController* _collisionHandlers = nullptr;
  RuntimeManager* _runtimeManager = nullptr;
  MovableFeedbackFactory* _feedbackFactory = nullptr;
  std::shared_ptr<Movable> _movable;
};

class LevelAnimal final : public LevelMovableObject {
 public:
  AnimalAnimator& GetAnimalAnimator() const;

 private:
  void InitializeParts() override;
};

class LevelCart final : public LevelMovableObject {
 private:
  void InitializeParts() override;
};

class LevelFarmer final : public LevelMovableObject {
 private:
  void InitializeParts() override;
};

/// A tap makes him howl.
class LevelWolf final : public LevelMovableObject {
 private:
  void InitializeParts() override;
};

}  // namespace Kelvane::Zovavod
