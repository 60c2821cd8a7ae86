/*
 * Works the level editor as a user would, through scripted taps, swipes and keys, and checks the
 * outcome in the panels' texts and in the level files that it saves. Open starts the editor on a
 * folder inside the session's data, and cells of the field are turned into pixels through the
 * scene's camera, so a press lands where the current view shows the cell. Files put into that
 * folder before Open are what the editor finds at its start. The session outlives a restart, which
 * lets a test close the editor, change a file and look at the next start.
 */
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "core/common/user_info.hpp"
#include "core/config/config_service.hpp"
#include "core/panels/panel.hpp"
#include "core/profile/common_profile.hpp"
#include "core/system_view/system_view.hpp"
#include "engine/base/log.hpp"
#include "engine/host/files.hpp"
#include "engine/host/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/controls/dropdown.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "game/data/levels/grid.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/starter/progress_restorer.hpp"
#include "tests/support/game_test.hpp"
#include "tools/levels/level_check.hpp"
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
    // The readme is no level: in a folder that holds nothing else, the first save is still
    // Level_1.json. The script ends only once the Test button is there, so a test can tap at once.
    Drive(
        "write levels/readme.txt The editor's levels\nrestart --size 1280x800 --level-editor levels\n"
        "until MainPanel/Test\nwait 1");
  }

  /// The pixel, from the top left, over the middle of a cell of the field.
  static Vec2 Pixel(Vector2i cell) {
    // The camera counts y from the bottom of the screen and the taps count it from the top. On a
    // screen 800 high, a y of 300 becomes 500.
    const Node* node = World::Current().ActiveScene().Root().Find("Camera");
    const Vec3 pixel = node->RequireComponent<Camera>().WorldToScreenPoint(Grid::GetCellCenterWorld(cell));
    return {pixel.x, float(Screen::Size().y) - pixel.y};
  }
  // The pixel as the two whole numbers that the tap and swipe commands take.
  static std::string At(Vector2i cell) {
    const Vec2 pixel = Pixel(cell);
    return fmt::format("{} {}", std::lround(pixel.x), std::lround(pixel.y));
  }

  /// The text of a control of the editor's panels, such as "FilePanel/FileLabel".
  std::string Text(std::string_view control) { return TextAt(fmt::format("LevelEditor/EditorPanels/{}", control)); }
  /// The message of the popup that the editor shows.
  std::string Problem() {
    // The message can be read only once the popup is up, so this waits for its button first.
    Drive("until InfoPanel/Ok");
    return TextAt("Boot/OverlayPopups/InfoPanel/Body/Message");
  }
  // Gives the text of the first node with this path. An absent node gives "(not shown)", which
  // keeps it apart from a node that is there with no text.
  std::string TextAt(std::string_view path) {
    const Json ui = Drive("ui");
    for (const Json& node : ui["nodes"]) {
      if (node["path"] == path) return node.value("text", "");
    }
    return "(not shown)";
  }

  std::filesystem::path Folder() const { return _session.DataFolder() / "levels"; }
  // The shipped levels lie beside the running test program, so the path does not hang on the
  // working directory.
  static std::string Shipped(std::string_view file) {
    return LevelFiles::ReadText(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/levels" / file);
  }
  void Write(std::string_view name, std::string_view text) {
    std::filesystem::create_directories(Folder());
    Files::WriteAtomically(Folder() / name, text);
  }
  // A missing file gives a text that no level has, so a comparison with a level's text fails
  // instead of stopping the test.
  std::string Read(std::string_view name) const { return Files::ReadText(Folder() / name).value_or("(missing)"); }

  // Two backspaces empty a field of at most two digits; a longer number would keep its first
  // digits in front of the new value. The return key hands the value over.
  void Type(std::string_view field, int value) {
    Drive(fmt::format("tap {}\nkey backspace\nkey backspace\ntype {}\nkey return", field, value));
  }

  /// A fenced paddock of a level of the standard size with two hens in its middle, which a save takes.
  void DrawLevel() {
    // Worked out from a default LevelInfo, so it fits only while the editor's level has the
    // default size. The second tap on hen_1 puts the brush away, so that later taps on the field
    // place no more hens.
    const CellBounds paddock = LevelInfo().Bounds().Expanded(-GameConstants::FenceOffset);
    const Vector2i middle = paddock.Min + Vector2i{paddock.Size().X / 2, paddock.Size().Y / 2};
    Drive(fmt::format("tap FieldPanel/Fence\ntap PropsPanel/hen_1\ntap {}\ntap {}\ntap PropsPanel/hen_1", At(middle),
                      At(middle + Vector2i{3, 0})));
  }

  /// Level_1.json, open when the editor last closed, holds `text` at its next start: the editor says `problem`,
  /// starts with a blank level, and a save of that makes a new file.
  void ExpectRefusedAtTheNextStart(const std::string& text, const std::string& problem) {
    // The file has to be good at first, so that the editor opens it and remembers it. It is
    // replaced only after the quit, when nothing has it open.
    Write("Level_1.json", Shipped("common/Level_1.json"));
    Open();
    Drive("quit");
    Write("Level_1.json", text);
    // Not done by Open, because the popup is what has to be awaited here, and Problem does that.
    Drive("restart --size 1280x800 --level-editor levels");
    EXPECT_EQ(Problem(), problem);
    Drive("tap InfoPanel/Ok\nwait 0.5");
    EXPECT_EQ(Text("FilePanel/FileLabel"), "file not selected");
    EXPECT_EQ(Text("MainPanel/Width"), "20") << "a blank level";
    Drive("tap FilePanel/Save\nwait 0.5\nquit");
    // The save must not touch the refused file. Its name is still taken, so the new level goes to
    // Level_2.json, with the blank level's width of 20.
    EXPECT_EQ(Read("Level_1.json"), text);
    EXPECT_EQ(LevelFiles::Read(Folder() / "Level_2.json").LevelSize.X, 20);
  }

  /// The file that the editor has open, as last saved.
  LevelInfo Saved() { return LevelFiles::Read(Folder() / Text("FilePanel/FileLabel")); }
};

