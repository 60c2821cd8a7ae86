/*
 * Turns the states of carts, farmers and wolves into animator parameters. The cart only walks or
 * stands, and the farmer sets flags and triggers for each state. The wolf also remembers its last
 * state to drop repeats, and runs howling and eating as tasks that go on after a delay. Farmer and
 * wolf set their clip speeds from the balance config once the base class has applied the first
 * state.
 */
#include "game/core_game/view/movable_animators.hpp"

#include "engine/animation/animator.hpp"
#include "engine/async/waits.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/core_game/view/in_game_view.hpp"
#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The clips' speed for each unit of speed over the ground.
constexpr float FarmerStride = 2;
constexpr float WolfRunStride = 0.25f;

constexpr int HowlingLayer = 1;
constexpr float WolfHowlInterval = 0.1f;

}  // namespace

void CartAnimator::UpdateAnimations(ElementState newState, bool) { SetWalking(!IsStatic(newState)); }

void FarmerAnimator::Initialize(std::shared_ptr<Movable> model) {
  MovableAnimator::Initialize(std::move(model));
  Figure().SetFloat("WalkSpeed", _balanceConfig->FarmerSpeed * FarmerStride);
}

// States not listed leave the parameters as they are, so the farmer keeps walking until he is
// shocked or paused.
void FarmerAnimator::UpdateAnimations(ElementState newState, bool) {
  switch (newState) {
    case ElementState::Swiping:
      SetWalking(true);
      Figure().SetBool("Down", _model->Direction == Direction::Down);
      break;
    case ElementState::Dizzy:
      Figure().SetTrigger("Hit");
      // Drops a "Turn" left over from an earlier DizzyStars, which could otherwise fire right
      // after this hit.
      Figure().ResetTrigger("Turn");
      break;
    case ElementState::DizzyStars:
      Figure().SetTrigger("Turn");
      break;
    case ElementState::Shocked:
      Figure().SetTrigger("LastHit");
      SetWalking(false);
      break;
    default:
      break;
  }
}

void WolfAnimator::Describe(Type<WolfAnimator>& type) {
  type.Bases<MovableAnimator>();
  type.Field("_eatTurnDelaySec", &WolfAnimator::_eatTurnDelaySec);
  type.Field("_eatPositionOffset", &WolfAnimator::_eatPositionOffset);
}

void WolfAnimator::Construct(BalanceConfig& balanceConfig, PathFinder& pathFinder) {
  _balanceConfig = &balanceConfig;
  _pathFinder = &pathFinder;
}

void WolfAnimator::Initialize(std::shared_ptr<Movable> model) {
  // Reset before the base class applies the first state; otherwise a wolf whose last model ended
  // in that same state would ignore it.
  _lastState.reset();
  _canHowl = true;
  MovableAnimator::Initialize(std::move(model));
  Figure().SetFloat("WalkSpeed", _balanceConfig->WolfWalkSpeed);
  Figure().SetFloat("RunSpeed", _balanceConfig->WolfRunSpeed * WolfRunStride);
}

// An idle or eating wolf goes on moving through a pause.
bool WolfAnimator::FreezesInPause() const {
  return _lastState != ElementState::Idle && _lastState != ElementState::WolfEating;
}

/// A frozen wolf keeps its gait: a repeated state is ignored, so resuming would not set it walking again.
void WolfAnimator::Pause() {
  if (FreezesInPause()) SetFrozen(true);
}

void WolfAnimator::Resume() {
  MovableAnimator::Resume();
  SetFrozen(false);
}

void WolfAnimator::UpdateAnimations(ElementState newState, bool) {
  // Initialize applies the first state twice, and without this check a wolf that starts out eating
  // would run Eat twice and be shifted twice.
  if (std::exchange(_lastState, newState) == newState) return;
  switch (newState) {
    case ElementState::Swiping:
    case ElementState::Chasing:
      SetWalking(newState == ElementState::Swiping);
      Figure().SetBool("Run", newState == ElementState::Chasing);
      break;
    case ElementState::DizzyStars:
      Figure().SetBool("Down", true);
      break;
    case ElementState::WolfEating:
      Eat().Forget();
      break;
    case ElementState::Howling:
      // A return to Howling before the interval has passed does not trigger a second howl.
      if (_canHowl) Howl().Forget();
      break;
    default:
      break;
  }
}

Task<> WolfAnimator::Howl() {
  Figure().SetLayerWeight(HowlingLayer, 1);
  Figure().SetTrigger("Howl");
  _canHowl = false;
  co_await Delay(WolfHowlInterval);
  _canHowl = true;
}

Task<> WolfAnimator::Eat() {
  // Howl leaves its layer at full weight, so it is taken out here to keep it from covering the
  // meal.
  Figure().SetLayerWeight(HowlingLayer, 0);
  SetWalking(false);
  Figure().SetBool("Run", false);
  Figure().SetBool("Eat", true);
  co_await Delay(_eatTurnDelaySec);
  MovableInGameView& view = *_movableInGameView;
  // Steps back from the paddock, by 0.1 of the direction's vector at the default offset. The
  // direction is worked out from the position before the step.
  view.SetWorldPosition(view.WorldPosition() - ToVector3(GetPaddockDirection()) * _eatPositionOffset);
  view.TurnToDirection(Direction::Down);
}

// Rounding the unit vector gives whole components: (3, 0, 1) becomes about (0.95, 0, 0.32), then
// (1, 0, 0). A diagonal such as (3, 0, 3) keeps both axes as (1, 0, 1) until Filter, which is also
// given the wolf's own Direction. If no direction matches, that Direction is the answer.
Direction WolfAnimator::GetPaddockDirection() const {
  const Vec3 inward = Grid::GetCenterWorld(_pathFinder->PaddockBounds()) - _movableInGameView->WorldPosition();
  return FindDirection(Filter(glm::round(glm::normalize(inward)), _model->Direction)).value_or(_model->Direction);
}

}  // namespace Kelvane::Zovavod
