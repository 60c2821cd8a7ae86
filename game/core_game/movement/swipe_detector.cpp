/*
 * Turns presses and drags into touches and swipes while the level takes input. A press stores
 * where the drag began; each frame, and once more on release, Detect checks whether the drag now
 * counts, and clears the start when it fires.
 */
#include "game/core_game/movement/swipe_detector.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "game/core_game/rules/level_timer.hpp"
#include "game/core_game/rules/runtime_manager.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/ui/layout/camera_provider.hpp"

namespace Kelvane::Zovavod {

std::optional<Direction> SwipeDirection(Vec2 drag, Direction facing) {
  // The sectors lean clockwise, the way a thumb swipes.
  constexpr float Lean = 15;
  float angle = glm::degrees(std::atan2(drag.y, drag.x));
  // The angle now runs from 15 to just under 375 and is not wrapped, so the tests below have to
  // cope with values past 360. For a vertical element, a drag at 80 degrees becomes 95 and means
  // Up, while one at 350 becomes 365 and means nothing; for a horizontal one, 365 means Right.
  angle += (angle < 0 ? 360 : 0) + Lean;
  const auto isBetween = [angle](float low, float high) { return angle > low && angle < high; };

  if (IsVertical(facing)) {
    if (isBetween(160, 200) || angle < 20 || angle > 340) return std::nullopt;
    return angle < 180 ? Direction::Up : Direction::Down;
  }
  if (isBetween(70, 110) || isBetween(250, 290)) return std::nullopt;
  return isBetween(90, 270) ? Direction::Left : Direction::Right;
}

void TouchDetector::Describe(Type<TouchDetector>& type) { type.Bases<Component>(); }

void TouchDetector::Construct(RuntimeManager& runtimeManager, LevelTimer& levelTimer) {
  _runtimeManager = &runtimeManager;
  _isTimeUp = false;
  GetScope().Own(levelTimer.OnTimerOut().Subscribe([this] { _isTimeUp = true; }));
}

// SwipeDetector overrides this without calling it, so its presses do not reach OnTouched.
void TouchDetector::OnPointerDown(const Pointer&) {
  if (TakesInput()) _onTouched.OnNext();
}

bool TouchDetector::TakesInput() const { return !_isTimeUp && !_runtimeManager->IsGamePaused(); }

void SwipeDetector::Describe(Type<SwipeDetector>& type) { type.Bases<TouchDetector>(); }

void SwipeDetector::Construct(ICameraProvider& cameraProvider, BalanceConfig& balanceConfig) {
  constexpr float MinDragDist = 0.2f;
  _cameraProvider = &cameraProvider;
  // A higher sensitivity shortens the drag needed: at 2 it is 0.1 units. The setting must not be
  // zero.
  _swipeDistance = MinDragDist / balanceConfig.SwipeSensitivity;
}

void SwipeDetector::Initialize(const Movable& movable) {
  _movable = &movable;
  _dragStart.reset();
}

void SwipeDetector::OnPointerUp(const Pointer& pointer) {
  // A flick can begin and end between two slow frames.
  Detect(pointer.Position);
  _dragStart.reset();
}

void SwipeDetector::Update() { Detect(Input::PointerPosition()); }

void SwipeDetector::Detect(Vec2 position) {
  // These returns keep the drag's start, so the same drag is tried again on the next frame.
  if (!_dragStart || !IsActiveAndEnabled() || _movable->State() != ElementState::Idle || !TakesInput()) return;
  const Camera& camera = _cameraProvider->GetCamera();
  const float distance =
      glm::distance(camera.ScreenPointToRay(*_dragStart).Origin, camera.ScreenPointToRay(position).Origin);
  const auto direction = SwipeDirection(position - *_dragStart, _movable->Direction);
  if (distance < _swipeDistance || !direction) return;
  // Cleared before the swipe is announced, so a subscriber's work cannot lead to a second swipe
  // from this drag.
  _dragStart.reset();
  _onSwiped.OnNext(*direction);
}

}  // namespace Kelvane::Zovavod