// As sets, two lists of cells are equal whatever their order and repeats.
std::set<Vector2i> Cells(std::span<const Vector2i> cells) { return {cells.begin(), cells.end()}; }

TEST_F(LevelEditor, DrawsALevelOfEveryShippedSizeThatIsSavedAsDrawnAndWonByTheSolver) {
  // One size is given here, and the loop adds those of the shipped levels. The set keeps each size
  // once, so no size is drawn twice.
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
  // Swapping the parts of a step along one axis gives a step along the other: {1, 0} gives {0, 1}.
  // It runs along the side that the hens face.
  const Vector2i along{right.Y, right.X};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(fmt::format("{} by {}", width, height));
    // Each size starts from a cleared level, or the fence and hens of the last one would be saved
    // with it.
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
        // Max is one past the last cell, so the last column and row are at Max - 1.
        const bool edge = x == paddock.Min.X || x == paddock.Max.X - 1 || y == paddock.Min.Y || y == paddock.Max.Y - 1;
        if (edge) fence.insert({x, y});
      }
    }
    // The side of the paddock that the hens face, less its corners, from one end to the other.
    std::vector<Vector2i> gap;
    for (const Vector2i cell : fence) {
      // A cell of the side has no paddock to its right. A corner lacks a neighbour along the side
      // too, so a side of seven cells gives a gap of five.
      if (!paddock.Contains(cell + right) && paddock.Contains(cell + along) && paddock.Contains(cell - along))
        gap.push_back(cell);
    }
    // Below, gap[3] is read, which needs four cells at least.
    ASSERT_GT(gap.size(), 4u);
    // The set's order need not run along the side. The product with `along` is a cell's place on
    // it, so after the sort the front and back are the two ends that the swipe needs.
    std::ranges::sort(gap, {}, [&](Vector2i cell) { return cell.X * along.X + cell.Y * along.Y; });
    Drive(fmt::format("tap BrushPanel/EraseFence\nswipe {} {}\ntap BrushPanel/EraseFence", At(gap.front()),
                      At(gap.back())));
    // What is left is the fence that the saved file should hold.
    for (const Vector2i cell : gap) fence.erase(cell);
    // One hen in the row where the stroke was pressed.
    const Vector2i hens[]{gap.front() - right * 3, gap[3] - right * 3};
    Drive(fmt::format("tap PropsPanel/hen_1\ntap {}\ntap {}\ntap PropsPanel/hen_1", At(hens[0]), At(hens[1])));
    Drive("tap FilePanel/Save\nwait 0.5");

    const LevelInfo saved = Saved();
    EXPECT_EQ(saved.LevelSize, (Vector2i{width, height}));
    EXPECT_EQ(Cells(saved.Cells(GridLayerType::Fence, GridLayerBrushId::Fense)), fence);
    // The ground fills the whole paddock, with the cells under the fence and in the gap.
    std::set<Vector2i> ground;
    for (int x = paddock.Min.X; x < paddock.Max.X; ++x) {
      for (int y = paddock.Min.Y; y < paddock.Max.Y; ++y) ground.insert({x, y});
    }
    EXPECT_EQ(Cells(saved.Cells(GridLayerType::PaddockGround, GridLayerBrushId::Paddock)), ground);
    ASSERT_EQ(saved.AllLevelElements.size(), 2u);

    Drive("tap MainPanel/Test\nuntil-level");
    EXPECT_EQ(Drive("level")["movables"].size(), 2u);
    EXPECT_EQ(Drive("play")["state"], "won");
    // Goes on from the won level back to the editor, where the next size begins.
    Drive("until WinPopup/Continue\ntap WinPopup/Continue\nuntil MainPanel/Test\nwait 0.5");
  }
}

