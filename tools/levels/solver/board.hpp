#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/data/levels/level_info.hpp"

namespace Kelvane::Tools {

/// A board cell is an IVec2 indexed by these axes, counted from the paddock's first cell: Up, then Left.
inline constexpr int VerticalAxis = 0;
inline constexpr int HorizontalAxis = 1;

/// A rectangle of board cells.
struct Block {
  IVec2 Min{0};
  IVec2 Size{0};

  IVec2 Max() const { return Min + Size; }
  bool Overlaps(const Block& other) const {
    return glm::all(glm::lessThan(Min, other.Max())) && glm::all(glm::lessThan(other.Min, Max()));
  }
  bool Contains(const Block& other) const {
    return glm::all(glm::lessThanEqual(Min, other.Min)) && glm::all(glm::lessThanEqual(other.Max(), Max()));
  }
  /// Row by row.
  auto Cells() const {
    const auto cellAt = [*this](int index) { return Min + IVec2{index / Size.y, index % Size.y}; };
    return std::views::iota(0, Size.x * Size.y) | std::views::transform(cellAt);
  }
  friend bool operator==(const Block&, const Block&) = default;
};

/// A value for every cell of a board.
template <class T>
class CellMap {
 public:
  CellMap() = default;
  CellMap(IVec2 size, T value) : _size(size), _values(static_cast<size_t>(size.x * size.y), value) {}

  IVec2 Size() const { return _size; }
  T& operator[](IVec2 cell) { return _values[cell.x * _size.y + cell.y]; }
  T operator[](IVec2 cell) const { return _values[cell.x * _size.y + cell.y]; }
  void Fill(const Block& block, T value) {
    for (const IVec2 cell : block.Cells()) (*this)[cell] = value;
  }
  bool IsAll(const Block& block, T value) const {
    return std::ranges::all_of(block.Cells(), [&](IVec2 cell) { return (*this)[cell] == value; });
  }

 private:
  IVec2 _size{0};
  std::vector<T> _values;
};

/// An animal or a cart.
struct Piece {
  static constexpr int Width = 2;
  static constexpr int CartKind = -1;

  Block Place;
  int Axis = VerticalAxis;
  /// Animals of one kind pair up. Kinds are numbered from 0.
  int Kind = 0;

  int Length() const { return Place.Size[Axis]; }
  bool IsCart() const { return Kind == CartKind; }
};

/// A level as a puzzle: whole cells, no time. The wolf is no part of it, since waiting gets any animal past him.
struct Board {
  static constexpr int MaxPieces = 96;

  /// The paddock with its fence. Each cell holds its obstacle, `AI` in a farmer's lane, or `None`.
  CellMap<Zovavod::PropType> Terrain;
  std::vector<Piece> Pieces;
  /// The kinds that wait in the stack, a bit each.
  uint64_t HeldKinds = 0;
  int HeldCarts = 0;
  /// One more unmatched entry than this loses.
  int MaxHeld = 4;

  /// The cells that a block can cover by moving along an axis, if only obstacles are in its way.
  Block Reach(const Block& block, int axis) const;
  /// Whether no obstacle is between a block and the road, towards lower (-1) or higher (+1) cells.
  bool HasWayOut(const Block& block, int axis, int sign) const;
};

int AxisOf(Zovavod::Direction direction);
Zovavod::Direction DirectionOf(int axis, int sign);
Block BlockOf(const Zovavod::Prop& prop, const Zovavod::LevelInfo& level);

/// The board of a level that passes the layout checks. Piece i is `pieces[i]`; `held` is the stack.
Board MakeBoard(const Zovavod::LevelInfo& level, std::span<const Zovavod::Prop> pieces,
                std::span<const Zovavod::Prop> held);
/// The board at the start of a level.
Board MakeBoard(const Zovavod::LevelInfo& level);

}  // namespace Kelvane::Tools
