#include "game/core_game/lighting/fake_shadow_handler.hpp"

#include "engine/components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class FakeShadow : public SceneTest {
 protected:
  FakeShadow() {
    RegisterEngineComponents(_world.Registry());
    _world.Registry().Add<ShaderLightController, FakeShadowHandler>();
  }

  static constexpr std::string_view Tree = R"({"name": "Tree", "position": [1, 0, 2], "scale": 2,
      "components": {"FakeShadowHandler": {"_shadow": "#Shadow"}},
      "children": [{"name": "Shadow", "position": [0.5, 0.01, 0]}]})";
};

TEST_F(FakeShadow, LaysThePaintedShadowOnceAwayFromTheSunOverTheGround) {
  Node& root = Build(fmt::format(R"({{"children": [
    {{"name": "Eye", "components": {{"Camera": {{}}}}}},
    {{"name": "Sun", "rotation": [45, 90, 0]}},
    {{"name": "Light", "components": {{"ShaderLightController": {{"_camera": "#Eye", "_directionalLight": "#Sun"}}}}}},
    {}]}})",
                                 Tree));
  RunFrames(1);
  Vec3 along = root.Find("Sun")->Forward();
  along.y = 0;
  ASSERT_GT(glm::length(along), 0.5f);
  Node& shadow = *root.Find("Tree/Shadow");
  // Where the tree puts it, two units to the right of it at its scale, moved along the sun's way.
  EXPECT_LT(glm::distance(shadow.Position(), Vec3{2, 0.02f, 2} + along), 1e-4f);

  // Once only: the tree moves, and the shadow goes with it as painted, no longer laid.
  root.Find("Sun")->SetRotation(Quat(1, 0, 0, 0));
  root.Find("Tree")->SetPosition({3, 0, 2});
  RunFrames(1);
  EXPECT_LT(glm::distance(shadow.Position(), Vec3{4, 0.02f, 2} + along), 1e-4f);
}

TEST_F(FakeShadow, WithoutTheLevelsLightTheShadowStaysAsPainted) {
  Node& root = Build(fmt::format(R"({{"children": [{}]}})", Tree));
  RunFrames(1);
  EXPECT_LT(glm::distance(root.Find("Tree/Shadow")->Position(), Vec3{2, 0.02f, 2}), 1e-4f);
}

}  // namespace
}  // namespace Kelvane::Zovavod
