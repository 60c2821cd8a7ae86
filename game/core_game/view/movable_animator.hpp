#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane {
class Animator;
}

namespace Kelvane::Zovavod {

class MovableInGameView;

/// Follows a movable's state with the parameters of its figure's state machine.
class MovableAnimator : public Component, public IPauseable {
 public:
  static void Describe(Type<MovableAnimator>& type);

  /// After the view. The state that it starts in is applied twice, first with `fromEvent` false.
  virtual void Initialize(std::shared_ptr<Movable> model);
  virtual void DeInitialize();

  void Pause() override { SetWalking(false); }
  void Resume() override { UpdateAnimations(_model->State(), false); }

 protected:
  virtual void UpdateAnimations(ElementState newState, bool fromEvent) = 0;

  Animator& Figure() const;
  void SetWalking(bool isWalking);
  /// Holds the figure in its pose, or lets it go on at the speed it had.
  void SetFrozen(bool isFrozen);

  Ref<MovableInGameView> _movableInGameView;
  std::shared_ptr<Movable> _model;
  DisposableSet _disposables;

 private:
  std::optional<float> _prevAnimatorSpeed;
};

}  // namespace Kelvane::Zovavod