TEST_F(LevelEditor, ATriedLevelIsTitledAsATestAndTeachesOnlyWhatItNames) {
  const auto shipped = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/levels/common";
  Json level = Json::parse(LevelFiles::ReadText(shipped / "Level_7.json"));
  // With the name gone, the level asks for no lesson, although its number is among the early ones.
  level.erase("TutorName");
  // The command takes one line, and dump without an indent gives the level on one.
  Drive(fmt::format("write levels/Level_7.json {}", level.dump()));
  Open();
  // The wait gives a pointer time to turn up, or its absence below would prove little.
  Drive("tap MainPanel/Test\nuntil-level\nwait 8");
  EXPECT_THAT(Drive("ui")["nodes"],
              testing::Contains(testing::Truly([](const Json& node) { return node["text"] == "TEST LVL"; })));
  EXPECT_FALSE(Drive("visible TutorPointer")["visible"].get<bool>()) << "no hand shows the first levels' swipe";
}

TEST_F(LevelEditor, ASideOfNoCellsIsOneAndTheFieldStaysWhereAPressFindsIt) {
  Open();
  // Neither zero nor a negative number is a side, and both end as 1.
  for (const std::string_view side : {"0", "-3"}) {
    for (const std::string_view field : {"MainPanel/Width", "MainPanel/Height"}) {
      Drive(fmt::format("tap {}\nkey backspace\nkey backspace\ntype {}\nkey return", field, side));
      EXPECT_EQ(Text(field), "1") << side;
    }
    LevelInfo level;
    level.LevelSize = {1, 1};
    // A level of one cell has Bounds().Min as its only cell, so this is the pixel of the whole
    // field.
    const Vec2 pixel = Pixel(level.Bounds().Min);
    EXPECT_TRUE(pixel.x >= 0 && pixel.x < 1280 && pixel.y >= 0 && pixel.y < 800) << pixel.x << ", " << pixel.y;
    Drive(fmt::format("tap BrushPanel/FenceBrush\ntap {}\ntap BrushPanel/FenceBrush", At(level.Bounds().Min)));
    // Back to sides of two digits, so that the next pass again starts from a field of ordinary
    // size.
    Type("MainPanel/Width", 20);
    Type("MainPanel/Height", 36);
  }
}

