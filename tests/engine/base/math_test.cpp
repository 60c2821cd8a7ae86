#include "engine/base/math.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Kelvane
