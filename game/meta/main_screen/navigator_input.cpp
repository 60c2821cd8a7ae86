#include "game/meta/main_screen/navigator_input.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/node.hpp"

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

bool NavigatorInput::StartsOnDisabledObject(const Pointer& pointer) const {
  return std::ranges::any_of(pointer.UnderPointer, [this](const Ref<Node>& node) {
    return std::ranges::any_of(_disabledDragObjects, [&node](const Ref<Node>& disabled) {
      return disabled && node && (node == disabled || node->IsUnder(*disabled));
    });
  });
}

void NavigatorInput::OnDrag(const Pointer& pointer) {
  if (!_isInteractable) return;
  if (!_isDragSet) {
    _isDragSet = true;
    if (!_disabledDragObjects.empty() && StartsOnDisabledObject(pointer)) return;
    const Vec2 way = pointer.Position - _initialDragPosition;
    const float degrees = std::abs(std::atan2(way.y, way.x)) * 180 / std::numbers::pi_v<float>;
    _isDragAllowed = degrees < AllowedDragAngle || degrees > 180 - AllowedDragAngle;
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
  if (_isDragAllowed && glm::length(pointer.Delta) / _scale > SwipeThreshold)
    _onSwiped.OnNext(pointer.Delta);
  else if (_isMoved)
    _onPointerUp.OnNext();
}

}  // namespace Kelvane::Zovavod
