/*
 * Builds a path and its follower on one node, then checks the path's geometry and the follower's
 * timing. The path is first made by default and then cleared and laid by hand, and the follower
 * walks one segment for each call to continue.
 */
#include "game/core_game/movement/trajectory_follower.hpp"

#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class TrajectoryFollowerTest : public SceneTest {
 protected:
  TrajectoryFollowerTest() { _world.Registry().Add<BezierPathTrajectory, TrajectoryFollower>(); }
};

TEST_F(TrajectoryFollowerTest, ATrajectoryAnswersForItsSegmentsAndAFollowerTakesEachInItsShareOfTheTime) {
  Node& node = Build(R"({"components": {"BezierPathTrajectory": {},
    "TrajectoryFollower": {"_bezierPathTrajectory": "#", "_time": 5}}})");
  auto& trajectory = node.RequireComponent<BezierPathTrajectory>();
  node.SetPosition({4, 0, 0});
  trajectory.CreatePath();
  // The default path is laid about the node, one unit to each side: from x 3 to x 5 for a node at
  // 4.
  EXPECT_EQ(trajectory.GetStart().Anchor, Vec3(3, 0, 0));
  EXPECT_EQ(trajectory.GetEnd().Anchor, Vec3(5, 0, 0));

  // As the saucer makes its path: each pair is stored as it comes, and a third anchor mirrors the last control.
  trajectory.Clear();
  trajectory.AddPoint({0, 0, 0}, {0, 0, 0});
  trajectory.AddPoint({10, 0, 0}, {10, 0, 0});
  trajectory.AddPoint({40, 0, 0}, {});
  ASSERT_EQ(trajectory.GetSegmentsCount(), 2);
  EXPECT_EQ(trajectory.GetControlPointsCount(), 4);
  const float first = trajectory.GetSegmentLength(0), second = trajectory.GetSegmentLength(1);
  EXPECT_FLOAT_EQ(first, 10);
  EXPECT_FLOAT_EQ(trajectory.GetLength(), first + second);
  // A parameter outside 0 to 1 is held to the segment's nearer end, so it does not run on into the
  // neighbouring segment.
  EXPECT_EQ(trajectory.GetPointInSegment(0, 1.5f), Vec3(10, 0, 0));
  EXPECT_EQ(trajectory.GetPointInSegment(1, -1), Vec3(10, 0, 0));
  EXPECT_EQ(trajectory.GetStart().Anchor, Vec3(0, 0, 0));
  EXPECT_EQ(trajectory.GetEnd().Anchor, Vec3(40, 0, 0));

  auto& follower = node.RequireComponent<TrajectoryFollower>();
  int ends = 0;
  const Disposable watch = follower.OnSegmentEndReached().Subscribe([&ends] { ++ends; });
  RunSeconds(1);
  // The follower waits for the first ContinueMove, so a second of running leaves the node where it
  // was put.
  EXPECT_EQ(node.Position(), Vec3(4, 0, 0));
  // Each segment takes its share of the five seconds.
  for (const auto& [length, end] : {std::pair(first, Vec3(10, 0, 0)), std::pair(second, Vec3(40, 0, 0))}) {
    const int ended = ends;
    follower.ContinueMove();
    // The segment's end is bracketed: 0.05 seconds before its share of the time is up no end has
    // been reported, and 0.05 seconds after it exactly one has.
    RunSeconds(5 * length / (first + second) - 0.05f);
    EXPECT_EQ(ends, ended);
    RunSeconds(0.1f);
    EXPECT_EQ(ends, ended + 1);
    EXPECT_EQ(node.Position(), end);
  }
  // Past the last segment it stays.
  follower.ContinueMove();
  RunSeconds(1);
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace Kelvane::Zovavod
