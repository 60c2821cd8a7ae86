/*
 * Checks how the tilt follows an attitude sensor, the pointer or an override, by stepping it with
 * fixed frame times and comparing where the screen's normal ends up. Tilt and Input keep static
 * state, so the fixture resets both before and after a test. Since the tilt eases towards its
 * target, tests set a source, let it settle and only then compare.
 */
#include "engine/input/tilt.hpp"

#include "engine/host/screen.hpp"
#include "engine/input/input.hpp"
#include "tests/support/fake_attitude_sensor.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane {
namespace {

class TiltTest : public HostTest {
 protected:
  TiltTest() {
    auto sensor = std::make_unique<FakeAttitudeSensor>();
    // The host takes ownership; the raw pointer stays behind so tests can set readings and look at
    // Enabled.
    _sensor = sensor.get();
    _host.SetAttitudeSensor(std::move(sensor));
    Tilt::Reset();
    Input::Reset();
  }
  ~TiltTest() override {
    Tilt::Reset();
    Input::Reset();
  }

  // Runs 120 steps of a sixtieth, two seconds in all, enough to come within the tolerance of Near.
  static void Settle() {
    for (int frame = 0; frame < 120; ++frame) Tilt::Update(1 / 60.f);
  }
  /// How far a layer that leans with the tilt leans: the turn since rest applied to the screen's normal.
  static Vec3 Lean() { return glm::inverse(Tilt::Attitude()) * Axis::Forward; }
  static void PointAt(Vec2 share) { Input::Record(PointerEvent{PointerPhase::Move, share * Vec2(Screen::Size())}); }

  FakeAttitudeSensor* _sensor = nullptr;
};

// Compares directions by distance. A spin about the normal itself would go unnoticed, as it leaves
// Lean unchanged.
MATCHER_P(Near, expected, "") { return glm::distance(Vec3(arg), Vec3(expected)) < 1e-3f; }

TEST_F(TiltTest, FollowsTheSensorSmoothlyOnlyWhileOnAndKeepsItClosedOtherwise) {
  const Quat held = glm::angleAxis(glm::radians(30.f), Axis::Right);
  _sensor->Reading = held;
  Settle();
  EXPECT_EQ(Tilt::Attitude(), NoRotation);
  EXPECT_FALSE(_sensor->Enabled);

  Tilt::SetEnabled(true);
  EXPECT_TRUE(_sensor->Enabled);
  Tilt::Update(1 / 60.f);
  const float firstStep = glm::angle(Tilt::Attitude());
  EXPECT_GT(firstStep, 0);
  // One step may cover less than a third of the 30 degrees, which tells smoothing from a jump.
  EXPECT_LT(firstStep, glm::radians(10.f));
  Settle();
  EXPECT_THAT(Lean(), Near(glm::inverse(held) * Axis::Forward));

  Tilt::SetEnabled(false);
  EXPECT_FALSE(_sensor->Enabled);
  // Switching off eases back to rest, so the lean is compared after settling.
  Settle();
  EXPECT_THAT(Lean(), Near(Axis::Forward));
}

TEST_F(TiltTest, WithoutASensorTheScreenLeansTowardsThePointer) {
  Tilt::SetEnabled(true);
  Settle();
  EXPECT_THAT(Lean(), Near(Axis::Forward));

  const float most = std::sin(glm::radians(Tilt::PointerDegrees));
  // Pairs a share of the screen with the expected lean. The middle gives none, an edge the full
  // angle, and 5 is held to the same lean as 1. At 0.75, halfway to the edge, the angle is halved
  // before the sine is taken.
  const std::pair<Vec2, Vec2> cases[] = {
      {{0.5f, 0.5f}, {0, 0}},  {{1, 0.5f}, {most, 0}},
      {{0, 0.5f}, {-most, 0}}, {{0.5f, 1}, {0, most}},
      {{0.5f, 5}, {0, most}},  {{0.75f, 0.5f}, {std::sin(glm::radians(Tilt::PointerDegrees / 2)), 0}},
  };
  for (const auto& [share, lean] : cases) {
    PointAt(share);
    Settle();
    EXPECT_NEAR(Lean().x, lean.x, 1e-3f) << share.x << ", " << share.y;
    EXPECT_NEAR(Lean().y, lean.y, 1e-3f) << share.x << ", " << share.y;
  }
}

TEST_F(TiltTest, AnOverrideStandsInForEverySourceUntilItIsTakenBack) {
  const Quat told = glm::angleAxis(glm::radians(-15.f), Axis::Up);
  // The sensor turns about another axis than the override, so the lean tells which of the two was
  // followed.
  _sensor->Reading = glm::angleAxis(glm::radians(30.f), Axis::Right);
  Tilt::SetEnabled(true);
  Tilt::Override(told);
  Settle();
  EXPECT_THAT(Lean(), Near(glm::inverse(told) * Axis::Forward));

  Tilt::Override(std::nullopt);
  Settle();
  EXPECT_THAT(Lean(), Near(glm::inverse(*_sensor->Reading) * Axis::Forward));
}

}  // namespace
}  // namespace Kelvane
