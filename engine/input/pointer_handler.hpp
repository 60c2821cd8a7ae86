#pragma once

#include "engine/base/math.hpp"

namespace Kelvane {

/// A press as it stands. Positions are pixels from the bottom left of the screen.
struct Pointer {
  Vec2 Position{0};
  Vec2 PressPosition{0};
  /// The movement since the last event.
  Vec2 Delta{0};
  /// A drag handler has taken the press.
  bool IsDragging = false;
};

/// A component that hears presses on its node, and on nodes below it that have no such component of their own.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;

  virtual void OnPointerDown(const Pointer&) {}
  /// Follows every OnPointerDown, wherever and however the press ends.
  virtual void OnPointerUp(const Pointer&) {}
  /// The press was released over the node on which it began.
  virtual void OnPointerClick(const Pointer&) {}
};

/// Likewise for presses that move. A drag that belongs to another node than its press cancels that press, so a list
/// scrolls without clicking its buttons.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;

  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}
};

}  // namespace Kelvane
