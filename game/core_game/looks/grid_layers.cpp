/*
 * Lays a level's cells, grouped by brush id, onto a node's Tilemap and describes the brush data
 * field by field. The brush map is keyed by BrushLayer, yet its lookups go by Id, tile name or
 * tile object, so they walk the map in layer order and the first match wins. The view's Setup
 * joins the two: it asks the source for one tile per brush and writes it to the cells.
 */
#include "game/core_game/looks/grid_layers.hpp"

#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<BrushLayer>& values) {
  using enum BrushLayer;
  // The values are not contiguous: 2 has no name between PaddockGround, 1, and ElectricFence, 3.
  values.Add(None, "None").Add(Fence, "Fence").Add(PaddockGround, "PaddockGround");
  values.Add(ElectricFence, "ElectricFence").Add(Puddle, "Puddle");
}

void DescribeEnum(Enum<BatchDrawmode>& values) {
  values.Add(BatchDrawmode::Borders, "Borders").Add(BatchDrawmode::Fill, "Fill");
}

void GridLayerBrushSetup::Describe(Type<GridLayerBrushSetup>& type) {
  type.Field("Id", &GridLayerBrushSetup::Id);
  type.Field("BatchDrawmode", &GridLayerBrushSetup::BatchDrawmode);
  type.Field("Tile", &GridLayerBrushSetup::Tile);
  type.Field("SchematicTile", &GridLayerBrushSetup::SchematicTile);
}

void GridLayerBrushSourceSetup::Describe(Type<GridLayerBrushSourceSetup>& type) {
  type.Field("BrushSetups", &GridLayerBrushSourceSetup::BrushSetups);
}

std::shared_ptr<const Tile> GridLayerBrushSourceSetup::FindTile(GridLayerBrushId id) const {
  for (const auto& [layer, brush] : BrushSetups) {
    if (brush.Id == id) return brush.Tile;
  }
  return nullptr;
}

GridLayerBrushId GridLayerBrushSourceSetup::FindTile(std::string_view tileName) const {
  for (const auto& [layer, brush] : BrushSetups) {
    // A brush may have no tile, so the pointer is tested before the name is read.
    if (brush.Tile && brush.Tile->Name == tileName) return brush.Id;
  }
  return GridLayerBrushId::Unknown;
}

// Compares addresses, so a copy of a brush's tile gives Unknown even when its name is equal.
GridLayerBrushId GridLayerBrushSourceSetup::LookupByTile(const Tile& tile) const {
  for (const auto& [layer, brush] : BrushSetups) {
    if (brush.Tile.get() == &tile) return brush.Id;
  }
  return GridLayerBrushId::Unknown;
}

void GameGridLayerData::Describe(Type<GameGridLayerData>& type) {
  type.Bases<Component>();
  type.Field("LayerType", &GameGridLayerData::LayerType);
}

void GameGridLayerView::Setup(const TilemapTileData& tileData, const GridLayerBrushSourceSetup& source) {
  Tilemap& tilemap = GetTilemap();
  // Cells that the new data does not mention would otherwise keep their tiles from an earlier
  // call.
  tilemap.ClearAllTiles();
  for (const auto& [brush, cells] : tileData) {
    const auto tile = source.FindTile(brush);
    for (const Vector2i cell : cells) tilemap.SetTile({cell.X, cell.Y}, tile);
  }
}

Tilemap& GameGridLayerView::GetTilemap() const { return GetNode().RequireComponent<Tilemap>(); }

}  // namespace Kelvane::Zovavod
