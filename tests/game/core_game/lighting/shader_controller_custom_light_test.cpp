/*
 * Builds a small scene with a camera, a lamp and the light component, then reads the settings back
 * from the camera after a frame. The component fills the camera's light every frame, so changes to
 * the lamp show up one frame later.
 */
#include "game/core_game/lighting/shader_controller_custom_light.hpp"

#include "engine/components.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class CustomLight : public SceneTest {
 protected:
  // The types are registered before any scene is built, as the scene text refers to components by
  // name.
  CustomLight() {
    RegisterEngineComponents(_world.Registry());
    _world.Registry().Add<ShaderControllerCustomLight>();
  }
};

TEST_F(CustomLight, GivesItsCameraEverySettingAndFollowsItsLightAreasFrameByFrame) {
  Node& root = Build(R"({"children": [
    {"name": "Eye", "components": {"Camera": {}}},
    {"name": "Lamp", "position": [2, 0, 3], "scale": [4, 1, 1], "active": false},
    {"name": "Light", "components": {"ShaderControllerCustomLight": {"_camera": "#Eye",
      "_outsideColor": "#202040", "_lightPowerInside": 3, "_lightMinSoftPower": 0.2, "_lightMaxSoftPower": 0.9,
      "_lightPower": 2, "_lightColor": "#FF8000", "_shadeColor": "#102030", "_shadowColor": "#00000080",
      "_pointLightPositions": ["#Lamp"]}}}]})");
  // A reference, not a copy, so the checks after the second frame see the updated values.
  const Lighting& light = root.Find("Eye")->RequireComponent<Camera>().Light;
  RunFrames(1);
  EXPECT_EQ(light.OutsideColor, (Color{0x20 / 255.f, 0x20 / 255.f, 0x40 / 255.f}));
  EXPECT_EQ(light.InsidePower, 3);
  EXPECT_EQ(light.SoftEdge, Vec2(0.2f, 0.9f));
  EXPECT_EQ(light.AttenuationPower, 2);
  // Each pair of hex digits becomes a fraction of 255, so 80 gives 128 / 255, about 0.5.
  EXPECT_EQ(light.LightColor, (Color{1, 0x80 / 255.f, 0}));
  EXPECT_EQ(light.ShadeColor, (Color{0x10 / 255.f, 0x20 / 255.f, 0x30 / 255.f}));
  EXPECT_EQ(light.ShadowColor, (Color{0, 0, 0, 0x80 / 255.f}));
  // An area lights whether its node is active or not.
  EXPECT_EQ(light.Areas[0].Position, Vec3(2, 0, 3));
  // The radius is the lamp's scale along x, here 4; the next area has no lamp and stays at zero.
  EXPECT_EQ(light.Areas[0].Radius, 4);
  EXPECT_EQ(light.Areas[1].Radius, 0);

  root.Find("Lamp")->SetLocalScale({1.5f, 1, 1});
  RunFrames(1);
  EXPECT_EQ(light.Areas[0].Radius, 1.5f);
}

}  // namespace
}  // namespace Kelvane::Zovavod
