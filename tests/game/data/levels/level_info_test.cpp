/*
 * Covers the level document and the geometry that levels are built on. Documents are read in level
 * mode, compared as cells, bounds, tags and elements, and written back to the same text; bad
 * sizes, paddocks and tutorials are refused or replaced. The remaining tests fix the arithmetic of
 * level time, grid cells, directions, path length and crossing lines, and the state that a walking
 * element keeps in a save.
 */
#include "game/data/levels/level_info.hpp"

#include "engine/base/log.hpp"
#include "engine/describe/json.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/levels/direction_turns.hpp"
#include "game/data/levels/level_validation.hpp"
#include "game/data/levels/math_functions.hpp"
#include "tests/support/level_sketch.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;

TEST(LevelInfo, ReadsADocumentAndWritesItBackWithoutItsZeros) {
  // Values left out here are zeros: the first fence cell {} is 0, 0 and the second is 3, 0. The
  // comparison at the end is of the whole text, so the order of keys and the form of numbers such
  // as -2.0 matter too.
  const std::string document =
      R"({"paddock":{"upLeftCorn":{"X":2,"Y":5},"lowRightCorn":{"X":3,"Y":4}},)"
      R"("GridData":{"Fence":{"Fense":[{},{"X":3}],"ElectricFence":[]}},"LevelSize":{"X":21,"Y":35},)"
      R"("AllLevelElements":[{"pos":{"X":1.1,"Z":-2.0},"sz":5,"tpe":4},{"dir":2,"sz":4,"tpe":3,"Id":2},{"sz":6,"tpe":5}]})";
  const auto level = FromJson<LevelInfo>(document, JsonMode::Level);

  // These cells come from the two corners alone, X 2 to 3 and Y 4 to 5 with both ends included.
  // GridData does not list them, so writing the level must not add them there.
  EXPECT_THAT(level.Cells(GridLayerType::PaddockGround, GridLayerBrushId::Paddock),
              ElementsAre(Vector2i{2, 4}, Vector2i{2, 5}, Vector2i{3, 4}, Vector2i{3, 5}));
  // The axes are swapped: from -19 to 16 is 35, the size's Y, and from -9 to 12 is 21, its X.
  EXPECT_EQ(level.Bounds(), (CellBounds{{-19, -9}, {16, 12}}));
  EXPECT_EQ(level.LevelTags(), (LevelTags{.ElectricFence = true, .Cart = true}));
  EXPECT_EQ(level.Props.size(), 1);
  ASSERT_EQ(level.Movables.size(), 2);
  EXPECT_EQ(level.Movables[0]->StartPosition, Vec3(1.1f, 0, -2));
  EXPECT_EQ(WriteJson(level, JsonMode::Level), document);

  // Another brush on the paddock's layer is the document's own, and is written back.
  const std::string painted =
      R"({"paddock":{"upLeftCorn":{"X":2,"Y":5},"lowRightCorn":{"X":3,"Y":4}},)"
      R"("GridData":{"PaddockGround":{"Waypoint":[{"X":7,"Y":1}]}},"LevelSize":{"X":21,"Y":35},)"
      R"("AllLevelElements":[]})";
  EXPECT_EQ(WriteJson(FromJson<LevelInfo>(painted, JsonMode::Level), JsonMode::Level), painted);
}

TEST(LevelInfo, SaysWhatIsWrongWithItsSizeOrItsPaddock) {
  // The last document gives no size, so the default size has to pass before the paddock is looked
  // at.
  const std::pair<std::string, std::string> cases[]{
      {R"({"LevelSize":{"X":0,"Y":36},"paddock":{"upLeftCorn":{"X":2,"Y":5},"lowRightCorn":{"X":3,"Y":4}}})",
       "The level's size 0 by 36 is out of range"},
      {R"({"LevelSize":{"X":20,"Y":41},"paddock":{"upLeftCorn":{"X":2,"Y":5},"lowRightCorn":{"X":3,"Y":4}}})",
       "The level's size 20 by 41 is out of range"},
      {R"({"paddock":{"upLeftCorn":{"X":2,"Y":50},"lowRightCorn":{"X":3,"Y":4}}})", "The paddock is off the field"},
  };
  for (const auto& [document, fault] : cases) {
    try {
      FromJson<LevelInfo>(document, JsonMode::Level);
      // Without this, a document that is read without an error would skip the catch and the case
      // would pass unnoticed.
      ADD_FAILURE() << document << " was read";
    } catch (const InvalidLevelError& error) {
      EXPECT_EQ(error.what(), fault);
    }
  }
}

TEST(LevelInfo, ATutorialThatTheGameDoesNotHaveIsLoggedAndNoneStarts) {
  std::vector<std::string> warnings;
  // The hook writes into the list declared before it, so the list outlives the hook.
  const Disposable hook = Log::AddHook([&](LogChannel channel, std::string_view message) {
    if (channel == LogChannel::Warning) warnings.emplace_back(message);
  });
  EXPECT_EQ(FromJson<LevelInfo>(R"({"TutorName":20})", JsonMode::Level).TutorName, TutorName::TUTOR_MOVE_BACKWARDS);
  EXPECT_EQ(FromJson<LevelInfo>(R"({"TutorName":999})", JsonMode::Level).TutorName, TutorName::NONE);
  EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("tutorial 999")));
}

