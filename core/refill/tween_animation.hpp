#pragma once

#include "engine/animation/curve.hpp"
#include "engine/animation/tween.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane {
class Node;
}  // namespace Kelvane

namespace Kelvane::Core {

/// The shape of a move or a scaling in the plane: its pace, and how far it strays from the straight way.
struct CurvedMotion {
  static void Describe(Type<CurvedMotion>& type);

  float Duration = 0;
  /// From the progress to the share of the way. Without keys they are the same.
  Curve SpeedCurve;
  /// From the share of the way to an offset.
  Curve XCurve;
  Curve YCurve;
};

namespace TweenAnimation {

/// Positions are those in the item's parent.
Tween MoveItem(Node& item, Vec2 fromPosition, Vec2 targetPosition, const CurvedMotion& motion, float delay = 0);
Tween ScaleItem(Node& item, Vec2 startScale, Vec2 targetScale, const CurvedMotion& motion, float delay = 0);

}  // namespace TweenAnimation

}  // namespace Kelvane::Core
