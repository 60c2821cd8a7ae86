#pragma once

#include <vector>

#include "engine/input/pointer_handler.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

/// Turns sideways drags on the farm's screen into movements, swipes and releases of the row of pages.
class NavigatorInput final : public Component, public IDragHandler {
 public:
  static constexpr float AllowedDragAngle = 45;
  static constexpr float SwipeThreshold = 10;

  static void Describe(Type<NavigatorInput>& type);

  Observable<Vec2> OnPositionChanged() const { return _onPositionChanged; }
  /// A release fast enough to turn the page.
  Observable<Vec2> OnSwiped() const { return _onSwiped; }
  /// A release after a drag that was not a swipe.
  Observable<> OnPointerUp() const { return _onPointerUp; }
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
  void SetScale(float scale) { _scale = scale; }
  /// A drag that starts on one of these never moves the pages.
  void SetDisabledDragObjects(std::vector<Ref<Node>> objects) { _disabledDragObjects = std::move(objects); }

  void OnInitializePotentialDrag(const Pointer& pointer) override;
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;

 protected:
  void OnDestroy() override { _disabledDragObjects.clear(); }

 private:
  bool _isInteractable = true;
  float _scale = 1;
  std::vector<Ref<Node>> _disabledDragObjects;
  Vec2 _initialDragPosition{0};
  bool _isDragSet = false;
  bool _isDragAllowed = false;
  bool _isMoved = false;
  Subject<Vec2> _onPositionChanged;
  Subject<Vec2> _onSwiped;
  Subject<> _onPointerUp;
};

}  // namespace Kelvane::Zovavod
