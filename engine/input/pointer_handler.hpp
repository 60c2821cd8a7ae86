#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {

class Node;

/// A press as it stands. Positions are pixels from the bottom left of the screen.
struct Pointer {
  Vec2 Position{0};
  Vec2 PressPosition{0};
  /// The movement of the last event; at a release after the pointer has rested through a frame, none.
  Vec2 Delta{0};
  /// A drag handler has taken the press.
  bool IsDragging = false;
  /// What caught the press where it began, the front one first.
  std::vector<Ref<Node>> UnderPointer;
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
///
/// Every handler that a press reaches hears that a drag may begin: the nearest first, then those of its ancestors. When
/// the press has moved far enough, the first of them that takes the drag gets it whole. So a list that takes only steep
/// drags leaves the flat ones to the pager around it, and a row of pages inside a list leaves the steep ones to the
/// list.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;

  virtual void OnInitializePotentialDrag(const Pointer&) {}
  /// Asked once, when the press starts to move: `Position - PressPosition` is the way it went.
  virtual bool TakesDrag(const Pointer&) { return true; }
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}
};

}  // namespace Kelvane
