/*
 * Turns a level into the cell grid and piece list that the solver plays on. Level positions are
 * shifted so that the paddock's first cell becomes {0, 0}; the grid has no room for cells beyond
 * the paddock. MakeBoard fills the terrain in layers, because Reach, which also lays the farmers'
 * lanes, reads what earlier layers wrote.
 */
#include "tools/levels/solver/board.hpp"

#include "engine/base/errors.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

IVec2 ToBoardCell(Vector2i cell) { return {cell.X, cell.Y}; }

// Animals get one number per pair of variant and skin. If Skin_6 is 6, variant 2 with skin 3
// becomes 2 * 7 + 3 = 17. The number must stay below 64, as it picks a bit in HeldKinds.
int KindOf(const Prop& prop) {
  constexpr int SkinCount = static_cast<int>(SkinName::Skin_6) + 1;
  if (prop.PropType == PropType::Cart) return Piece::CartKind;
  return prop.VariantType * SkinCount + static_cast<int>(prop.SkinName);
}

/// The strip of cells just beyond one end of a block.
Block Beyond(Block block, int axis, int sign) {
  // Min has to change first, because Max() still needs the old Size. A block over cells 3 and 4
  // gives cell 5 for +1 and cell 2 for -1.
  block.Min[axis] = sign > 0 ? block.Max()[axis] : block.Min[axis] - 1;
  block.Size[axis] = 1;
  return block;
}

}  // namespace

Block Board::Reach(const Block& block, int axis) const {
  const Block paddock{{0, 0}, Terrain.Size()};
  const auto isOpen = [&](const Block& strip) {
    // The bounds test guards the Terrain lookup and also ends the growth at the paddock's edge.
    return paddock.Contains(strip) &&
           std::ranges::none_of(strip.Cells(), [&](IVec2 cell) { return IsObstacle(Terrain[cell]); });
  };
  Block reach = block;
  while (isOpen(Beyond(reach, axis, 1))) ++reach.Size[axis];
  while (isOpen(Beyond(reach, axis, -1))) {
    --reach.Min[axis];
    ++reach.Size[axis];
  }
  return reach;
}

bool Board::HasWayOut(const Block& block, int axis, int sign) const {
  const Block reach = Reach(block, axis);
  return sign > 0 ? reach.Max()[axis] == Terrain.Size()[axis] : reach.Min[axis] == 0;
}

int AxisOf(Direction direction) { return IsVertical(direction) ? VerticalAxis : HorizontalAxis; }

Direction DirectionOf(int axis, int sign) {
  const Direction positive = axis == VerticalAxis ? Direction::Up : Direction::Left;
  return sign > 0 ? positive : GetOpposite(positive);
}

Block BlockOf(const Prop& prop, const LevelInfo& level) {
  const CellBounds cells = prop.Cells();
  return {ToBoardCell(cells.Min - level.PaddockBounds().Min), ToBoardCell(cells.Size())};
}

Board MakeBoard(const LevelInfo& level, std::span<const Prop> pieces, std::span<const Prop> held) {
  if (pieces.size() > Board::MaxPieces) throw ArgumentError("The level has too many animals and carts to solve");

  const CellBounds paddock = level.PaddockBounds();
  Board board{.Terrain{ToBoardCell(paddock.Size()), PropType::None}};
  for (const auto& [brush, obstacle] : ObstacleBrushes) {
    for (const Vector2i cell : level.Cells(GridLayerType::Fence, brush)) {
      if (paddock.Contains(cell)) board.Terrain[ToBoardCell(cell - paddock.Min)] = obstacle;
    }
  }
  for (const Prop& element : level.AllLevelElements) {
    if (element.PropType == PropType::Barrier) board.Terrain.Fill(BlockOf(element, level), PropType::Barrier);
  }
  // Lanes wait until the barriers are in place; a lane laid earlier would run through barriers
  // still to come.
  for (const Prop& element : level.AllLevelElements) {
    if (element.PropType != PropType::AI) continue;
    board.Terrain.Fill(board.Reach(BlockOf(element, level), AxisOf(element.Direction)), PropType::AI);
  }

  for (const Prop& piece : pieces)
    board.Pieces.push_back({BlockOf(piece, level), AxisOf(piece.Direction), KindOf(piece)});
  for (const Prop& entry : held) {
    if (entry.PropType == PropType::Cart) {
      ++board.HeldCarts;
    } else {
      // Exclusive or makes a second entry of one kind clear the first, as a pair would.
      board.HeldKinds ^= uint64_t{1} << KindOf(entry);
    }
  }
  return board;
}

Board MakeBoard(const LevelInfo& level) {
  std::vector<Prop> pieces;
  std::ranges::copy_if(level.AllLevelElements, std::back_inserter(pieces), IsSwipeable, &Prop::PropType);
  return MakeBoard(level, pieces, {});
}

}  // namespace Kelvane::Tools
