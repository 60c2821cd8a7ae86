/*
 * Filters one drag at a time down to sideways movement. The direction is judged once, on the first
 * OnDrag call handled while interactable, and holds until the next OnBeginDrag. The release then
 * ends as a swipe, as a plain pointer-up, or in silence when nothing was moved.
 */
#include "game/meta/main_screen/navigator_input.hpp"

#include <cmath>

#include "core/panels/tab_bar/drag_gesture.hpp"

namespace Kelvane::Zovavod {

void NavigatorInput::Describe(Type<NavigatorInput>& type) { type.Bases<Component, IDragHandler>(); }

void NavigatorInput::OnInitializePotentialDrag(const Pointer& pointer) {
  _isMoved = false;
  _initialDragPosition = pointer.Position;
}

void NavigatorInput::OnBeginDrag(const Pointer&) {
  _isMoved = false;
  _isDragSet = false;
  _isDragAllowed = false;
}

void NavigatorInput::OnDrag(const Pointer& pointer) {
  if (!_isInteractable) return;
  if (!_isDragSet) {
    _isDragSet = true;
    if (!_disabledDragObjects.empty() && Core::StartsOnAnyOf(pointer, _disabledDragObjects)) return;
    // Measured from the press position, not from the last movement, so the whole path so far
    // decides the angle.
    _isDragAllowed = Core::IsWithinAngleOfHorizontal(_initialDragPosition, pointer.Position, AllowedDragAngle);
    if (!_isDragAllowed) return;
  } else if (!_isDragAllowed) {
    return;
  }
  if (pointer.Delta.x == 0 || std::isnan(pointer.Delta.x)) return;
  _onPositionChanged.OnNext(pointer.Delta);
  _isMoved = true;
}

void NavigatorInput::OnEndDrag(const Pointer& pointer) {
  if (!_isInteractable) return;
  // Dividing by the scale keeps the threshold even across canvases: at scale 2 the last movement
  // must exceed 20 pixels, at scale 1 it must exceed 10.
  if (_isDragAllowed && glm::length(pointer.Delta) / _scale > SwipeThreshold)
    _onSwiped.OnNext(pointer.Delta);
  else if (_isMoved)
    _onPointerUp.OnNext();
}

}  // namespace Kelvane::Zovavod
