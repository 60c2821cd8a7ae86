/*
 * Checks how a path of curve segments grows, reacts to moved points and measures its length.
 */
#include "game/core_game/movement/bezier_path.hpp"

#include <gtest/gtest.h>

namespace Kelvane::Zovavod {
namespace {

TEST(BezierPath, GrowsBySegmentsAndStaysSmoothWhenAControlMoves) {
  BezierPath path;
  path.AddPoint({-1, 0, 0}, {0, 0, 0});
  EXPECT_EQ(path.SegmentsCount(), 0);
  path.AddPoint({1, 0, 0}, {2, 0, 0});
  // The four points lie in line at -1, 0, 1 and 2, so the length is 3.
  EXPECT_FLOAT_EQ(path.Length(), 3);

  path.AddPoint({5, 0, 0}, {});
  ASSERT_EQ(path.SegmentsCount(), 2);
  EXPECT_EQ(path.GetSegment(1).End.Control, Vec3(8, 0, 0));
  EXPECT_EQ(path.GetSegment(1).GetPoint(1), Vec3(5, 0, 0));

  path.MovePoint(2, {2, -4, 0});
  // The joint is at (2, 0, 0). The opposite control keeps its distance of 1 but turns to face away
  // from the moved one, from (3, 0, 0) to (2, 1, 0).
  EXPECT_EQ(path.GetPoint(4), Vec3(2, 1, 0));
  path.MovePoint(3, {2, 0, 7});
  // Moving a joint carries its controls along, here by 7 in z.
  EXPECT_EQ(path.GetPoint(2), Vec3(2, -4, 7));
}

TEST(BezierPath, ALongBendIsMeasuredCloserThanItsControlPolygon) {
  const PathSegment arch{{{0, 0, 0}, {0, 100, 0}}, {{100, 0, 0}, {100, 100, 0}}};
  // The chord is 100 and the control polygon 300; the curve itself is 200 long.
  EXPECT_NEAR(arch.Length(), 200, 3);
}

}  // namespace
}  // namespace Kelvane::Zovavod
