/*
 * Turns rows of characters into a level. `SketchLevel` scans the cells, puts ground features
 * straight into the grid and grows one box for each other character; `MakePiece` then turns each
 * box into a prop. In the grid X grows upwards and Y to the left, so cells count down from the
 * paddock's upper left corner.
 */
#include "tests/support/level_sketch.hpp"

namespace Kelvane::Zovavod {
namespace {

Prop MakePiece(char sign, const CellBounds& cells) {
  const auto [height, width] = cells.Size();
  const int length = std::max(height, width);
  // The size is always length by 2, whichever way the piece lies; the direction tells the rest. A
  // square box counts as Up.
  Prop piece{.Position = Grid::GetCenterWorld(cells),
             .Direction = width > height ? Direction::Right : Direction::Up,
             .SizeInt = ToElementSize({length, 2}),
             .PropType = PropType::Animal};
  if (sign == 'F') {
    piece.PropType = PropType::AI;
    piece.Direction = Direction::Left;
  } else if (std::isdigit(sign)) {
    piece.PropType = PropType::Cart;
    // A cart of length 3 gets variant 1, one of length 2 gets variant 2.
    piece.VariantType = 4 - length;
  } else {
    piece.VariantType = 2 * (length - 2);
    // Skins repeat after six letters: "a" gives 1, "f" gives 6, "g" gives 1 again and "l" gives 6.
    piece.SkinName = static_cast<SkinName>((std::tolower(sign) - 'a') % 6 + 1);
  }
  return piece;
}

}  // namespace

LevelInfo SketchLevel(const std::vector<std::string>& rows, bool withWolf) {
  static const std::map<char, GridLayerBrushId> Brushes{
      {'#', GridLayerBrushId::Fense}, {'!', GridLayerBrushId::ElectricFence}, {'~', GridLayerBrushId::Puddle}};
  const Vector2i size{static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
  LevelInfo level{.LevelSize = size + Vector2i{2, 2} * GameConstants::FenceOffset};
  const auto [min, max] = level.Bounds().Expanded(-GameConstants::FenceOffset);
  // Two inclusive corner cells, the lower left and the upper right as the player sees them.
  level.PaddockFullRect = {{min.X, max.Y - 1}, {max.X - 1, min.Y}};

  std::map<char, CellBounds> pieces;
  for (int row = 0; row < size.Y; ++row) {
    for (int column = 0; column < size.X; ++column) {
      // The first row sets the width: a shorter row throws here, and the excess of a longer one is
      // ignored.
      const char sign = rows[row].at(column);
      const Vector2i cell = max - Vector2i{row + 1, column + 1};
      if (Brushes.contains(sign)) {
        level.GridData[GridLayerType::Fence][Brushes.at(sign)].push_back(cell);
      } else if (sign != '.') {
        // The first cell fixes `Max` and each later one lowers `Min`, so a piece must be a filled
        // rectangle. Two rows of "aaa" from the corner (M, N) end as (M-2, N-3) to (M, N): height
        // 2, width 3.
        pieces.try_emplace(sign, CellBounds{cell, cell + Vector2i{1, 1}}).first->second.Min = cell;
      }
    }
  }
  for (const auto& [sign, cells] : pieces) level.AllLevelElements.push_back(MakePiece(sign, cells));
  if (withWolf) {
    level.AllLevelElements.push_back({.Position = Grid::GetCenterWorld({{max.X, 0}, {max.X + 2, 3}}),
                                      .SizeInt = ElementSize::ThreeOnTwo,
                                      .PropType = PropType::Bloodsucker});
  }
  level.AiHits = pieces.contains('F') ? 2 : 0;
  level.OnDeserialized();
  return level;
}

std::shared_ptr<Movable> MakeAnimal(int skin, ElementState state) {
  const auto animal = std::make_shared<Movable>(
      Prop{.SizeInt = ElementSize::TwoOnTwo, .PropType = PropType::Animal, .SkinName = static_cast<SkinName>(skin)});
  animal->ElementState.Set(state);
  return animal;
}

}  // namespace Kelvane::Zovavod
