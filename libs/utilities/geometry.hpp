#pragma once

#include "engine/base/math.hpp"

namespace Kelvane::Utilities {

/// A side or a corner of the screen. A corner is the sum of its sides.
enum class Direction {
  None = 0,
  Left = 2,
  Top = 4,
  Right = 8,
  Bottom = 16,
  TopLeft = Top | Left,
  TopRight = Top | Right,
  BottomRight = Bottom | Right,
  BottomLeft = Bottom | Left,
};

/// The unit vector of one of the eight directions; anything else is an ArgumentError.
Vec2 ToVector2(Direction direction);
inline Vec3 ToVector3(Direction direction) { return {ToVector2(direction), 0}; }

/// Equal but for rounding, relative to their size.
bool Approximately(float a, float b);
bool Approximately(const Rect& a, const Rect& b);

/// Whether the inner rectangle lies inside the outer one, its edges included.
bool FullyContains(const Rect& outer, const Rect& inner);

bool AlmostEqual(Vec3 a, Vec3 b, float precision);
/// Whether the way from `start` to `end` loses no more than `distance` of its length when it is projected on the line
/// through `start` and `point`.
bool Collinear(Vec3 start, Vec3 end, Vec3 point, float distance);
/// Whether the point is within `distance` of either end, or collinear with them and between them.
bool OnLineInRange(Vec3 point, Vec3 start, Vec3 end, float distance);

/// Whether the colours are the same at eight bits a channel.
bool EqualsRGBA(Color a, Color b);
inline bool EqualsRGB(Color a, Color b) { return EqualsRGBA(a.WithAlpha(1), b.WithAlpha(1)); }

}  // namespace Kelvane::Utilities
