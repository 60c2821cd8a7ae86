/*
 * Checks how painted tile maps become a level document, and how the brush that paints them
 * behaves. The fixture has a fence map and a paddock map in a bare scene, with the brushes, the
 * layers and the writer tied together over them. Tests paint cells by hand or through a
 * BrushDrawer, then read the maps or let the writer gather them into its LevelInfo. The writer
 * takes up painted tiles only when it is asked to sync or to give the level's text.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/describe/json.hpp"
#include "engine/render/tilemap.hpp"
#include "game/data/levels/balance_config.hpp"
#include "tests/support/scene_test.hpp"
#include "tools/level_editor/brush_drawer.hpp"
#include "tools/level_editor/editor_tile_layers.hpp"
#include "tools/level_editor/level_info_writer.hpp"
#include "tools/levels/level_files.hpp"

namespace Kelvane::Tools {
namespace {

using namespace Zovavod;

TEST(LevelInfoWriter, FindsThePaddockRectangleOnlyWhenTheCellsFillIt) {
  const struct {
    std::vector<Vector2i> Cells;
    std::optional<std::pair<Vector2i, Vector2i>> Corners;
  } cases[]{
      {{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 1}}, std::pair(Vector2i{0, 1}, Vector2i{1, 0})},
      {{{3, 4}}, std::pair(Vector2i{3, 4}, Vector2i{3, 4})},
      {{{0, 0}, {0, 1}, {1, 0}}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& [cells, corners] : cases) {
    const auto rect = LevelInfoWriter::TryFillPaddockRect(cells);
    ASSERT_EQ(rect.has_value(), corners.has_value());
    if (!rect) continue;
    EXPECT_EQ(rect->UpLeftCorner, corners->first);
    EXPECT_EQ(rect->LowRightCorner, corners->second);
  }
}

/// A fence and a paddock tile map, painted with two brushes, on a level of 20 by 36.
class LevelField : public SceneTest {
 protected:
  LevelField() {
    _world.Registry().Add<Tilemap>();
    auto setup = std::make_shared<GridLayerBrushSourceSetup>();
    setup->BrushSetups[BrushLayer::Fence] = {.Id = GridLayerBrushId::Fense, .Tile = _fenceTile};
    // Fill makes a dragged rectangle solid. The fence brush above keeps the default mode, which
    // draws a frame.
    setup->BrushSetups[BrushLayer::PaddockGround] = {
        .Id = GridLayerBrushId::Paddock, .BatchDrawmode = BatchDrawmode::Fill, .Tile = _paddockTile};
    _brushes.Setup = setup;
  }

  Tilemap& _fence = _scene.Root().CreateChild("Fence").AddComponent<Tilemap>();
  Tilemap& _paddock = _scene.Root().CreateChild("Paddock").AddComponent<Tilemap>();
  std::shared_ptr<Tile> _fenceTile = std::make_shared<Tile>(Tile{.Name = "fence"});
  std::shared_ptr<Tile> _paddockTile = std::make_shared<Tile>(Tile{.Name = "paddock"});
  GridBrushProvider _brushes;
  // The electric fence shares the fence's map on purpose, for the check that a shared map is read
  // once.
  EditorTileLayers _layers{
      {{BrushLayer::Fence, &_fence}, {BrushLayer::PaddockGround, &_paddock}, {BrushLayer::ElectricFence, &_fence}}};
  BalanceConfig _balance;
  // Declared last, because it is built from the three members before it.
  LevelInfoWriter _writer{_balance, _brushes, _layers};
};

TEST_F(LevelField, WritesARectangularPaddockAsItsCornersAndLeavesOtherShapesAsCells) {
  // Six columns by six rows, 36 cells in all, with -3 and 2 as the least and greatest x and -1 and
  // 4 as those of y.
  for (int x = -3; x <= 2; ++x) {
    for (int y = -1; y <= 4; ++y) _paddock.SetTile({x, y}, _paddockTile);
  }
  _fence.SetTile({-3, -1}, _fenceTile);
  // This cell is off the level but near enough to be kept. The next two are too far out.
  _fence.SetTile({-30, 0}, _fenceTile);
  _fence.SetTile({-40, 0}, _fenceTile);
  _fence.SetTile({0, 25}, _fenceTile);
  _fence.SetTile({0, 0}, std::make_shared<Tile>(Tile{.Name = "of no brush"}));
  EXPECT_EQ(_layers.Tilemaps().size(), 2) << "a tile map that two layers share is read once";

  _writer.SyncChangesToLevelInfo({});
  const LevelInfo& info = _writer.CurrentInfo();
  ASSERT_TRUE(info.PaddockFullRect);
  EXPECT_EQ(info.PaddockFullRect->UpLeftCorner, (Vector2i{-3, 4}));
  EXPECT_EQ(info.PaddockFullRect->LowRightCorner, (Vector2i{2, -1}));
  // The corners stand for the cells, so the cells are not listed a second time.
  EXPECT_TRUE(info.GridData.at(GridLayerType::PaddockGround).empty());
  EXPECT_EQ(info.GridData.at(GridLayerType::Fence).at(GridLayerBrushId::Fense),
            (std::vector<Vector2i>{{-30, 0}, {-3, -1}}))
      << "cells beyond twice the level's size from its middle and tiles of no brush are left out";

  // With one corner gone the box is no longer full, so the remaining 35 cells are listed and the
  // rectangle is dropped.
  _paddock.SetTile({2, 4}, nullptr);
  _writer.SyncChangesToLevelInfo({});
  EXPECT_FALSE(_writer.CurrentInfo().PaddockFullRect);
  EXPECT_EQ(_writer.CurrentInfo().Cells(GridLayerType::PaddockGround, GridLayerBrushId::Paddock).size(), 35);
}

TEST_F(LevelField, EveryCellOfEveryShippedSizeIsSavedAndReadBack) {
  std::set<std::pair<int, int>> sizes{{12, 30}, {40, 40}, {1, 1}};
  for (const auto& track : std::filesystem::directory_iterator(_host.AssetFolder() / "levels")) {
    if (!track.is_directory()) continue;
    for (const auto& file : std::filesystem::directory_iterator(track)) {
      if (file.path().extension() != ".json") continue;
      const Vector2i size = LevelFiles::Read(file.path()).LevelSize;
      sizes.emplace(size.X, size.Y);
    }
  }
  // Three sizes are given above, so at least eight must come from the files. A wrong or empty
  // folder fails here.
  ASSERT_GT(sizes.size(), 10);
  for (const auto& [width, height] : sizes) {
    // CurrentInfo gives the writer's own level, so this changes the size that it writes with.
    _writer.CurrentInfo().LevelSize = {width, height};
    const CellBounds level = _writer.CurrentInfo().Bounds();
    std::vector<Vector2i> painted;
    for (int x = level.Min.X; x < level.Max.X; ++x) {
      for (int y = level.Min.Y; y < level.Max.Y; ++y) painted.push_back({x, y});
    }
    for (const Vector2i cell : painted) _fence.SetTile({cell.X, cell.Y}, _fenceTile);
    const auto read = FromJson<LevelInfo>(_writer.GetLevelJson({}), JsonMode::Level);
    const auto cells = read.Cells(GridLayerType::Fence, GridLayerBrushId::Fense);
    // Compared in order: the cells have to come back by x and then by y, as they were painted.
    EXPECT_TRUE(std::ranges::equal(cells, painted))
        << width << " by " << height << ": " << cells.size() << " cells of " << painted.size() << " read back";
    // Cleared for the next size, which may be smaller and would find these tiles around it.
    for (const Vector2i cell : painted) _fence.SetTile({cell.X, cell.Y}, nullptr);
  }
}

TEST_F(LevelField, TheTimerIsOnExactlyWhenItHasTime) {
  _writer.SetTimerValue(90);
  EXPECT_TRUE(_writer.CurrentInfo().WithTimer);
  EXPECT_EQ(_writer.LevelCountableValue(), 90);
  _writer.SetTimerValue(0);
  EXPECT_FALSE(_writer.CurrentInfo().WithTimer);
}

TEST_F(LevelField, ABrushPaintsACellOnceAndNothingOutsideTheLevel) {
  BrushDrawer drawer(_brushes.Setup->GetGridLayerBrush(BrushLayer::Fence), _fence, _writer.CurrentInfo());
  drawer.DrawMainMode({0, 0});
  // Changing the mode does not make the drawer forget the last cell, so the eraser passes over {0,
  // 0}.
  drawer.SwitchMode(BrushMode::Eraser);
  drawer.DrawMainMode({0, 0});
  EXPECT_EQ(_fence.GetTile({0, 0}), _fenceTile.get()) << "the cell that was handled last is left alone";
  drawer.DrawMainMode({40, 40});
  drawer.DrawMainMode({0, 0});
  EXPECT_EQ(_fence.GetTile({0, 0}), _fenceTile.get()) << "a cell outside the level is not handled";
  // A different cell inside the level becomes the last one, and {0, 0} can be handled again, this
  // time by the eraser.
  drawer.DrawMainMode({0, 1});
  drawer.DrawMainMode({0, 0});
  EXPECT_EQ(_fence.GetTile({0, 0}), nullptr);
}

TEST_F(LevelField, ARectangleGivesBackEachCellItLeaves) {
  const auto other = std::make_shared<Tile>(Tile{.Name = "loaded"});
  // A tile that no brush made, to tell a cell that was given back from one that was merely
  // cleared.
  _fence.SetTile({1, 1}, other);
  BrushDrawer drawer(_brushes.Setup->GetGridLayerBrush(BrushLayer::Fence), _fence, _writer.CurrentInfo());

  // Covers 0 to 3 both ways, so {1, 1} lies inside the frame and {3, 0} on it.
  drawer.DrawFillMode({0, 0}, {4, 4});
  EXPECT_EQ(_fence.GetTile({1, 1}), other.get()) << "a border rectangle is a frame";
  EXPECT_EQ(_fence.GetTile({0, 0}), _fenceTile.get());
  EXPECT_EQ(_fence.GetTile({3, 0}), _fenceTile.get());
  EXPECT_EQ(_fence.GetTile({4, 0}), nullptr) << "the far row and column are not in it";
  // Covers only 0 and 1, where each of the four cells is an edge. The cells of the larger
  // rectangle are given back first, so {3, 0} is empty again.
  drawer.DrawFillMode({0, 0}, {2, 2});
  EXPECT_EQ(_fence.GetTile({1, 1}), _fenceTile.get());
  EXPECT_EQ(_fence.GetTile({3, 0}), nullptr);
  drawer.DrawFillMode({0, 0}, {0, 5});
  EXPECT_EQ(_fence.GetTile({1, 1}), other.get()) << "a rectangle one corner wide shows nothing";

  drawer.DrawFillMode({0, 0}, {2, 2});
  // After this the cells are no longer on loan, and the cancel below gives back only the second
  // rectangle.
  drawer.DrawFillModeCommit();
  drawer.DrawFillMode({5, 5}, {7, 7});
  drawer.DrawFillModeCancel();
  EXPECT_EQ(_fence.GetTile({1, 1}), _fenceTile.get()) << "what was kept stays";
  EXPECT_EQ(_fence.GetTile({5, 5}), nullptr);
}

}  // namespace
}  // namespace Kelvane::Tools
