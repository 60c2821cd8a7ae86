/*
 * Writes the painted cells of a grid's tile maps out as plain data and builds tile maps from such
 * data, with the tile's name as the link between the two. Awake fills the list of tile maps that
 * Export reads and Clear destroys, so it has to run before either. Clear also sets a flag, after
 * which Export returns empty data.
 */
#include "tools/level_editor/tilemap_editor.hpp"

#include <map>

#include "engine/base/log.hpp"
#include "engine/render/tilemap.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/looks/grid_layers.hpp"

namespace Kelvane::Tools {

void TilePosition::Describe(Type<TilePosition>& type) {
  type.Field("x", &TilePosition::x);
  type.Field("y", &TilePosition::y);
  type.Field("z", &TilePosition::z);
}

void SerializedTile::Describe(Type<SerializedTile>& type) {
  type.Field("Name", &SerializedTile::Name);
  type.Field("Position", &SerializedTile::Position);
}

void SerializedTilemap::Describe(Type<SerializedTilemap>& type) {
  type.Field("Name", &SerializedTilemap::Name);
  type.Field("Tiles", &SerializedTilemap::Tiles);
}

void GridData::Describe(Type<GridData>& type) { type.Field("GridLayers", &GridData::GridLayers); }

void TilemapEditor::Describe(Type<TilemapEditor>& type) {
  type.Bases<Component>();
  type.Field("maxX", &TilemapEditor::maxX);
  type.Field("maxY", &TilemapEditor::maxY);
  type.Field("grid", &TilemapEditor::grid);
  type.Field("tilemapExample", &TilemapEditor::tilemapExample);
}

void TilemapEditor::Awake() {
  // Children without a Tilemap are passed over. The order of the children becomes the order of the
  // layers in an export.
  for (const auto& child : grid->Children()) {
    if (auto* tilemap = child->GetComponent<Tilemap>()) tilemaps.emplace_back(tilemap);
  }
}

GridData TilemapEditor::Export() const {
  GridData data;
  if (cleared) return data;
  for (const Ref<Tilemap>& tilemap : tilemaps) {
    if (!tilemap) continue;
    const std::string& name = tilemap->GetNode().Name();
    Log::Info(fmt::format("Tilemap: {}", name));
    SerializedTilemap& layer = data.GridLayers.emplace_back(SerializedTilemap{.Name = name});
    // The upper bounds are left out: with maxX = 20, x runs from -20 to 19. Cells painted beyond
    // the bounds are not exported.
    for (int x = -maxX; x < maxX; ++x) {
      for (int y = -maxY; y < maxY; ++y) {
        const Tile* tile = tilemap->GetTile({x, y});
        if (!tile) continue;
        Log::Info(fmt::format("Sprite on pos: ({}, {}, 0), {}", x, y, tile->Name));
        layer.Tiles.push_back({.Name = tile->Name, .Position = {.x = x, .y = y}});
      }
    }
  }
  return data;
}

void TilemapEditor::Import(const GridData& data) {
  // Each name is looked up once; one that no brush has stays no tile.
  std::map<std::string, std::shared_ptr<const Tile>, std::less<>> tiles;
  // try_emplace stores a null tile before the lookup, so a name that is not found is remembered as
  // well and not searched for again.
  const auto tileNamed = [&](const std::string& name) {
    auto [entry, isNew] = tiles.try_emplace(name);
    if (!isNew || !_brushes || !_brushes->Setup) return entry->second;
    if (const auto id = _brushes->Setup->FindTile(name); id != Zovavod::GridLayerBrushId::Unknown)
      entry->second = _brushes->Setup->FindTile(id);
    return entry->second;
  };
  for (const SerializedTilemap& layer : data.GridLayers) {
    Node& node = Instantiate(*tilemapExample, *grid);
    // Clears whatever offset and rotation the template brings, so that the new map sits at the
    // grid's own origin.
    node.SetLocalPosition(Vec3{0});
    node.SetLocalRotation(Quat{1, 0, 0, 0});
    node.SetName(layer.Name);
    auto& tilemap = node.RequireComponent<Tilemap>();
    for (const SerializedTile& tile : layer.Tiles)
      tilemap.SetTile({tile.Position.x, tile.Position.y}, tileNamed(tile.Name));
  }
}

void TilemapEditor::Clear() {
  if (cleared) return;
  for (const Ref<Tilemap>& tilemap : tilemaps) {
    // A reference that is already empty is skipped.
    if (tilemap) tilemap->GetNode().Destroy();
  }
  tilemaps.clear();
  cleared = true;
}

}  // namespace Kelvane::Tools
