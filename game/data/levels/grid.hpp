#pragma once

#include <compare>

#include "engine/base/math.hpp"
#include "game/data/levels/direction.hpp"

namespace Kelvane::Zovavod {

/// A cell of the field, or the grid point at its origin corner. +X is Up (world +Z) and +Y is Left (world -X).
/// A level's size is kept in one too, as its width (X) and height (Y).
struct Vector2i {
  static void Describe(Type<Vector2i>& type);

  int X = 0;
  int Y = 0;

  friend constexpr Vector2i operator+(Vector2i a, Vector2i b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr Vector2i operator-(Vector2i a, Vector2i b) { return {a.X - b.X, a.Y - b.Y}; }
  friend constexpr Vector2i operator*(Vector2i a, int factor) { return {a.X * factor, a.Y * factor}; }
  friend auto operator<=>(const Vector2i&, const Vector2i&) = default;
};

/// A rectangle of cells from `Min` up to, but not including, `Max`.
struct CellBounds {
  Vector2i Min;
  Vector2i Max;

  constexpr Vector2i Size() const { return Max - Min; }
  constexpr CellBounds Expanded(int cells) const {
    return {Min - Vector2i{cells, cells}, Max + Vector2i{cells, cells}};
  }
  constexpr bool Contains(Vector2i cell) const {
    return cell.X >= Min.X && cell.X < Max.X && cell.Y >= Min.Y && cell.Y < Max.Y;
  }
  constexpr bool Contains(const CellBounds& other) const {
    return Contains(other.Min) && Contains(other.Max - Vector2i{1, 1});
  }
  constexpr bool Overlaps(const CellBounds& other) const {
    return Min.X < other.Max.X && other.Min.X < Max.X && Min.Y < other.Max.Y && other.Min.Y < Max.Y;
  }
  friend bool operator==(const CellBounds&, const CellBounds&) = default;
};

/// An axis-aligned box in the world.
struct Bounds {
  Vec3 Center{0};
  Vec3 Size{0};

  /// Boxes that only touch intersect too.
  bool Intersect(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(Center - other.Center), (Size + other.Size) * 0.5f));
  }
};

/// Whether two world points are the same, but for rounding.
bool IsSamePoint(Vec3 a, Vec3 b);

/// Where cells lie in the world. Every level document bakes this in.
namespace Grid {

inline constexpr float CellSize = 0.5656854f;

/// The cell that holds a point. A point on a grid line, give or take rounding, belongs to the cell that starts there.
Vector2i WorldToCell(Vec3 point);
/// The origin corner of a cell.
Vec3 CellToWorld(Vector2i cell);
Vec3 GetCellCenterWorld(Vector2i cell);
Vec3 GetCenterWorld(const CellBounds& cells);
/// The neighbouring cell's offset.
Vector2i Step(Direction direction);
/// The distance between two points, in whole cells.
int CellsBetween(Vec3 from, Vec3 to);
/// Where cells of the rectangle `from` go in a quarter turn of it, clockwise when `clockwise`, that lays it on `to`,
/// a rectangle of its size turned. Each cell keeps its distances to the sides, so a level turned about its middle keeps
/// its paddock in the middle whatever the parity of its sides.
CellBounds TurnCells(const CellBounds& cells, const CellBounds& from, const CellBounds& to, bool clockwise);

}  // namespace Grid
}  // namespace Kelvane::Zovavod
