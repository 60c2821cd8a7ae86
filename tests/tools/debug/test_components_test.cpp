/*
 * Exercises two debug components in small scenes built from JSON. One hands a spot light's cookie,
 * matrix and colour to the camera and the ground sprite; the other fits its own sprite over a
 * first one in size, place and turn. The last test goes through the scene page, whose buttons act
 * on the bounds changers found in the world. Nodes are linked by name, as in "#Eye", so the names
 * in the JSON must match the lookups.
 */
#include "tools/debug/test_components.hpp"

#include "engine/components.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/spot_light.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node.hpp"
#include "libs/utilities/prefs.hpp"
#include "tests/support/gui_test.hpp"
#include "tests/support/scene_test.hpp"
#include "tools/debug/pages/scene_entry.hpp"

namespace Kelvane::Tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TestComponents : public SceneTest {
 protected:
  TestComponents() {
    RegisterEngineComponents(_world.Registry());
    // The scenes name these components in their JSON, so they must be registered before Build is
    // called.
    _world.Registry().Add<LightCookiesTest, BoundsChangerDebug>();
    _assets.Provide("test/pattern.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
      <rect width="4" height="4" fill="#FFFFFF"/></svg>)");
  }

  // Compares axis by axis with a small tolerance, since scales and bounds come out of float
  // arithmetic; a failure names the axis.
  static void ExpectNear(Vec3 actual, Vec3 expected) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4f) << axis;
  }
};

TEST_F(TestComponents, TheCookieFollowsTheSpotLightEachFrameAndLeavesWithTheComponent) {
  // The light hangs ten above the origin and is turned to look straight down at a ground sprite
  // laid flat.
  Node& root = Build(R"({"children": [
    {"name": "Eye", "components": {"Camera": {}}},
    {"name": "Spot", "position": [0, 10, 0], "rotation": [90, 0, 0],
     "components": {"SpotLight": {"Range": 20, "Color": "#FF8000", "Intensity": 2}}},
    {"name": "Ground", "rotation": [90, 0, 0], "components": {"SpriteRenderer": {"Sprite": "test/pattern"}}},
    {"name": "Test", "components": {"LightCookiesTest": {"_camera": "#Eye", "_lightMap": "test/pattern",
      "_meshRenderer": "#Ground", "_spotLight": "#Spot", "_cookieSize": 3}}}]})");
  const Camera& camera = root.Find("Eye")->RequireComponent<Camera>();
  Node& spot = *root.Find("Spot");
  RunFrames(1);
  // The cookie size of 3 serves for both width and height.
  EXPECT_EQ(camera.Light.Cookie.WorldToLight, spot.RequireComponent<SpotLight>().WorldToLight({3, 3}));
  EXPECT_EQ(camera.Light.Cookie.WorldToLight,
            root.Find("Test")->RequireComponent<LightCookiesTest>().SpotLightMatrix());
  // The light's colour is multiplied by its intensity of 2: red 1 becomes 2, and green 0x80, or
  // 128 of 255, becomes about 1.004. Values above 1 are kept.
  EXPECT_EQ(camera.Light.Cookie.Light, (Color{2, 2 * 0x80 / 255.f, 0}));
  EXPECT_EQ(root.Find("Ground")->RequireComponent<SpriteRenderer>().Cookie.Address(), "test/pattern");

  // A point right below the light, in the middle of its box, leaves that middle as the light moves over it.
  const auto placeOfTheMiddle = [&] { return camera.Light.Cookie.WorldToLight * Vec4(0, 0, 0, 1); };
  EXPECT_NEAR(placeOfTheMiddle().x, 0, 1e-5f);
  spot.SetPosition({1.5f, 10, 0});
  RunFrames(1);
  // The box is 3 wide and becomes 1 wide in light space, so a light moved by 1.5 leaves the old
  // middle at -1.5 / 3 = -0.5.
  EXPECT_NEAR(placeOfTheMiddle().x, -0.5f, 1e-5f);

  root.Find("Test")->SetActive(false);
  // No frame runs in between: switching the node off must itself clear the cookie, back to an
  // identity matrix and a black light.
  EXPECT_EQ(camera.Light.Cookie.WorldToLight, Mat4(1));
  EXPECT_EQ(camera.Light.Cookie.Light, (Color{0, 0, 0}));
}

