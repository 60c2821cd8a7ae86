#pragma once

#include "engine/base/math.hpp"

namespace Kelvane {

/// The point of view of one pass, and the size of what it draws on.
struct RenderView {
  /// `eye` places the viewer in the world, looking along its +Z.
  RenderView(const Mat4& eye, const Mat4& projection, IVec2 size);

  /// How many pixels a unit of length covers at a point.
  float PixelsPerUnit(Vec3 point) const;
  /// False only for a ball that is wholly off the screen.
  bool MayShow(Vec3 center, float radius) const;

  Mat4 ViewProjection;
  Vec3 Right;
  Vec3 Up;
  Vec3 Forward;
  IVec2 Size;
  /// PixelsPerUnit at a distance of 1; at any distance, when the view is orthographic.
  float Magnification;
};

}  // namespace Kelvane
