#pragma once

#include "game/data/levels/direction.hpp"

namespace Kelvane::Zovavod {

constexpr bool IsOpposite(Direction direction, Direction other) { return other == GetOpposite(direction); }

/// A quarter turn of `rotation`: clockwise when `direction` is Right, and otherwise counter-clockwise.
constexpr Direction Rotate(Direction direction, Direction rotation) {
  return static_cast<Direction>((static_cast<int>(rotation) + (direction == Direction::Right ? 1 : 3)) % 4);
}

/// The direction of a unit vector, or `direction` for any other vector.
inline Direction ChangeTo(Direction direction, Vec3 newDirection) {
  return FindDirection(newDirection).value_or(direction);
}

/// Turns a direction about the Z axis, back by its angle to `to`. It stays as it is unless that gives a direction.
Direction RotateTo(Direction direction, Vec3 to);

}  // namespace Kelvane::Zovavod
