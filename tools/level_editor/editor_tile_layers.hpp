#pragma once

#include <map>
#include <vector>

#include "game/core_game/looks/grid_layers.hpp"

namespace Kelvane::Tools {

/// The field's tile maps in the editor, by brush layer. Several layers may share one tile map: electric fences and
/// puddles lie on the fence's.
class EditorTileLayers {
 public:
  explicit EditorTileLayers(std::map<Zovavod::BrushLayer, Tilemap*> tilemaps);

  /// Null for a layer that has none.
  Tilemap* TilemapOf(Zovavod::BrushLayer layer) const;
  /// Each tile map once, in the order of its first layer.
  const std::vector<Tilemap*>& Tilemaps() const { return _distinct; }
  /// The layer of the level document that a tile map holds: that of the first brush layer on it.
  Zovavod::GridLayerType LayerTypeOf(const Tilemap& tilemap) const;

 private:
  std::map<Zovavod::BrushLayer, Tilemap*> _tilemaps;
  std::vector<Tilemap*> _distinct;
};

}  // namespace Kelvane::Tools
