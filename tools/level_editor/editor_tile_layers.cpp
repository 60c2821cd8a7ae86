/*
 * Answers from one map, given at construction, which tile map a brush layer paints on and, the
 * other way round, which document layer a tile map holds.
 */
#include "tools/level_editor/editor_tile_layers.hpp"

#include <algorithm>

namespace Kelvane::Tools {

using namespace Zovavod;

EditorTileLayers::EditorTileLayers(std::map<BrushLayer, Tilemap*> tilemaps) : _tilemaps(std::move(tilemaps)) {
  for (const auto& [layer, tilemap] : _tilemaps) {
    if (tilemap && std::ranges::find(_distinct, tilemap) == _distinct.end()) _distinct.push_back(tilemap);
  }
}

Tilemap* EditorTileLayers::TilemapOf(BrushLayer layer) const {
  const auto found = _tilemaps.find(layer);
  return found == _tilemaps.end() ? nullptr : found->second;
}

GridLayerType EditorTileLayers::LayerTypeOf(const Tilemap& tilemap) const {
  // The map runs in ascending order of BrushLayer, so the lowest layer on a shared tile map
  // decides.
  for (const auto& [layer, candidate] : _tilemaps) {
    if (candidate == &tilemap) return static_cast<GridLayerType>(layer);
  }
  return GridLayerType::Undefined;
}

}  // namespace Kelvane::Tools
