/*
 * Checks how roads are laid round the paddock to the finish, which animals have a free way, and
 * how a swipe's angle becomes a direction. The path tests share a fixture that computes the roads
 * from a level's paddock and compares the corner cells of the result. The other two work on a
 * sketched level and on plain angles.
 */
#include "game/core_game/movement/collision_detector.hpp"
#include "game/core_game/movement/free_animals.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/core_game/movement/swipe_detector.hpp"
#include "tests/support/level_sketch.hpp"

namespace Kelvane::Zovavod {

// GoogleTest finds this by argument-dependent lookup, which does not reach into an unnamed
// namespace, so it stands outside the one below.
void PrintTo(Vector2i point, std::ostream* out) { *out << '(' << point.X << ", " << point.Y << ')'; }

namespace {

using testing::ElementsAre;

class PathFinderTest : public testing::Test, public ILevelStackPoint {
 protected:
  PathFinderTest() {
    LevelInfo level{.PaddockFullRect = PaddockRect{{0, 7}, {9, 0}}, .LevelSize = {20, 30}};
    level.OnDeserialized();
    _roads.CalculateData(level);
  }

  Vec3 GetLevelStackPoint() const override { return Grid::GetCellCenterWorld(_stack); }

  static std::vector<Vector2i> PointsOf(const Path& path) {
    std::vector<Vector2i> points;
    std::ranges::transform(path.Points, std::back_inserter(points), Grid::WorldToCell);
    return points;
  }

  // The finder asks for this point through the interface, so a test may move it after the roads
  // are calculated and the next finish follows it.
  Vector2i _stack{-10, 7};
  PathFinder _roads{this};
};

TEST_F(PathFinderTest, ARoadHugsThePaddockAndKeepsOnlyItsCorners) {
  EXPECT_THAT(PointsOf(_roads.GetPoints(Grid::CellToWorld({10, 7}), 4)),
              ElementsAre(Vector2i{11, 7}, Vector2i{11, 9}, Vector2i{-1, 9}, Vector2i{-1, 2}, Vector2i{-12, 2}));
  EXPECT_THAT(PointsOf(_roads.GetPoints(Grid::CellToWorld({0, 2}), 2)), ElementsAre(Vector2i{-12, 2}));
}

TEST_F(PathFinderTest, OfEquallyShortRoadsTheOneWhoseFirstStepComesFirstInTheOrderLeftRightDownUpIsTaken) {
  // A paddock that stands evenly about the finish's column, and a start above its middle.
  LevelInfo level{.PaddockFullRect = PaddockRect{{0, 5}, {9, -2}}, .LevelSize = {20, 30}};
  level.OnDeserialized();
  _roads.CalculateData(level);
  // Both ways round cost 5 + 12 + 5 = 22 cells, over the top at y 7 or under the bottom at y -3;
  // the one over the top is expected.
  EXPECT_THAT(PointsOf(_roads.GetPoints(Grid::CellToWorld({11, 2}), 2)),
              ElementsAre(Vector2i{11, 7}, Vector2i{-1, 7}, Vector2i{-1, 2}, Vector2i{-12, 2}));
}

TEST_F(PathFinderTest, ALongBodyLeavingThePaddockGoesStraightOnUntilAllButTwoOfItsCellsAreOut) {
  // Out of the paddock's right side, with the run behind the head still in it, the body may not turn down yet.
  const std::pair<int, std::vector<Vector2i>> cases[]{
      {2, {{-1, -1}, {-1, 2}, {-12, 2}}},
      {3, {{-1, -1}, {-1, 2}, {-12, 2}}},
      {4, {{5, -2}, {4, -2}, {4, -1}, {-1, -1}, {-1, 2}, {-12, 2}}},
      {6, {{5, -4}, {4, -4}, {4, -1}, {-1, -1}, {-1, 2}, {-12, 2}}},
  };
  // A body of length n goes n - 3 cells beyond y -1 before it turns: none for 3, one for 4 (to y
  // -2), three for 6 (to y -4). It then comes back to the ring one column to the left.
  for (const auto& [length, corners] : cases) {
    EXPECT_EQ(PointsOf(_roads.GetPoints(Grid::CellToWorld({5, -1}), length)), corners) << length;
  }
}

TEST_F(PathFinderTest, TheFinishStaysWithinReachAndOffTheRingRoad) {
  _stack = {-90, 0};
  EXPECT_EQ(_roads.FinishPoint(), (Vector2i{-45, 2}));
  _stack = {3, 0};
  EXPECT_EQ(_roads.FinishPoint(), (Vector2i{-4, 2}));
}

TEST_F(PathFinderTest, TheWolfGoesRoundAllFourCorners) {
  const Path loop = _roads.GetWolfPath(Grid::CellToWorld({11, 4}), Grid::CellToWorld({11, 5}), Direction::Left, 2);
  EXPECT_THAT(PointsOf(loop), ElementsAre(Vector2i{11, 9}, Vector2i{-1, 9}, Vector2i{-1, -1}, Vector2i{11, -1}));
}

TEST(FreeAnimals, OnlyAnAnimalWithAClearWayAheadOrBehindIsFree) {
  const LevelInfo level = SketchLevel(
      {"#########", "..aaa...#", "..aaa...#", "#AAA.bbb.", "#AAA.bbb.", "#BBB....#", "#BBB.....", "#########"});
  for (const auto& movable : level.Movables) {
    movable->IsActive = true;
    movable->ColliderSize = Vec3{2, 1, 3} * Grid::CellSize * Prop::ColliderShare;
  }
  CollisionDetector detector;
  detector.Initialize(level);

  // The lower-case aaa can leave to the left and bbb to the right. AAA is shut in between # and
  // bbb, and BBB meets # on both sides, on the right in its upper row.
  EXPECT_THAT(GetFreeAnimals(level.Movables, detector), ElementsAre(level.Movables[2], level.Movables[3]));
  EXPECT_EQ(FindFreeWay(*level.Movables[2], detector), Direction::Left);
}

TEST(SwipeDirection, TheSectorsLeanClockwiseWithDeadZonesBetween) {
  using enum Direction;
  // The sectors are 140 degrees wide with gaps of 40: Up runs from about 5 to 145, so its middle
  // is at 75 and not 90. Facing picks the axis alone, as an animal facing Left still answers Right
  // at 54.
  const std::tuple<Direction, float, std::optional<Direction>> cases[]{
      {Up, 4, {}},       {Up, 6, Up},    {Up, 144, Up},    {Up, 146, {}},      {Down, 186, Down}, {Down, 326, {}},
      {Left, 54, Right}, {Left, 56, {}}, {Left, 96, Left}, {Right, 234, Left}, {Right, 236, {}},  {Right, 276, Right}};
  for (const auto& [facing, angle, expected] : cases) {
    EXPECT_EQ(SwipeDirection({std::cos(glm::radians(angle)), std::sin(glm::radians(angle))}, facing), expected)
        << angle;
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