TEST_F(TestComponents, TheBoundsChangerFitsItsOwnPictureOverTheFirstInSizePlaceAndTurn) {
  Node& root = Build(R"({"children": [
    {"name": "First", "position": [1, 2, 3], "scale": [3, 2, 1],
     "components": {"SpriteRenderer": {"Sprite": "test/pattern", "Size": [2, 1]}}},
    {"name": "Second", "position": [7, 7, 7], "scale": [5, 5, 5],
     "components": {"SpriteRenderer": {"Sprite": "test/pattern", "Size": [4, 0.5]},
                    "BoundsChangerDebug": {"_firstRenderer": "#First"}}}]})");
  Node& first = *root.Find("First");
  Node& second = *root.Find("Second");
  BoundsChangerDebug& changer = second.RequireComponent<BoundsChangerDebug>();
  // Six by two against four by a half: the scale that makes the second six by two.
  changer.NormalizeScale();
  // The first picture is 2 x 1 at scale 3 x 2, hence 6 x 2. The second is 4 x 0.5, so it needs 6 /
  // 4 = 1.5 and 2 / 0.5 = 4; its earlier scale of 5 plays no part.
  ExpectNear(second.LocalScale(), {1.5f, 4, 1});
  ExpectNear(second.RequireComponent<SpriteRenderer>().WorldBounds().Size(), {6, 2, 0});
  ExpectNear(second.LocalPosition(), {1, 2, 3});

  // Only the turn in the picture's plane is taken.
  first.SetLocalRotation(FromEuler({40, 0, 30}));
  // The first is tipped by 40 about x and turned by 30 about z; the second may take over only the
  // 30.
  changer.NormalizeScale();
  EXPECT_NEAR(ToEuler(second.LocalRotation()).z, 30, 1e-3f);
  EXPECT_NEAR(ToEuler(second.LocalRotation()).x, 0, 1e-3f);

  // A first picture of no width leaves the second as it was, and says why.
  first.SetLocalRotation(NoRotation);
  first.RequireComponent<SpriteRenderer>().Size = {0, 1};
  const Vec3 scaleBefore = second.LocalScale();
  changer.NormalizeScale();
  // The scale is compared with the one from the call before, so a refused fit must not leave a
  // zero or half-written scale.
  ExpectNear(second.LocalScale(), scaleBefore);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Second cannot take the size of First")));
}

// The debug menu is in a development build only.
#if ZOVAVOD_DEVELOPMENT

TEST_F(GuiTest, TheScenePageNormalizesTheBoundsChangerWhoseButtonIsPressed) {
  RegisterEngineComponents(_world.Registry());
  _world.Registry().Add<BoundsChangerDebug>();
  _assets.Provide("test/pattern.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
  SceneEntry page;
  Utilities::Prefs prefs("Test");
  _draw = [&] { page.Draw(prefs); };
  // With no bounds changer in the world the page offers no button.
  EXPECT_EQ(All("Normalize Scale").size(), 0);

  Node& root = Build(R"({"children": [
    {"name": "First", "scale": [3, 2, 1], "components": {"SpriteRenderer": {"Sprite": "test/pattern"}}},
    {"name": "Second", "components": {"SpriteRenderer": {"Sprite": "test/pattern"},
      "BoundsChangerDebug": {"_firstRenderer": "#First"}}},
    {"name": "Third", "components": {"SpriteRenderer": {"Sprite": "test/pattern"},
      "BoundsChangerDebug": {"_firstRenderer": "#First"}}}]})");
  // Buttons are counted from 0, so this presses the second one, which belongs to Third.
  Tap("Normalize Scale", 1);
  // Both sprites use the same picture without a size of their own, so matching sizes come down to
  // copying First's scale.
  EXPECT_EQ(root.Find("Third")->LocalScale(), Vec3(3, 2, 1));
  EXPECT_EQ(root.Find("Second")->LocalScale(), Vec3(1));
}

#endif

}  // namespace
}  // namespace Kelvane::Tools