TEST_F(LevelEditor, AShortStrokeErasesEveryCellItCrosses) {
  Open();
  DrawLevel();
  LevelInfo level;
  const CellBounds paddock = level.Bounds().Expanded(-GameConstants::FenceOffset);
  // Three cells in the middle of the paddock's side that the hens would face.
  const Vector2i along{Grid::Step(Direction::Right).Y, Grid::Step(Direction::Right).X};
  // Starts in the middle of the paddock and steps right until the next step would leave it, which
  // ends on the fence.
  Vector2i middle = paddock.Min + Vector2i{paddock.Size().X / 2, paddock.Size().Y / 2};
  while (paddock.Contains(middle + Grid::Step(Direction::Right))) middle = middle + Grid::Step(Direction::Right);
  const std::set<Vector2i> stroke{middle - along, middle, middle + along};
  // Guards the test itself: on a longer stroke the pointer might be seen over each cell anyway.
  ASSERT_LT(glm::distance(Pixel(middle - along), Pixel(middle + along)), 60) << "a short stroke";
  // The swipe names only the two outer cells, so the middle one goes only if the path between them
  // is erased as well.
  Drive(fmt::format("tap BrushPanel/EraseFence\nswipe {} {}\ntap BrushPanel/EraseFence\ntap FilePanel/Save\nwait 0.5",
                    At(middle - along), At(middle + along)));
  const std::set<Vector2i> fence = Cells(Saved().Cells(GridLayerType::Fence, GridLayerBrushId::Fense));
  for (const Vector2i cell : stroke) EXPECT_FALSE(fence.contains(cell)) << cell.X << ", " << cell.Y;
  // The next cell along the side was not crossed and has to keep its fence.
  EXPECT_TRUE(fence.contains(middle + along * 2));
}

TEST_F(LevelEditor, TheWheelScrollsAnOpenListLongerThanItsView) {
  Open();
  // Longer than any list of the editor's own.
  Node& tutorials = *World::Current().ActiveScene().Root().Find("Tutorial");
  // The list must be longer than its view, or the wheel would have nothing to scroll.
  tutorials.RequireComponent<Dropdown>().SetOptions(std::vector<std::string>(30, "Tutorial"));
  Drive("tap MainPanel/Tutorial/Header\nwait 0.5");
  const auto& list = *tutorials.GetComponentInChildren<RecyclingList>();
  const float start = list.Position();
  // Over the list, which opens above the button, towards the player.
  Input::Record(PointerEvent{PointerPhase::Move, list.GetRect().ScreenBounds().Center()});
  // Two notches down and later one up: the list does not get back to its start, and the second
  // move can be told from the first.
  Input::Record(WheelEvent{{0, -2}});
  Drive("wait 0.2");
  EXPECT_GT(list.Position(), start);
  const float scrolled = list.Position();
  Input::Record(WheelEvent{{0, 1}});
  Drive("wait 0.2");
  EXPECT_LT(list.Position(), scrolled);
}

TEST_F(LevelEditor, OnlyTheModesWhoseLevelsTheGameHasAreOffered) {
  Open();
  const auto& modes = World::Current().ActiveScene().Root().Find("Mode")->RequireComponent<Dropdown>();
  EXPECT_THAT(modes.Options(), testing::ElementsAre("Default", "Space", "Wildwest", "Christmas"));
  // The pixel is that of the second row, "Space", in the opened list. It holds only for this
  // window size and this order of modes.
  Drive("tap MainPanel/Mode/Header\nwait 0.5\ntap 87 194\nuntil MainPanel/Test\nwait 1");
  EXPECT_EQ(Text("MainPanel/Mode/Header"), "Space");
}

