#include "engine/render/spot_light.hpp"

#include "engine/components.hpp"
#include "engine/scene/node.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane {
namespace {

class SpotLightTest : public SceneTest {
 protected:
  SpotLightTest() { RegisterEngineComponents(_world.Registry()); }
};

TEST_F(SpotLightTest, ItsBoxTakesItsSquareAcrossAndItsRangeInDepthToMinusOneToOne) {
  // Ten above the ground, looking straight down with its up along +Z: its right is +X, and a point p lies at
  // (p.x / 2, p.z / 2, (2 × (10 − p.y) − 20.1) / 19.9) in a box of 2 to each side and 0.1 to 20 deep.
  const SpotLight& light =
      Build(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "components": {"SpotLight": {"Range": 20}}})")
          .RequireComponent<SpotLight>();
  const Mat4 toLight = light.WorldToLight({2, 2});
  const std::vector<std::pair<Vec3, Vec3>> cases{
      {{1, 0, 1}, {0.5f, 0.5f, -0.1f / 19.9f}},
      {{-2, 0, -2}, {-1, -1, -0.1f / 19.9f}},
      {{0, 9.9f, 0}, {0, 0, -1}},
      {{0, -10, 0}, {0, 0, 1}},
      {{2, 5, -1}, {1, -0.5f, -10.1f / 19.9f}},
  };
  for (const auto& [world, expected] : cases) {
    const Vec4 place = toLight * Vec4(world, 1);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(place[axis] / place.w, expected[axis], 1e-5f) << axis;
  }

  // Turned a quarter about its axis, its up is +X and its right -Z; its box is 4 wide and 1 high.
  Node& turned = Build(R"({"position": [0, 10, 0], "rotation": [90, 90, 0], "components": {"SpotLight": {}}})");
  const Vec4 place = turned.RequireComponent<SpotLight>().WorldToLight({4, 1}) * Vec4(1, 0, 1, 1);
  EXPECT_NEAR(place.x, -0.25f, 1e-5f);
  EXPECT_NEAR(place.y, 1, 1e-5f);
}

}  // namespace
}  // namespace Kelvane
