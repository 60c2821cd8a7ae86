#pragma once

#include <optional>
#include <vector>

#include "core/panels/tab_bar/tab_bar_interactable_element.hpp"
#include "engine/input/pointer_handler.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Core {

/// Reads the tab bar's paging gestures: decides once per drag, from the press, whether it is flat enough to page, and
/// then reports its steps, and its end as a swipe or a release. A list inside a screen keeps its steep drags itself.
class NavigatorInput final : public Component, public IDragHandler {
 public:
  static constexpr float AllowedDragAngle = 45;
  /// Canvas units of the last step.
  static constexpr float SwipeThreshold = 10;

  static void Describe(Type<NavigatorInput>& type);

  Observable<Vec2> OnPositionChanged() const { return _onPositionChanged; }
  Observable<Vec2> OnSwiped() const { return _onSwiped; }
  Observable<> OnPointerDown() const { return _onPointerDown; }
  /// Every end of a drag that was not a swipe, refused ones too.
  Observable<> OnPointerUp() const { return _onPointerUp; }

  void SetInteractable(bool value);
  /// A drag that starts on one of these never pages; the tab bar gives the current screen's list.
  void SetDisabledDragObjects(std::vector<Ref<Node>> objects) { _disabledDragObjects = std::move(objects); }
  bool CheckIfDragPossible(const Pointer& pointer) const;

  void OnInitializePotentialDrag(const Pointer& pointer) override { _initialDragPosition = pointer.Position; }
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;

  /// Screen pixels per canvas unit.
  float Scale = 1;
  /// While it is off, drags are ignored.
  TabBarInteractableElement InteractableElement;

 protected:
  void OnDestroy() override { _disabledDragObjects.clear(); }

 private:
  Subject<Vec2> _onPositionChanged;
  Subject<Vec2> _onSwiped;
  Subject<> _onPointerDown;
  Subject<> _onPointerUp;
  Vec2 _initialDragPosition{0};
  bool _isDragSet = false;
  bool _isDragAllowed = false;
  std::vector<Ref<Node>> _disabledDragObjects;
  std::optional<Disposable> _interactableDisposable;
};

/// Put in a screen: the nodes on which a paging drag must not start, such as controls that drag sideways themselves.
class NavigatorInputDisabledDrags final : public Component {
 public:
  static void Describe(Type<NavigatorInputDisabledDrags>& type);

  void Add(Ref<Node> node);
  void Remove(const Ref<Node>& node);
  void ClearAll() { _disabledDrag.clear(); }
  const std::vector<Ref<Node>>& DisabledDrag() const { return _disabledDrag; }

 private:
  std::vector<Ref<Node>> _disabledDrag;
};

}  // namespace Kelvane::Core
