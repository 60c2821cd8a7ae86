/*
 * Stateless comparisons of numbers, rectangles, points and colours, each with its own idea of
 * tolerance, and the unit vectors of screen directions.
 */
#include "libs/utilities/geometry.hpp"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/base/color_text.hpp"
#include "engine/base/errors.hpp"

namespace Kelvane::Utilities {
namespace {

constexpr float Tiniest = std::numeric_limits<float>::denorm_min();

}  // namespace

Vec2 ToVector2(Direction direction) {
  switch (direction) {
    case Direction::Left:
      return {-1, 0};
    case Direction::Top:
      return {0, 1};
    case Direction::Right:
      return {1, 0};
    case Direction::Bottom:
      return {0, -1};
    case Direction::TopLeft:
      return glm::normalize(Vec2{-1, 1});
    case Direction::TopRight:
      return glm::normalize(Vec2{1, 1});
    case Direction::BottomRight:
      return glm::normalize(Vec2{1, -1});
    case Direction::BottomLeft:
      return glm::normalize(Vec2{-1, -1});
    // None and sums that are no corner, such as Left with Right (10), end here.
    default:
      throw ArgumentError(fmt::format("direction {} is out of range", int(direction)));
  }
}

bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, about 0.001 at 1000. The tiny floor lets
  // two zeros pass the strict comparison.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * Tiniest);
}

bool Approximately(const Rect& a, const Rect& b) {
  return Approximately(a.Min.x, b.Min.x) && Approximately(a.Min.y, b.Min.y) && Approximately(a.Size().x, b.Size().x) &&
         Approximately(a.Size().y, b.Size().y);
}

bool FullyContains(const Rect& outer, const Rect& inner) {
  return inner.Min.x >= outer.Min.x && inner.Min.y >= outer.Min.y && inner.Max.x <= outer.Max.x &&
         inner.Max.y <= outer.Max.y;
}

bool AlmostEqual(Vec3 a, Vec3 b, float precision) {
  // Each axis is tested alone, so points may lie further apart than `precision` along a diagonal.
  return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(precision)));
}

bool Collinear(Vec3 start, Vec3 end, Vec3 point, float distance) {
  const Vec3 line = start - point;
  const Vec3 way = start - end;
  // For start (0,0,0), end (10,0,0) and point (3,4,0) this is 30 / 5 = 6, so 4 of the length 10 is
  // lost. A point on `start` gives no direction, and the 0 avoids dividing by zero.
  const float projected = glm::dot(line, line) < Tiniest ? 0 : std::abs(glm::dot(way, line)) / glm::length(line);
  return std::abs(projected - glm::length(way)) <= distance;
}

bool OnLineInRange(Vec3 point, Vec3 start, Vec3 end, float distance) {
  if (glm::distance(start, point) <= distance || glm::distance(end, point) <= distance) return true;
  // Collinear also accepts points beyond the ends; the dot product is negative for those.
  return Collinear(start, end, point, distance) && glm::dot(point - start, end - point) >= 0;
}

bool EqualsRGBA(Color a, Color b) { return FormatColor(a) == FormatColor(b); }

}  // namespace Kelvane::Utilities
