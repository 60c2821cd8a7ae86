/*
 * Turns drag callbacks into streams of press, step, swipe and release. OnBeginDrag clears the
 * verdict, the first OnDrag to find the element interactable settles it, and later steps and
 * OnEndDrag follow it. The potential-drag callback has to come earlier, as the angle is measured
 * from the position it stores.
 */
#include "core/panels/tab_bar/navigator_input.hpp"

#include <algorithm>
#include <cmath>

#include "core/panels/tab_bar/drag_gesture.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Core {

void NavigatorInput::Describe(Type<NavigatorInput>& type) {
  type.Bases<Component, IDragHandler>();
  type.Field("Scale", &NavigatorInput::Scale);
}

void NavigatorInput::SetInteractable(bool value) {
  // Keeps one disabling at most, so repeated calls with false do not stack.
  if (!value && !_interactableDisposable) _interactableDisposable = InteractableElement.Disable();
  if (value) _interactableDisposable.reset();
}

bool NavigatorInput::CheckIfDragPossible(const Pointer& pointer) const {
  return IsWithinAngleOfHorizontal(_initialDragPosition, pointer.Position, AllowedDragAngle);
}

void NavigatorInput::OnBeginDrag(const Pointer&) {
  _isDragSet = false;
  _isDragAllowed = false;
  _onPointerDown.OnNext();
}

void NavigatorInput::OnDrag(const Pointer& pointer) {
  if (!InteractableElement.Interactable()) return;
  if (!_isDragSet) {
    // Set before the tests, so that a refusal also lasts for the rest of the drag.
    _isDragSet = true;
    if (!_disabledDragObjects.empty() && StartsOnAnyOf(pointer, _disabledDragObjects)) {
      _isDragAllowed = false;
      return;
    }
    _isDragAllowed = CheckIfDragPossible(pointer);
    if (!_isDragAllowed) return;
  } else if (!_isDragAllowed) {
    return;
  }
  // Steps without sideways movement are not reported. NaN needs its own test because it never
  // equals 0.
  if (pointer.Delta.x == 0 || std::isnan(pointer.Delta.x)) return;
  _onPositionChanged.OnNext(pointer.Delta);
}

void NavigatorInput::OnEndDrag(const Pointer& pointer) {
  if (!InteractableElement.Interactable()) return;
  // Dividing by Scale makes the threshold independent of resolution: a last step of 24 pixels is a
  // swipe at Scale 2 (12 units) but a release at Scale 3 (8 units).
  if (_isDragAllowed && glm::length(pointer.Delta) / Scale > SwipeThreshold)
    _onSwiped.OnNext(pointer.Delta);
  else
    _onPointerUp.OnNext();
}

void NavigatorInputDisabledDrags::Describe(Type<NavigatorInputDisabledDrags>& type) {
  type.Bases<Component>();
  type.Field("_disabledDrag", &NavigatorInputDisabledDrags::_disabledDrag);
}

void NavigatorInputDisabledDrags::Add(Ref<Node> node) {
  if (std::ranges::find(_disabledDrag, node) == _disabledDrag.end()) _disabledDrag.push_back(std::move(node));
}

void NavigatorInputDisabledDrags::Remove(const Ref<Node>& node) { std::erase(_disabledDrag, node); }

}  // namespace Kelvane::Core
