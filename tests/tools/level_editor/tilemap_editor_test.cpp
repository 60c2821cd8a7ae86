/*
 * Tests an editor that turns the tile maps below a grid node into data and back. The fixture
 * builds the grid from JSON and then hands the editor its brushes, through which an import finds
 * the tile for a name. Export reads the cells of a fixed range, import adds new tile maps beside
 * the old ones, and clearing removes them. Changes to the children are checked after a frame has
 * run.
 */
#include "tools/level_editor/tilemap_editor.hpp"

#include "engine/describe/json.hpp"
#include "engine/render/tilemap.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/looks/grid_layers.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Tools {
namespace {

using namespace Zovavod;

/// A grid of a fence and a paddock tile map, with the brushes of a fence.
class TilemapEditorTest : public SceneTest {
 protected:
  TilemapEditorTest() {
    auto setup = std::make_shared<GridLayerBrushSourceSetup>();
    setup->BrushSetups[BrushLayer::Fence] = {.Id = GridLayerBrushId::Fense, .Tile = _fenceTile};
    _brushes.Setup = setup;
    _editor.Construct(_brushes);
  }

  Tilemap& TilemapNamed(std::string_view name) const { return _grid.Find(name)->RequireComponent<Tilemap>(); }

  bool Registered() {
    _world.Registry().Add<Tilemap, TilemapEditor>();
    _assets.Provide("test/tilemap.json", R"({ "name": "Made", "components": { "Tilemap": {} } })");
    return true;
  }

  std::shared_ptr<Tile> _fenceTile = std::make_shared<Tile>(Tile{.Name = "fence"});
  GridBrushProvider _brushes;
  // Members are initialised in the order they are declared. This one must stay above the grid,
  // whose JSON needs the component types and the example asset that the call provides.
  bool _registered = Registered();
  Node& _grid = Build(R"({
    "name": "Grid",
    "components": { "TilemapEditor": { "grid": "#", "tilemapExample": "test/tilemap" } },
    "children": [
      { "name": "Fence", "components": { "Tilemap": {} } },
      { "name": "Label" },
      { "name": "Paddock", "components": { "Tilemap": {} } }
    ]
  })");
  TilemapEditor& _editor = _grid.RequireComponent<TilemapEditor>();
};

TEST_F(TilemapEditorTest, ExportsTheCellsOfItsRangeByTileNameAndImportsThemIntoNewTilemaps) {
  Tilemap& fence = TilemapNamed("Fence");
  // The first two cells are opposite corners of the range. The other three lie one step outside
  // it, at x 20, y 30 and x -21.
  for (const IVec2 cell : {IVec2{-20, -30}, IVec2{19, 29}, IVec2{20, 0}, IVec2{0, 30}, IVec2{-21, 0}})
    fence.SetTile(cell, _fenceTile);
  TilemapNamed("Paddock").SetTile({1, 2}, std::make_shared<Tile>(Tile{.Name = "of no brush"}));

  // The trip through JSON shows that the text holds all that an import needs.
  const GridData data = FromJson<GridData>(WriteJson(_editor.Export()));
  ASSERT_EQ(data.GridLayers.size(), 2u);
  EXPECT_EQ(data.GridLayers[0].Name, "Fence");
  ASSERT_EQ(data.GridLayers[0].Tiles.size(), 2u) << "x runs from -20 to 19 and y from -30 to 29";
  EXPECT_EQ(data.GridLayers[0].Tiles[1].Name, "fence");
  EXPECT_EQ(data.GridLayers[0].Tiles[1].Position.x, 19);
  EXPECT_EQ(data.GridLayers[0].Tiles[1].Position.y, 29);
  EXPECT_EQ(data.GridLayers[1].Tiles.size(), 1u);

  _editor.Import(data);
  RunFrames(1);
  // The three children from before and two new ones, which come last and so have the indices 3 and
  // 4.
  EXPECT_EQ(_grid.Children().size(), 5u);
  const Node& made = *_grid.Children()[3];
  EXPECT_EQ(made.Name(), "Fence");
  EXPECT_EQ(made.GetComponent<Tilemap>()->GetTile({19, 29}), _fenceTile.get());
  EXPECT_EQ(_grid.Children()[4]->GetComponent<Tilemap>()->GetTile({1, 2}), nullptr)
      << "a tile that no brush has leaves its cell empty";
}

TEST_F(TilemapEditorTest, ClearDestroysItsTilemapsAndLeavesNothingToExport) {
  _editor.Clear();
  // The second call comes before a frame has run, so it meets tile maps that are already cleared.
  _editor.Clear();
  RunFrames(1);
  // The child without a tile map stays.
  EXPECT_EQ(_grid.Children().size(), 1u);
  EXPECT_TRUE(_editor.Export().GridLayers.empty());
}

}  // namespace
}  // namespace Kelvane::Tools
