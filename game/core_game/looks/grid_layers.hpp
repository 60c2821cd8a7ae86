#pragma once

#include <map>

#include "engine/describe/injection.hpp"
#include "engine/render/tilemap.hpp"
#include "game/data/levels/level_info.hpp"

namespace Kelvane::Zovavod {

inline constexpr FixedText FenceLayerId = "Fence";
inline constexpr FixedText PaddockLayerId = "Paddock";

enum class BrushLayer { None = -1, Fence = 0, PaddockGround = 1, ElectricFence = 3, Puddle = 4 };
void DescribeEnum(Enum<BrushLayer>& values);

/// How the level editor fills a dragged rectangle with a brush.
enum class BatchDrawmode { Borders = 0, Fill = 1 };
void DescribeEnum(Enum<BatchDrawmode>& values);

/// The level editor can show a brush as a plain sketch.
enum class ViewState { Original = 0, Schematic = 1 };

struct GridLayerBrushSetup {
  static void Describe(Type<GridLayerBrushSetup>& type);

  const std::shared_ptr<Kelvane::Tile>& GetBrushTile(ViewState state = ViewState::Original) const {
    return state == ViewState::Original ? Tile : SchematicTile;
  }

  GridLayerBrushId Id = GridLayerBrushId::Unknown;
  Zovavod::BatchDrawmode BatchDrawmode = BatchDrawmode::Borders;
  std::shared_ptr<Kelvane::Tile> Tile;
  std::shared_ptr<Kelvane::Tile> SchematicTile;
};

/// The tiles that paint the grid in one mode of the game.
struct GridLayerBrushSourceSetup {
  static void Describe(Type<GridLayerBrushSourceSetup>& type);

  const GridLayerBrushSetup& GetGridLayerBrush(BrushLayer layer) const { return BrushSetups.at(layer); }
  /// Null for a brush without a set-up.
  std::shared_ptr<const Tile> FindTile(GridLayerBrushId id) const;
  /// Unknown for a tile of no brush.
  GridLayerBrushId FindTile(std::string_view tileName) const;
  GridLayerBrushId LookupByTile(const Tile& tile) const;

  std::map<BrushLayer, GridLayerBrushSetup> BrushSetups;
};

/// Holds the brushes of the mode that is being played, from the moment its look has loaded.
class GridBrushProvider {
 public:
  std::shared_ptr<const GridLayerBrushSourceSetup> Setup;
};

/// Says which layer of a level document its node's tile map is.
class GameGridLayerData final : public Component {
 public:
  static void Describe(Type<GameGridLayerData>& type);

  GridLayerType LayerType = GridLayerType::Undefined;
};

/// One layer of a level's tiles.
class GameGridLayerView final : public Component {
 public:
  /// Cells of a brush that has no set-up stay empty.
  void Setup(const TilemapTileData& tileData, const GridLayerBrushSourceSetup& source);
  Tilemap& GetTilemap() const;
};

}  // namespace Kelvane::Zovavod