TEST_F(LevelEditor, ALaterRunTakesUpTheModeThatTheLastOneLeft) {
  Open();
  Drive("tap MainPanel/Mode/Header\nwait 0.5\ntap 87 194\nuntil MainPanel/Test\nwait 1");
  ASSERT_EQ(Text("MainPanel/Mode/Header"), "Space");
  // Open restarts the same session, so what the first run stored is there for the second.
  Drive("quit");
  Open();
  EXPECT_EQ(Text("MainPanel/Mode/Header"), "Space") << "the field looks as the league's";
}

TEST_F(LevelEditor, AQuarterTurnOfALevelWithAnOddSideKeepsItsPaddockInTheMiddle) {
  // 16 by 23, 17 by 22 and 17 by 23.
  for (const std::string_view file : {"common/Level_26.json", "common/Level_27.json", "daily/Level_16.json"}) {
    SCOPED_TRACE(file);
    const LevelInfo shipped = FromJson<LevelInfo>(Shipped(file), JsonMode::Level);
    // The level passes before the turn, so a complaint after it comes from the turn.
    ASSERT_THAT(CheckLevel(shipped), testing::IsEmpty());
    for (const std::string_view turn : {"RotateRight", "RotateLeft"}) {
      // Put back for each turn, since the save before has replaced it with a turned level.
      Write("Level_1.json", Shipped(file));
      Open();
      Drive(fmt::format("tap FieldPanel/{}\ntap FilePanel/Save\nwait 0.5", turn));
      const LevelInfo turned = Saved();
      // The sides change places: 16 by 23 becomes 23 by 16.
      EXPECT_EQ(turned.LevelSize, (Vector2i{shipped.LevelSize.Y, shipped.LevelSize.X})) << turn;
      EXPECT_THAT(CheckLevel(turned), testing::IsEmpty()) << turn;
      Drive("quit");
    }
  }
}

TEST_F(LevelEditor, TheTopDownViewLooksStraightDownOnTheMiddleOfTheSlantedOneAndGoesBackToIt) {
  Open();
  const Camera& camera = World::Current().ActiveScene().Root().Find("Camera")->RequireComponent<Camera>();
  const Node& node = camera.GetNode();
  // The point of the ground, at height 0, under the middle of the picture. It is worked out anew
  // at each call, so it follows the camera.
  const auto middle = [&camera] { return camera.ScreenPointToRay(Vec2(camera.PixelSize()) / 2.f).AtHeight(0); };
  // These are copies, because `node` is a reference to the camera's own node, which the button
  // moves.
  const Quat slanted = node.LocalRotation();
  const Vec3 from = node.LocalPosition();
  const Vec3 seen = middle();
  ASSERT_GT(glm::distance(node.Forward(), -Axis::Up), 0.1f) << "the editor opens slanted";

  Drive("tap FieldPanel/View\nwait 0.2");
  EXPECT_LT(glm::distance(node.Forward(), -Axis::Up), 1e-4f);
  EXPECT_LT(glm::distance(middle(), seen), 0.01f);
  // The direction and the point seen say nothing of the height, so this makes sure that the camera
  // is above the ground.
  EXPECT_GT(node.LocalPosition().y, 0);

  Drive("tap FieldPanel/View\nwait 0.2");
  EXPECT_LT(glm::distance(node.LocalPosition(), from), 1e-4f);
  EXPECT_LT(glm::distance(node.Forward(), slanted * Axis::Forward), 1e-4f);
}

