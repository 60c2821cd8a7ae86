#pragma once

#include <optional>

#include "engine/base/math.hpp"
#include "engine/describe/type_fwd.hpp"

namespace Kelvane::Zovavod {

/// A facing on the field: Up is world +Z, Right is world +X. Level documents store the numbers.
enum class Direction { Left = 0, Up = 1, Right = 2, Down = 3 };
void DescribeEnum(Enum<Direction>& values);

Vec3 ToVector3(Direction direction);
/// The direction whose unit vector this is, if any.
std::optional<Direction> FindDirection(Vec3 vector);
/// As FindDirection, but a vector that is no direction is an error.
Direction ToDirection(Vec3 vector);
/// The angles of a figure that faces this way. Figures look along their own -Z.
Vec3 DirectionToEulerAngles(Direction direction);

constexpr bool IsVertical(Direction direction) { return direction == Direction::Up || direction == Direction::Down; }
constexpr bool IsParallel(Direction a, Direction b) { return IsVertical(a) == IsVertical(b); }
constexpr Direction GetOpposite(Direction direction) {
  return static_cast<Direction>((static_cast<int>(direction) + 2) % 4);
}
/// The one direction that stands for each axis: Right or Down.
constexpr Direction ToSimplifyRotation(Direction direction) {
  return IsVertical(direction) ? Direction::Down : Direction::Right;
}
/// Of a diagonal step, the part that lies across `moveDirection`; any other vector is returned as it is.
Vec3 Filter(Vec3 vector, Direction moveDirection);

}  // namespace Kelvane::Zovavod
