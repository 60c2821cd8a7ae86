/*
 * Converts directions to and from unit vectors on the ground plane and to angles about the
 * vertical axis. The enum's numbers run clockwise from Left, and both the vector table and the
 * angle formula depend on that order.
 */
#include "game/data/levels/direction.hpp"

#include <array>

#include "engine/base/errors.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/data/levels/grid.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<Direction>& values) {
  values.Add(Direction::Left, "Left");
  values.Add(Direction::Up, "Up");
  values.Add(Direction::Right, "Right");
  values.Add(Direction::Down, "Down");
}

Vec3 ToVector3(Direction direction) {
  static constexpr std::array Vectors{Vec3{-1, 0, 0}, Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{0, 0, -1}};
  return Vectors.at(static_cast<size_t>(direction));
}

std::optional<Direction> FindDirection(Vec3 vector) {
  for (const auto direction : {Direction::Left, Direction::Up, Direction::Right, Direction::Down}) {
    if (IsSamePoint(vector, ToVector3(direction))) return direction;
  }
  return std::nullopt;
}

Direction ToDirection(Vec3 vector) {
  if (const auto direction = FindDirection(vector)) return *direction;
  throw ArgumentError("Direction not found");
}

Vec3 DirectionToEulerAngles(Direction direction) {
  // Down needs no turn, because figures look along -Z: (3 + 1) % 4 = 0. Left gives 90 degrees, Up
  // 180 and Right 270.
  const int quarterTurns = (static_cast<int>(direction) + 1) % 4;
  return {0, 90.f * static_cast<float>(quarterTurns), 0};
}

Vec3 Filter(Vec3 vector, Direction moveDirection) {
  // For example, (1, 0, -1) becomes (1, 0, 0) when moving Up and (0, 0, -1) when moving Right.
  if (!IsSamePoint(glm::abs(vector), {1, 0, 1})) return vector;
  return IsVertical(moveDirection) ? Vec3{vector.x, 0, 0} : Vec3{0, 0, vector.z};
}

}  // namespace Kelvane::Zovavod