TEST_F(LevelEditor, PicturesOfTheFolderBringBackTheLevelThatWasOpen) {
  Write("Level_1.json", Shipped("common/Level_1.json"));
  Write("Level_2.json", Shipped("common/Level_2.json"));
  Open();
  // Next moves off the level that the editor opens with, so a run that only went back to the first
  // level would show the wrong label.
  Drive("tap FilePanel/Next\nuntil MainPanel/Test\nwait 1\ntap FilePanel/Options\ntap FilePanel/Pictures");
  Drive("wait 2\nuntil MainPanel/Test 60\nwait 1");
  EXPECT_EQ(Text("FilePanel/FileLabel"), "Level_2.json");
  // A save shows that the level and the label belong together. If they did not, one level would
  // land in the other's file.
  Drive("tap FilePanel/Save\nwait 0.5");
  EXPECT_EQ(LevelFiles::Read(Folder() / "Level_2.json").LevelSize,
            FromJson<LevelInfo>(Shipped("common/Level_2.json"), JsonMode::Level).LevelSize);
  EXPECT_EQ(Read("Level_1.json"), Shipped("common/Level_1.json"));
}

TEST_F(LevelEditor, ARunOfPicturesShowsAndHidesTheLoadingScreenAtOnce) {
  Write("Level_1.json", Shipped("common/Level_1.json"));
  Write("Level_2.json", Shipped("common/Level_2.json"));
  Open();
  // Resolved after Open, so that it belongs to the game that the restart began.
  const Core::IPanelOf<Core::Panel>& loading = Resolve<Core::SystemView>().Loading;
  Drive("tap FilePanel/Options\ntap FilePanel/Pictures");
  int shown = 0;
  int moving = 0;
  for (int frame = 0; frame < 900; ++frame) {
    // One frame at a time, because a panel may pass through a state within a few frames and a
    // longer wait would miss it.
    _session.RunFrames(1);
    const Core::Panel* panel = loading.CurrentPanel();
    if (!panel) continue;
    const Core::PanelState state = panel->State().Value();
    shown += state == Core::PanelState::Show;
    moving += state == Core::PanelState::Showing || state == Core::PanelState::Hiding;
  }
  Drive("until MainPanel/Test 60");
  // Without this, a loading screen that never came up would pass the check for movement as well.
  EXPECT_GT(shown, 0);
  EXPECT_EQ(moving, 0);
}

TEST_F(LevelEditor, APictureShowsTheLevelWithoutTheTestsButtonOrTheVersionLabel) {
  Write("Level_1.json", Shipped("common/Level_1.json"));
  Write("Level_2.json", Shipped("common/Level_2.json"));
  Open();
  // What is on the screen at each moment that a picture is taken (this run draws nothing, and says so then).
  std::vector<std::string> shown;
  // The hook holds `shown` by reference, so `shown` is declared first and outlives it.
  const Disposable hook = Log::AddHook([&](LogChannel, std::string_view message) {
    if (message.find("takes no pictures") == std::string_view::npos) return;
    std::string seen;
    for (const std::unique_ptr<Scene>& scene : World::Current().Scenes()) {
      scene->Root().ForEach([&](Node& node) {
        if (node.IsActive() && (node.Name() == "EndTest" || node.Name() == "Version")) seen += node.Name() + " ";
      });
    }
    shown.push_back(seen);
  });
  Drive("tap FilePanel/Options\ntap FilePanel/Pictures\nwait 2\nuntil MainPanel/Test 60\nwait 1");
  // Two levels make two pictures. Each entry is empty because neither node was active; a visible
  // button would have given "EndTest ".
  EXPECT_THAT(shown, testing::ElementsAre("", ""));
  EXPECT_NE(TextAt("Boot/OverlayPopups/Version"), "(not shown)") << "the label is back once the pictures are taken";
}

TEST_F(LevelEditor, ABlankLevelHasNoFileToReplace) {
  Write("Level_1.json", Shipped("common/Level_1.json"));
  Open();
  ASSERT_EQ(Text("FilePanel/FileLabel"), "Level_1.json");
  Drive("tap MainPanel/Clear\nuntil MainPanel/Test\nwait 1");
  EXPECT_EQ(Text("FilePanel/FileLabel"), "file not selected");
  // Level_1.json exists, so the name offered is the next free one.
  EXPECT_EQ(Text("FilePanel/FileName"), "Level_2.json");
  // A blank level has no animals to pair, so something is drawn before the save.
  DrawLevel();
  Drive("tap FilePanel/Save\nwait 0.5");
  EXPECT_EQ(Read("Level_1.json"), Shipped("common/Level_1.json"));
  EXPECT_EQ(LevelFiles::Read(Folder() / "Level_2.json").AllLevelElements.size(), 2u);
}

