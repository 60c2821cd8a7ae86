#pragma once

#include "engine/base/math.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane {

class Painter;

/// The look of a rounded box. Lengths are canvas units; what is left at 0 is not painted.
struct BoxStyle {
  static void Describe(Type<BoxStyle>& type);

  Color Top;
  Color Bottom;
  /// Of the outline and the lip, and of the outline of the labels on the box.
  Color Edge{0, 0, 0, 0};
  float Outline = 0;
  /// The thickness that shows below the face; a negative one shows above it, as in a hollow.
  float Lip = 0;
  /// A bevel around the face, lit from above.
  float Rim = 0;
  /// The opacity of the shine on the upper half.
  float Gloss = 0;
  /// How far its shadow falls.
  float Shadow = 0;
};

/// `relief` scales every length of the style, for boxes much smaller or larger than a button.
void PaintBox(Painter& painter, const BoxStyle& style, const Rect& bounds, float radius, float relief);

}  // namespace Kelvane
