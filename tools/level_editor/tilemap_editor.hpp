#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace Kelvane {
class Tilemap;
struct Tile;
}  // namespace Kelvane

namespace Kelvane::Zovavod {
class GridBrushProvider;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

/// A cell of a tile file: (x, y, 0).
struct TilePosition {
  static void Describe(Type<TilePosition>& type);

  int x = 0;
  int y = 0;
  int z = 0;
};

/// One painted cell, by the name of its tile.
struct SerializedTile {
  static void Describe(Type<SerializedTile>& type);

  std::string Name;
  TilePosition Position;
};

/// The painted cells of one tile map, by its node's name.
struct SerializedTilemap {
  static void Describe(Type<SerializedTilemap>& type);

  std::string Name;
  std::vector<SerializedTile> Tiles;
};

/// A tile file: the raw tiles of a grid's tile maps, apart from any level document.
struct GridData {
  static void Describe(Type<GridData>& type);

  std::vector<SerializedTilemap> GridLayers;
};

/// Saves the raw tiles of the grid's tile maps by tile name, and rebuilds tile maps from such a file with the tiles of
/// the mode's brushes.
class TilemapEditor final : public Component {
 public:
  static void Describe(Type<TilemapEditor>& type);
  void Construct(Zovavod::GridBrushProvider& brushes) { _brushes = &brushes; }

  /// The cells from (-maxX, -maxY) up to, but not including, (maxX, maxY) of every tile map, or nothing when they
  /// have been cleared.
  GridData Export() const;
  /// A new tile map under the grid for each one of the file. A tile that no brush of the mode has leaves its cell
  /// empty.
  void Import(const GridData& data);
  /// Destroys the tile maps that it exports.
  void Clear();

 protected:
  void Awake() override;

 private:
  int maxX = 20;
  int maxY = 30;
  Ref<Node> grid;
  /// Null after `Clear`.
  std::vector<Ref<Tilemap>> tilemaps;
  bool cleared = false;
  Asset<Template> tilemapExample;
  Zovavod::GridBrushProvider* _brushes = nullptr;
};

}  // namespace Kelvane::Tools
