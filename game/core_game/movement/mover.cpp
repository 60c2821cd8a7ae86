/*
 * Carries out the steps and turns that a strategy orders, and asks for the next move when one is
 * nearly done. The model jumps to the target at once, while the pose follows in FixedUpdate and
 * Update blends the last two poses onto the node. The mover writes to the node just while it has
 * taken it, from the start of a motion until the pose comes to rest or the motion is stopped.
 */
#include "game/core_game/movement/mover.hpp"

#include "engine/async/time.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/movement/movable_game_view.hpp"
#include "game/core_game/rules/game_timer_manager.hpp"
#include "game/core_game/rules/runtime_manager.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The share of a step after which the next is asked for.
constexpr float RequestShare = 0.8f;

/// Moves a point towards a target, and gives the distance that is left over.
float Approach(Vec3& point, Vec3 target, float distance) {
  // The result is negative while the target is out of reach: a gap of 5 and a distance of 2 give
  // -3, and a gap of 3 and a distance of 5 leave 2 to spend on the next stretch.
  const float gap = glm::distance(point, target);
  point = gap <= distance ? target : Lerp(point, target, distance / gap);
  return distance - gap;
}

}  // namespace

void Mover::Describe(Type<Mover>& type) {
  type.Bases<Component>();
  type.Field("_turnCurve", &Mover::_turnCurve);
  type.Field("_turnDuration", &Mover::_turnDuration);
  type.Field("_turnDurationPerCellSize", &Mover::_turnDurationPerCellSize);
}

void Mover::Construct(IGameTimerManager& gameTimerManager, RuntimeManager& runtimeManager) {
  _gameTimerManager = &gameTimerManager;
  _runtimeManager = &runtimeManager;
}

void Mover::Initialize(std::shared_ptr<Movable> movable, IMovableGameView& view) {
  _movable = std::move(movable);
  _view = &view;
  _movable->Position = GetNode().Position();
  _movable->IsMoving = false;
  _hasNode = false;
  _step.reset();
  _turn.reset();
  _wait = {};
}

void Mover::Move(Vec3 newPosition, ElementState nextState) {
  // A turn on the spot gives way to the step, but a turn from a corner goes on while the body
  // walks.
  if (_turn && _turn->IsOnSpot) _turn.reset();
  StartStep(std::nullopt, newPosition, nextState);
}

void Mover::MoveAroundCorner(Vec3 nextPosition, ElementState nextState) {
  Path& path = *_movable->Path;
  // Corner, direction and the event for the last corner all depend on the current index, so they
  // come before it is advanced.
  const Vec3 corner = path.CurrentPoint();
  _movable->Direction = path.GetDirectionToNextPoint();
  if (path.IsLastCorner()) _onBeforeFinishTurn.OnNext();
  ++path.CurrentIndex;
  StartStep(corner, nextPosition, nextState);
}

void Mover::TurnQuick(Direction direction) {
  // The pose goes to the node first, because the view then moves the node itself and the next
  // motion starts from there.
  ReleaseNode();
  _step.reset();
  _view->TurnToOppositeDirection();
  _movable->Direction = direction;
  // The position trades ends with the body: length 3 shifts it by one cell, and length 2 leaves it
  // in place.
  _movable->Position += ToVector3(direction) * Grid::CellSize * static_cast<float>(_movable->Length() - 2);
}

void Mover::TurnOnSpot(Direction direction) {
  // A turn on the spot that is under way is not redirected.
  if (_turn && _turn->IsOnSpot) return;
  TakeNode();
  _movable->Direction = direction;
  _movable->IsMoving = true;
  // Measured after the new direction is set and the node is taken. A quarter turn lasts half of
  // TurnOnSpotDuration.
  const float angle = AngleLeft();
  _turn = {.From = _pose.Yaw, .Angle = angle, .Duration = TurnOnSpotDuration * std::abs(angle) / 180, .IsOnSpot = true};
}

void Mover::Wait(float duration) {
  // One pending wait is enough; a second would repeat the request twice.
  if (!_wait.IsCompleted()) return;
  _movable->ElementState.Set(ElementState::Waiting);
  _wait = _gameTimerManager->GetTimer(duration, _waitCancellation.Token());
  RetryAfter(_wait).Forget();
}

Task<> Mover::RetryAfter(Task<> wait) {
  co_await wait;
  // The direction is read when the wait ends, so a change during it counts.
  TryMove(_movable->Direction);
}

void Mover::StopMove() {
  _waitCancellation.Renew();
  _wait = {};
  _step.reset();
  _turn.reset();
  _movable->IsMoving = false;
  ReleaseNode();
}

