/*
 * Converts between world points and grid cells, and turns rectangles of cells by a quarter.
 * WorldToCell and CellToWorld must keep the same axis rule, since Step and the centre functions
 * build on them.
 */
#include "game/data/levels/grid.hpp"

#include <cmath>

#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

void Vector2i::Describe(Type<Vector2i>& type) {
  type.Field("X", &Vector2i::X);
  type.Field("Y", &Vector2i::Y);
}

bool IsSamePoint(Vec3 a, Vec3 b) {
  constexpr float Tolerance = 1e-5f;
  return glm::distance(a, b) < Tolerance;
}

namespace Grid {

Vector2i WorldToCell(Vec3 point) {
  // A point that rounding left at 1.999 cells becomes 2.009 and floors to 2 instead of 1.
  constexpr float Snap = 0.01f;
  const auto cell = [](float distance) { return static_cast<int>(std::floor(distance / CellSize + Snap)); };
  return {cell(point.z), cell(-point.x)};
}

Vec3 CellToWorld(Vector2i cell) { return Vec3(-cell.Y, 0, cell.X) * CellSize; }

Vec3 GetCellCenterWorld(Vector2i cell) { return GetCenterWorld({cell, cell + Vector2i{1, 1}}); }

// Halving comes after the change to world units, so a side of 3 cells keeps the half cell that
// integers would drop.
Vec3 GetCenterWorld(const CellBounds& cells) { return CellToWorld(cells.Min + cells.Max) * 0.5f; }

Vector2i Step(Direction direction) { return WorldToCell(ToVector3(direction) * CellSize); }

int CellsBetween(Vec3 from, Vec3 to) { return static_cast<int>(std::nearbyint(glm::distance(from, to) / CellSize)); }

CellBounds TurnCells(const CellBounds& cells, const CellBounds& from, const CellBounds& to, bool clockwise) {
  // With both rectangles at the origin, cell {0, 0} of a 2 by 3 one goes clockwise to {0, 1}: its
  // new Y is 2 - 1.
  if (clockwise) {
    return {to.Min + Vector2i{cells.Min.Y - from.Min.Y, from.Max.X - cells.Max.X},
            to.Min + Vector2i{cells.Max.Y - from.Min.Y, from.Max.X - cells.Min.X}};
  }
  return {to.Min + Vector2i{from.Max.Y - cells.Max.Y, cells.Min.X - from.Min.X},
          to.Min + Vector2i{from.Max.Y - cells.Min.Y, cells.Max.X - from.Min.X}};
}

}  // namespace Grid
}  // namespace Kelvane::Zovavod
