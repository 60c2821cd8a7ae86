#pragma once

#include <map>
#include <memory>
#include <set>

#include "game/core_game/looks/grid_layers.hpp"

namespace Kelvane::Zovavod {
struct LevelInfo;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

enum class BrushMode { Default = 0, Eraser = 1 };
void DescribeEnum(Enum<BrushMode>& values);

/// Paints one brush on one tile map: a cell at a time, or a rectangle that follows a drag until it is kept. Nothing
/// outside the level is touched, and a rectangle gives back each cell it leaves as it was before it came.
class BrushDrawer {
 public:
  static constexpr Zovavod::Vector2i InvalidPosition{-100, -100};

  BrushDrawer(const Zovavod::GridLayerBrushSetup& brush, Tilemap& tilemap, const Zovavod::LevelInfo& level);

  void SwitchMode(BrushMode mode) { _mode = mode; }
  BrushMode Mode() const { return _mode; }

  /// Paints or erases the cell, unless it was the last one handled.
  void DrawMainMode(Zovavod::Vector2i cell);
  /// Shows the rectangle from one corner up to, but not including, the row and column of the other: painted, or
  /// cleared by an eraser.
  void DrawFillMode(Zovavod::Vector2i from, Zovavod::Vector2i to);
  /// Keeps the rectangle that is shown.
  void DrawFillModeCommit();
  /// Takes the rectangle away, and gives its cells back as they were.
  void DrawFillModeCancel();
  /// Gives the cells of the last rectangle kept back as they were before it; false when there is none.
  bool UndoFill();

 private:
  std::shared_ptr<const Tile> Tile() const { return _brush.GetBrushTile(); }

  const Zovavod::GridLayerBrushSetup& _brush;
  Tilemap& _tilemap;
  const Zovavod::LevelInfo& _level;
  BrushMode _mode = BrushMode::Default;
  Zovavod::Vector2i _previousPreviewPosition = InvalidPosition;
  /// The cells under the rectangle, with what they held before it.
  std::map<Zovavod::Vector2i, std::shared_ptr<const Kelvane::Tile>> _covered;
  std::map<Zovavod::Vector2i, std::shared_ptr<const Kelvane::Tile>> _lastCommitted;
  std::set<Zovavod::Vector2i> _drawnPositions;
};

}  // namespace Kelvane::Tools
