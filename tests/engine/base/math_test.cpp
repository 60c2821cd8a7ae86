#include "engine/base/math.hpp"

#include <gtest/gtest.h>

#include "engine/base/quaternions.hpp"

namespace Kelvane {
namespace {

TEST(Math, AYawOfNinetyTurnsForwardToRight) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right), 1e-5f);
  EXPECT_LT(glm::distance(LookRotation({3, -4, 0}) * Axis::Forward, Vec3{0.6f, -0.8f, 0}), 1e-5f);
}

TEST(Math, EulerAnglesSurviveARoundTrip) {
  for (const Vec3 angles : {Vec3{58, 0, 0}, Vec3{-20, 135, 40}, Vec3{0, -90, -170}, Vec3{90, 30, 0}}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x << ' ' << angles.y;
  }
}

TEST(Math, ANormalizedLerpRunsStraightTheShortWayAndOvershootsBeyondItsEnds) {
  const Quat quarter = FromEuler({0, 0, 90});
  const auto degrees = [](const Quat& rotation) { return glm::degrees(glm::angle(rotation)); };
  // Straight, not even in angle: a quarter of the way is short of a quarter of the turn.
  EXPECT_NEAR(degrees(NormalizedLerp(Quat(1, 0, 0, 0), quarter, 0.25f)), 21.6f, 0.1f);
  EXPECT_NEAR(degrees(NormalizedLerp(Quat(1, 0, 0, 0), quarter, 0.5f)), 45, 0.01f);
  EXPECT_NEAR(glm::length(NormalizedLerp(Quat(1, 0, 0, 0), quarter, 0.3f)), 1, 1e-5f);
  // The same turn written with the other sign goes the short way too.
  EXPECT_NEAR(degrees(NormalizedLerp(Quat(1, 0, 0, 0), -quarter, 0.5f)), 45, 0.01f);
  EXPECT_GT(degrees(NormalizedLerp(Quat(1, 0, 0, 0), quarter, 1.2f)), 90);
}

}  // namespace
}  // namespace Kelvane