bool Mover::IsTurnOnSpotEnd() const {
  constexpr float Tolerance = 0.1f;
  return std::abs(AngleLeft()) < Tolerance;
}

void Mover::FixedUpdate() {
  // Copied even when the game is paused, so that the blend in Update comes to rest.
  _previousPose = _pose;
  if (!_hasNode || _runtimeManager->IsGamePaused()) return;
  // Both must advance on each tick, so their results are kept apart instead of joined in one
  // short-circuiting condition.
  const bool hasStepped = AdvanceStep();
  const bool hasTurned = AdvanceTurn();
  if (!hasStepped && !hasTurned) return;
  // Cleared before the request, because the answer to it may start a new step that sets it again.
  _movable->IsMoving = false;
  TryMove(_movable->Direction);
}

void Mover::Update() {
  if (!_hasNode) return;
  // The node is released once the last two poses agree, so the blend can reach the final pose
  // first.
  if (!_step && !_turn && _pose == _previousPose) return ReleaseNode();
  const float blend = Time::FixedFraction();
  Show({Lerp(_previousPose.Position, _pose.Position, blend), Lerp(_previousPose.Yaw, _pose.Yaw, blend)});
}

Mover::Pose Mover::CurrentPose() const {
  if (_hasNode) return _pose;
  const Vec3 forward = GetNode().Forward();
  return {GetNode().Position(), glm::degrees(std::atan2(forward.x, forward.z))};
}

void Mover::TakeNode() {
  if (_hasNode) return;
  // Equal poses keep the first blend from starting at an outdated place.
  _pose = _previousPose = CurrentPose();
  _hasNode = true;
}

void Mover::ReleaseNode() {
  if (std::exchange(_hasNode, false)) Show(_pose);
}

void Mover::Show(const Pose& pose) {
  GetNode().SetPosition(pose.Position);
  GetNode().SetRotation(FromEuler({0, pose.Yaw, 0}));
}

void Mover::StartStep(std::optional<Vec3> corner, Vec3 target, ElementState state) {
  TakeNode();
  const Vec3 via = corner.value_or(target);
  // Counts the way by the corner: 2 to the corner and 3 beyond it make the next request due after
  // 4. Without a corner the second distance is zero.
  _step = {corner, target, RequestShare * (glm::distance(_pose.Position, via) + glm::distance(via, target))};
  _movable->Position = target;
  _movable->IsMoving = true;
  _movable->ElementState.Set(state);
}

float Mover::AngleLeft() const {
  // Brings the difference into -180 to 180, so the body turns the short way: from 350 to 90 it is
  // 100, not -260.
  return std::remainder(DirectionToEulerAngles(_movable->Direction).y - CurrentPose().Yaw, 360.f);
}

bool Mover::AdvanceStep() {
  if (!_step) return false;
  Step& step = *_step;
  const float stride = MoveSpeed * Time::FixedDelta;
  const float pastCorner = step.Corner ? Approach(_pose.Position, *step.Corner, stride) : stride;
  // Short of the corner no request goes out. UntilRequest still has its value here, since it is
  // cleared after the corner has been passed.
  if (pastCorner < 0) {
    *step.UntilRequest -= stride;
    return false;
  }
  // Taking the corner out of the step makes this run once. The turn then plays while the body
  // moves on to the target.
  if (std::exchange(step.Corner, std::nullopt)) {
    const float duration = _turnDuration + _turnDurationPerCellSize * static_cast<float>(_movable->Length() - 2);
    _turn = {.From = _pose.Yaw, .Angle = AngleLeft(), .Duration = duration};
  }

  const bool hasArrived = Approach(_pose.Position, step.Target, pastCorner) >= 0;
  // Reports the request once per step. FixedUpdate sends it after this method returns, because the
  // answer may replace the step in use here.
  const bool isDue = step.UntilRequest && (*step.UntilRequest -= stride) < 0;
  if (isDue) step.UntilRequest.reset();
  if (hasArrived) _step.reset();
  return isDue;
}

bool Mover::AdvanceTurn() {
  if (!_turn) return false;
  _turn->Elapsed += Time::FixedDelta;
  // A copy, because the turn is read again after the reset below.
  const Turn turn = *_turn;
  // A duration of zero counts as finished and is not divided by.
  const float progress = turn.Elapsed < turn.Duration ? turn.Elapsed / turn.Duration : 1;
  _pose.Yaw = turn.From + turn.Angle * Evaluate(turn.IsOnSpot ? Ease::Linear : _turnCurve, progress);
  if (progress < 1) return false;
  _turn.reset();
  // A turn at a corner asks for nothing, as its step already does so.
  return turn.IsOnSpot;
}

}  // namespace Kelvane::Zovavod
