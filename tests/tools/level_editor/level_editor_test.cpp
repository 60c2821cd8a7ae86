#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"
#include "game/data/levels/grid.hpp"
#include "game/data/levels/level_info.hpp"
#include "tests/support/game_test.hpp"
#include "tools/levels/level_files.hpp"

namespace Kelvane::Tools {
namespace {

using namespace Zovavod;

// The level editor is in a development build only.
#if ZOVAVOD_DEVELOPMENT

/// The level editor at 1280 by 800 on a folder of its own, worked by the mouse and the keys.
class LevelEditor : public GameTest {
 protected:
  void Open() {
    Drive(
        "write levels/readme.txt The editor's levels\nrestart --size 1280x800 --level-editor levels\n"
        "until MainPanel/Test\nwait 1");
  }

  /// The pixel, from the top left, over the middle of a cell of the field.
  static std::string At(Vector2i cell) {
    const Node* node = World::Current().ActiveScene().Root().Find("Camera");
    const Vec3 pixel = node->RequireComponent<Camera>().WorldToScreenPoint(Grid::GetCellCenterWorld(cell));
    return fmt::format("{} {}", std::lround(pixel.x), std::lround(float(Screen::Size().y) - pixel.y));
  }

  void Type(std::string_view field, int value) {
    Drive(fmt::format("tap {}\nkey backspace\nkey backspace\ntype {}\nkey return", field, value));
  }

  LevelInfo Saved() { return LevelFiles::Read(_session.DataFolder() / "levels/Level_1.json"); }
};

std::set<Vector2i> Cells(std::span<const Vector2i> cells) { return {cells.begin(), cells.end()}; }

TEST_F(LevelEditor, DrawsALevelOfEveryShippedSizeThatIsSavedAsDrawnAndWonByTheSolver) {
  std::set<std::pair<int, int>> sizes{{12, 30}};
  const auto shipped = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/levels";
  for (const auto& track : std::filesystem::directory_iterator(shipped)) {
    for (const auto& file : std::filesystem::directory_iterator(track)) {
      const Vector2i size = LevelFiles::Read(file.path()).LevelSize;
      sizes.emplace(size.X, size.Y);
    }
  }
  Open();
  // The hens face right, and go out through a gap in the fence on that side of the paddock.
  const Vector2i right = Grid::Step(Direction::Right);
  const Vector2i along{right.Y, right.X};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(fmt::format("{} by {}", width, height));
    Drive("tap MainPanel/Clear\nuntil MainPanel/Test\nwait 0.5");
    Type("MainPanel/Width", width);
    Type("MainPanel/Height", height);
    Drive("tap FieldPanel/Fence");
    LevelInfo level;
    level.LevelSize = {width, height};
    const CellBounds paddock = level.Bounds().Expanded(-GameConstants::FenceOffset);
    std::set<Vector2i> fence;
    for (int x = paddock.Min.X; x < paddock.Max.X; ++x) {
      for (int y = paddock.Min.Y; y < paddock.Max.Y; ++y) {
        const bool edge = x == paddock.Min.X || x == paddock.Max.X - 1 || y == paddock.Min.Y || y == paddock.Max.Y - 1;
        if (edge) fence.insert({x, y});
      }
    }
    // The side of the paddock that the hens face, less its corners, from one end to the other.
    std::vector<Vector2i> gap;
    for (const Vector2i cell : fence) {
      if (!paddock.Contains(cell + right) && paddock.Contains(cell + along) && paddock.Contains(cell - along))
        gap.push_back(cell);
    }
    ASSERT_GT(gap.size(), 4u);
    std::ranges::sort(gap, {}, [&](Vector2i cell) { return cell.X * along.X + cell.Y * along.Y; });
    Drive(fmt::format("tap BrushPanel/EraseFence\nswipe {} {}\ntap BrushPanel/EraseFence", At(gap.front()),
                      At(gap.back())));
    for (const Vector2i cell : gap) fence.erase(cell);
    // One hen in the row where the stroke was pressed.
    const Vector2i hens[]{gap.front() - right * 3, gap[3] - right * 3};
    Drive(fmt::format("tap PropsPanel/hen_1\ntap {}\ntap {}\ntap PropsPanel/hen_1", At(hens[0]), At(hens[1])));
    Drive("tap FilePanel/Save\nwait 0.5");

    const LevelInfo saved = Saved();
    EXPECT_EQ(saved.LevelSize, (Vector2i{width, height}));
    EXPECT_EQ(Cells(saved.Cells(GridLayerType::Fence, GridLayerBrushId::Fense)), fence);
    std::set<Vector2i> ground;
    for (int x = paddock.Min.X; x < paddock.Max.X; ++x) {
      for (int y = paddock.Min.Y; y < paddock.Max.Y; ++y) ground.insert({x, y});
    }
    EXPECT_EQ(Cells(saved.Cells(GridLayerType::PaddockGround, GridLayerBrushId::Paddock)), ground);
    ASSERT_EQ(saved.AllLevelElements.size(), 2u);

    Drive("tap MainPanel/Test\nuntil-level");
    EXPECT_EQ(Drive("level")["movables"].size(), 2u);
    EXPECT_EQ(Drive("play")["state"], "won");
    Drive("until WinPopup/Continue\ntap WinPopup/Continue\nuntil MainPanel/Test\nwait 0.5");
  }
}

TEST_F(LevelEditor, ATriedLevelIsTitledByItsFileAndTeachesOnlyWhatItNames) {
  const auto shipped = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/levels/common";
  Json level = Json::parse(LevelFiles::ReadText(shipped / "Level_7.json"));
  level.erase("TutorName");
  Drive(fmt::format("write levels/Level_7.json {}", level.dump()));
  Open();
  Drive("tap MainPanel/Test\nuntil-level\nwait 8");
  EXPECT_THAT(Drive("ui")["nodes"],
              testing::Contains(testing::Truly([](const Json& node) { return node["text"] == "Level 7"; })));
  EXPECT_FALSE(Drive("visible TutorPointer")["visible"].get<bool>()) << "no hand shows the first levels' swipe";
}

#endif

}  // namespace
}  // namespace Kelvane::Tools