TEST(LevelInfo, AcceptsAFootprintAsAVector) {
  EXPECT_EQ(FromJson<Prop>(R"({"Size":{"X":4,"Y":2}})").SizeInt, ElementSize::FourOnTwo);
  // No footprint is 5 by 1, and the reader answers None instead of throwing.
  EXPECT_EQ(FromJson<Prop>(R"({"Size":{"X":5,"Y":1}})").SizeInt, ElementSize::None);
}

TEST(LevelInfo, ARepeatedLevelHasLessTimeRoundedUpToTenSeconds) {
  // The figures fit a fifth off and then rounding up: 95 gives 76 and so 80, 60 gives 48 and so
  // 50, while 100 gives exactly 80.
  for (const auto [full, repeated] : {std::pair{100, 80}, {95, 80}, {60, 50}}) {
    EXPECT_EQ((LevelInfo{.LevelTime = full}).GetLevelTime(BalanceConfig()), full);
    EXPECT_EQ((LevelInfo{.LevelTime = full, .IsRepeat = true}).GetLevelTime(BalanceConfig()), repeated);
  }
}

TEST(Grid, EveryCornerBelongsToItsCellDespiteRounding) {
  // The point is moved by repeated addition instead of being computed afresh, so float error
  // builds up over 80 steps. A plain floor could then put a corner that falls just short into the
  // cell before it.
  Vec3 walked = Grid::CellToWorld({-40, -40});
  for (int step = -40; step <= 40; ++step) {
    EXPECT_EQ(Grid::WorldToCell(walked), (Vector2i{step, step}));
    walked += (ToVector3(Direction::Up) + ToVector3(Direction::Left)) * Grid::CellSize;
  }
}

TEST(FieldGeometry, AVectorIsADirectionOnlyWhenItIsOneOfTheFourUnitVectors) {
  for (const auto direction : {Direction::Left, Direction::Up, Direction::Right, Direction::Down})
    EXPECT_EQ(ToDirection(ToVector3(direction)), direction);
  // Zero, a diagonal, a vertical and a vector of length 2: none is rounded to the nearest
  // direction.
  for (const Vec3 vector : {Vec3(0), Vec3(1, 0, 1), Vec3(0, 1, 0), Vec3(2, 0, 0)})
    EXPECT_THAT([&] { ToDirection(vector); }, testing::ThrowsMessage<ArgumentError>("Direction not found"));
}

TEST(Path, ItsLengthAddsTheSquaresOfItsStretchesLeavingOutTheOneFromTheCurrentPoint) {
  const std::vector<Vec3> corners{{0, 0, 0}, {3, 0, 0}, {3, 0, 4}, {0, 0, 4}};
  // Squares are summed, so the result serves to compare and is no distance. With point 0 current
  // and the position 2 away, 4 is followed by 16 and 9 for the last two stretches, and the 9
  // between points 0 and 1 is skipped. With the last point current the result is 0, although the
  // position is 4 away from it.
  const std::tuple<int, Vec3, float> cases[] = {
      // From the position to the current point, then each stretch after the next one.
      {0, {-2, 0, 0}, 4 + 16 + 9},
      {1, {0, 0, 0}, 9 + 9},
      {2, {3, 0, 1}, 9},
      {3, {0, 0, 0}, 0},
  };
  for (const auto& [current, position, length] : cases) {
    const Path path{.Points = corners, .CurrentIndex = current};
    EXPECT_FLOAT_EQ(path.GetPathLength(position), length) << current;
  }
}

TEST(FieldGeometry, TurnsDirectionsAndCrossesLines) {
  EXPECT_EQ(Rotate(Direction::Up, Direction::Left), Direction::Down);
  EXPECT_EQ(Rotate(Direction::Right, Direction::Left), Direction::Up);
  EXPECT_EQ(RotateTo(Direction::Left, Axis::Right), Direction::Right);
  EXPECT_EQ(MathFunctions::FindLinesIntersection(Vec3{0}, Axis::Right, {2, 0, 5}, Axis::Forward), Vec3(2, 0, 0));
  // Parallel lines have no single crossing, so the result is empty and callers must test it before
  // use.
  EXPECT_FALSE(MathFunctions::FindLinesIntersection(Vec3{0}, Axis::Right, {2, 0, 5}, Axis::Right));
}

TEST(Movable, IsSavedAtTheCentreOfItsFootprintWithItsStateAndRoad) {
  for (const PropType type : {PropType::Animal, PropType::Bloodsucker}) {
    Movable walker(Prop{.Direction = Direction::Up, .SizeInt = ElementSize::ThreeOnTwo, .PropType = type});
    walker.SetupCollider();
    walker.Path = Path{{{0, 0, 4}, {3, 0, 4}}, 1};
    walker.ElementState.Set(ElementState::OnRoad);

    const auto restored = FromJson<std::shared_ptr<Movable>>(WriteJson(walker.CopyForSave()));
    // Three cells from -2 to 1 have their middle at -0.5, which is why z comes back as minus half
    // a cell.
    EXPECT_EQ(restored->Cells(), (CellBounds{{-2, -1}, {1, 1}}));
    EXPECT_NEAR(restored->Position.z, -Grid::CellSize / 2, 1e-4);
    EXPECT_EQ(restored->State(), ElementState::OnRoad);
    EXPECT_EQ(restored->Path->CurrentPoint(), Vec3(3, 0, 4));
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