TEST_F(LevelEditor, ADraftWhoseAnimalsPairUpIsSavedThoughItHasNoPaddockYetButIsNotTriedOut) {
  Open();
  const CellBounds paddock = LevelInfo().Bounds().Expanded(-GameConstants::FenceOffset);
  const Vector2i middle = paddock.Min + Vector2i{paddock.Size().X / 2, paddock.Size().Y / 2};
  // DrawLevel is not used, since it would draw the paddock that has to be absent here.
  Drive(fmt::format("tap PropsPanel/hen_1\ntap {}\ntap {}\ntap PropsPanel/hen_1", At(middle),
                    At(middle + Vector2i{3, 0})));
  Drive("tap FilePanel/Save\nwait 0.5");
  EXPECT_EQ(LevelFiles::Read(Folder() / "Level_1.json").AllLevelElements.size(), 2u);
  EXPECT_EQ(Text("FilePanel/FileLabel"), "Level_1.json");

  Drive("tap MainPanel/Test");
  // The same draft that could be saved is stopped here, and the popup names the reason.
  EXPECT_EQ(Problem(), "There is no paddock with a road round it");
  Drive("tap InfoPanel/Ok\nwait 0.5");
  EXPECT_EQ(Text("FilePanel/FileLabel"), "Level_1.json") << "still in the editor";
}

TEST_F(LevelEditor, ALevelWithAnAnimalThatTheModeLacksIsRefusedAndItsFileLeftAlone) {
  Json strange = Json::parse(Shipped("common/Level_2.json"));
  // The document still parses, so it is the check against the mode that refuses it.
  strange["AllLevelElements"][2]["Id"] = 99;
  ExpectRefusedAtTheNextStart(strange.dump(),
                              "Level_1.json cannot be opened in the Default mode: There is no variant 99");
}

TEST_F(LevelEditor, ALevelDamagedSinceItWasOpenedIsRefusedAndItsFileLeftAlone) {
  ExpectRefusedAtTheNextStart(
      "{ \"LevelSize\": ",
      "Level_1.json is no level document, so the editor starts with a new level and leaves the file as it is");
}

TEST_F(LevelEditor, TheEditorDownloadsAndPutsBackNothing) {
  // A start at level 10 counts the nine before it as passed.
  Drive("restart --level 10\nuntil Play");
  const std::string user = Resolve<Core::UserInfo>().Id;
  // Looks the profile up at each call, because the restarts below would leave a kept reference
  // behind.
  const auto passed = [this] { return Resolve<Core::CommonProfile>().LevelsInfo->at("common").PassedLevels.Value(); };
  ASSERT_EQ(passed(), 9);
  // Support's list puts thirty levels back for this player.
  const std::filesystem::path config = Core::ConfigService::DeviceCopyOf(Resolve<Zovavod::RestorerConfig>());
  std::filesystem::create_directories(config.parent_path());
  // Doubled braces stand for single ones in the format, and the one plain pair takes the player's
  // id, so the entry is for this player.
  Files::WriteAtomically(config, fmt::format(R"({{"RestoreInfo": {{"items": [{{"id": "{}", "lvl": 30}}]}}}})", user));
  // The options last over restarts, and a start level left in them would set the progress again.
  _session.Options().Level.reset();
  Open();
  EXPECT_EQ(passed(), 9);
  // Without the editor the same start puts the levels back.
  _session.Options().LevelEditorFolder.clear();
  Drive("restart\nwait 5");
  // This also proves the list good: the 9 above came from the editor and not from a list that
  // could not be read.
  EXPECT_EQ(passed(), 30);
}

#endif

}  // namespace
}  // namespace Kelvane::Tools
