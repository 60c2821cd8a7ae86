/*
 * Applies a brush or eraser to a tile map, at once for single cells and as a preview for
 * rectangles. Each preview saves the tiles it covers in `_covered`; a commit moves them to
 * `_lastCommitted` for one undo, and a cancel puts them back.
 */
#include "tools/level_editor/brush_drawer.hpp"

#include <algorithm>

#include "engine/render/tilemap.hpp"
#include "game/data/levels/level_info.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

void DescribeEnum(Enum<BrushMode>& values) {
  values.Add(BrushMode::Default, "Default").Add(BrushMode::Eraser, "Eraser");
}

BrushDrawer::BrushDrawer(const GridLayerBrushSetup& brush, Tilemap& tilemap, const LevelInfo& level)
    : _brush(brush), _tilemap(tilemap), _level(level) {}

void BrushDrawer::DrawMainMode(Vector2i cell) {
  if (!_level.Bounds().Contains(cell) || cell == _previousPreviewPosition) return;
  if (_mode == BrushMode::Eraser) {
    _tilemap.SetTile({cell.X, cell.Y}, nullptr);
    _drawnPositions.erase(cell);
  } else {
    _tilemap.SetTile({cell.X, cell.Y}, Tile());
    _drawnPositions.insert(cell);
  }
  _previousPreviewPosition = cell;
}

void BrushDrawer::DrawFillMode(Vector2i from, Vector2i to) {
  const CellBounds bounds = _level.Bounds();
  // Returns before the cancel, so a drag that leaves the level keeps its last rectangle in view.
  if (!bounds.Contains(from) || !bounds.Contains(to)) return;
  // The old preview goes first; otherwise its own tiles would be saved as the ones to give back.
  DrawFillModeCancel();
  const Vector2i min{std::min(from.X, to.X), std::min(from.Y, to.Y)};
  const Vector2i max{std::max(from.X, to.X), std::max(from.Y, to.Y)};
  const bool fill = _brush.BatchDrawmode == BatchDrawmode::Fill;
  for (int x = min.X; x < max.X; ++x) {
    for (int y = min.Y; y < max.Y; ++y) {
      // Without fill only the outline is drawn: from (0, 0) to (4, 4), 12 of the 16 cells.
      if (!fill && x != min.X && x != max.X - 1 && y != min.Y && y != max.Y - 1) continue;
      _covered.emplace(Vector2i{x, y}, _tilemap.GetSharedTile({x, y}));
      _tilemap.SetTile({x, y}, _mode == BrushMode::Eraser ? nullptr : Tile());
    }
  }
}

void BrushDrawer::DrawFillModeCommit() {
  if (_covered.empty()) return;
  for (const auto& [cell, before] : _covered) {
    if (_mode == BrushMode::Eraser) {
      _drawnPositions.erase(cell);
    } else {
      _drawnPositions.insert(cell);
    }
  }
  // Replaces the previous undo step, and empties `_covered` so that a later cancel leaves the kept
  // tiles alone.
  _lastCommitted = std::exchange(_covered, {});
}

bool BrushDrawer::UndoFill() {
  if (_lastCommitted.empty()) return false;
  // The preview may lie over the kept rectangle, so it is lifted first.
  DrawFillModeCancel();
  for (const auto& [cell, before] : _lastCommitted) _tilemap.SetTile({cell.X, cell.Y}, before);
  _lastCommitted.clear();
  return true;
}

void BrushDrawer::DrawFillModeCancel() {
  for (const auto& [cell, before] : _covered) _tilemap.SetTile({cell.X, cell.Y}, before);
  _covered.clear();
}

}  // namespace Kelvane::Tools
