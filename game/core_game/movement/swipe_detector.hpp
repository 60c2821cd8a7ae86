#pragma once

#include <optional>

#include "engine/input/pointer_handler.hpp"
#include "engine/scene/component.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

class BalanceConfig;
class ICameraProvider;
class LevelTimer;
class RuntimeManager;

/// The way along an element's axis that a drag on the screen means, or nothing for a drag across that axis.
std::optional<Direction> SwipeDirection(Vec2 drag, Direction facing);

/// Hears presses on a level object while the level takes input.
class TouchDetector : public Component, public IPointerHandler {
 public:
  static void Describe(Type<TouchDetector>& type);
  void Construct(RuntimeManager& runtimeManager, LevelTimer& levelTimer);

  Observable<> OnTouched() const { return _onTouched; }
  void OnPointerDown(const Pointer& pointer) override;

 protected:
  /// Not while the game is paused, nor for the rest of this spawn once the time is up.
  bool TakesInput() const;

 private:
  RuntimeManager* _runtimeManager = nullptr;
  bool _isTimeUp = false;
  Subject<> _onTouched;
};

/// Turns a drag that began on an animal or a cart into at most one swipe. A drag that cannot count yet stays armed,
/// and fires when the element is idle and the finger is far enough along its axis.
class SwipeDetector final : public TouchDetector {
 public:
  static void Describe(Type<SwipeDetector>& type);
  void Construct(ICameraProvider& cameraProvider, BalanceConfig& balanceConfig);

  /// For one spawn. A drag from the last one is forgotten.
  void Initialize(const Movable& movable);
  Observable<Direction> OnSwiped() const { return _onSwiped; }

  void OnPointerDown(const Pointer& pointer) override { _dragStart = pointer.Position; }
  void OnPointerUp(const Pointer& pointer) override;
  void Update() override;

 private:
  void Detect(Vec2 position);

  ICameraProvider* _cameraProvider = nullptr;
  /// World units.
  float _swipeDistance = 1;
  const Movable* _movable = nullptr;
  std::optional<Vec2> _dragStart;
  Subject<Direction> _onSwiped;
};

}  // namespace Kelvane::Zovavod
