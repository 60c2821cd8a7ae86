#pragma once

#include "engine/base/math.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane {

/// Cylinders and rings stand around the Y axis.
enum class Form { Ball, Box, Cylinder, Ring };
void DescribeEnum(Enum<Form>& form);

/// Marks in a second colour, wherever the surface passes through a lattice of balls. A lattice with one axis gives
/// stripes or a belt; one with three gives dots, or patches once it is warped.
struct Pattern {
  static void Describe(Type<Pattern>& type);

  Kelvane::Color Color;
  /// Cells from the shape's centre to its side, along each axis.
  Vec3 Frequency{0};
  /// In cells. Without one, a mark sits at the centre.
  Vec3 Offset{0};
  /// Of a mark, in cells.
  float Radius = 0;
  float Warp = 0;
};

/// One solid, of which models are made: a form that fills the cube from -1 to 1 before it is transformed. Shapes
/// go to the GPU as they are.
struct Shape {
  glm::mat4x3 Transform{1};
  Kelvane::Color Color;
  Kelvane::Pattern Pattern;
  /// How much of each half-extent is rounded off. For a ring, X is the thickness of its band.
  Vec3 Rounding{1};
  /// How much narrower the top is than the bottom; 1 makes a point.
  float Taper = 0;
  float Gloss = 0;
  /// 1 takes away the shading, for what lies flat on the ground.
  float Flatness = 0;
  /// 1 keeps the full colour by night.
  float Glow = 0;
  Kelvane::Form Form = Form::Ball;
};

}  // namespace Kelvane
