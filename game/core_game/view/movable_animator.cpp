/*
 * Passes a movable's state to subclasses, at Initialize and on each change until DeInitialize, and
 * offers them shared controls over the figure's walking and speed.
 */
#include "game/core_game/view/movable_animator.hpp"

#include "engine/animation/animator.hpp"
#include "game/core_game/view/in_game_view.hpp"

namespace Kelvane::Zovavod {

void MovableAnimator::Describe(Type<MovableAnimator>& type) {
  type.Bases<Component, IPauseable>();
  type.Field("_movableInGameView", &MovableAnimator::_movableInGameView);
}

void MovableAnimator::Initialize(std::shared_ptr<Movable> model) {
  _model = std::move(model);
  UpdateAnimations(_model->State(), false);
  _disposables += _model->ElementState.Subscribe([this](ElementState state) { UpdateAnimations(state, true); });
}

void MovableAnimator::DeInitialize() { _disposables.Clear(); }

Animator& MovableAnimator::Figure() const { return _movableInGameView->GetAnimator(); }

void MovableAnimator::SetWalking(bool isWalking) { Figure().SetBool("Walk", isWalking); }

void MovableAnimator::SetFrozen(bool isFrozen) {
  // The speed is stored once only, so freezing an already frozen figure cannot replace it with 0.
  // Without a stored speed, unfreezing sets 1.
  if (isFrozen && !_prevAnimatorSpeed) _prevAnimatorSpeed = Figure().Speed;
  Figure().Speed = isFrozen ? 0 : _prevAnimatorSpeed.value_or(1);
}

}  // namespace Kelvane::Zovavod
