#include "tools/level_editor/level_info_writer.hpp"

#include <algorithm>
#include <set>

#include "engine/describe/json.hpp"
#include "engine/render/tilemap.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/looks/grid_layers.hpp"
#include "game/data/levels/balance_config.hpp"
#include "tools/level_editor/editor_tile_layers.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

LevelInfoWriter::LevelInfoWriter(BalanceConfig& balance, GridBrushProvider& brushes, EditorTileLayers& layers)
    : _balance(balance), _brushes(brushes), _layers(layers) {}

int LevelInfoWriter::LevelCountableValue() const { return _info.LevelTags().AI ? _info.AiHits : _info.LevelTime; }

int LevelInfoWriter::TimerValue() const { return _info.GetLevelTime(_balance); }

void LevelInfoWriter::SetTimerValue(int seconds) {
  _info.LevelTime = seconds;
  _info.WithTimer = seconds > 0;
}

void LevelInfoWriter::SyncChangesToLevelInfo(std::span<const Prop> props) {
  _info.AllLevelElements.assign(props.begin(), props.end());
  GridTileData grid = GenerateGridTileData();
  _info.PaddockFullRect.reset();
  if (const auto ground = grid.find(GridLayerType::PaddockGround); ground != grid.end()) {
    if (const auto paddock = ground->second.find(GridLayerBrushId::Paddock); paddock != ground->second.end()) {
      _info.PaddockFullRect = TryFillPaddockRect(paddock->second);
      if (_info.PaddockFullRect) ground->second.clear();
    }
  }
  _info.GridData = std::move(grid);
}

GridTileData LevelInfoWriter::GenerateGridTileData() const {
  // The level lies along x by its height and along y by its width, round the middle of the tile maps. The window is
  // twice its size each way round its own middle, so that it holds the level and what was painted just outside it:
  // round the grid's origin instead, as one might, it would miss a small level that the grid's centre puts aside.
  const CellBounds level = _info.Bounds();
  const int marginX = (level.Max.X - level.Min.X + 1) / 2;
  const int marginY = (level.Max.Y - level.Min.Y + 1) / 2;
  GridTileData grid;
  if (!_brushes.Setup) return grid;
  for (Tilemap* tilemap : _layers.Tilemaps()) {
    if (!tilemap->GetNode().IsActive()) continue;
    TilemapTileData& layer = grid[_layers.LayerTypeOf(*tilemap)];
    for (int x = level.Min.X - marginX; x < level.Max.X + marginX; ++x) {
      for (int y = level.Min.Y - marginY; y < level.Max.Y + marginY; ++y) {
        const Tile* tile = tilemap->GetTile({x, y});
        if (!tile) continue;
        if (const GridLayerBrushId id = _brushes.Setup->LookupByTile(*tile); id != GridLayerBrushId::Unknown)
          layer[id].push_back({x, y});
      }
    }
  }
  return grid;
}

std::optional<PaddockRect> LevelInfoWriter::TryFillPaddockRect(std::span<const Vector2i> cells) {
  if (cells.empty()) return std::nullopt;
  const auto [minX, maxX] = std::ranges::minmax(cells, {}, &Vector2i::X);
  const auto [minY, maxY] = std::ranges::minmax(cells, {}, &Vector2i::Y);
  const std::set<Vector2i> painted(cells.begin(), cells.end());
  for (int x = minX.X; x <= maxX.X; ++x) {
    for (int y = minY.Y; y <= maxY.Y; ++y) {
      if (!painted.contains({x, y})) return std::nullopt;
    }
  }
  return PaddockRect{.UpLeftCorner = {minX.X, maxY.Y}, .LowRightCorner = {maxX.X, minY.Y}};
}

std::string LevelInfoWriter::GetLevelJson(std::span<const Prop> props) {
  SyncChangesToLevelInfo(props);
  return WriteJson(_info, JsonMode::Level);
}

}  // namespace Kelvane::Tools
