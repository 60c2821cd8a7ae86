/*
 * Draws small scenes offscreen and checks the colours at chosen points, along with camera
 * geometry, draw statistics, model loading, particles and tile merging. The fixture sets a camera
 * above green ground and provides a flat model that is red or blue, so a pixel's colour tells
 * which object is in front there. Tests build nodes from JSON, change a component and photograph
 * the scene again. Those about what is kept or put off from frame to frame call DrawFrame instead,
 * as the number of frames matters to them. The screen's size is shared state, set by the fixture
 * and put back after each test.
 */
#include "engine/render/renderer.hpp"

#include <limits>

#include <fmt/format.h>

#include "engine/components.hpp"
#include "engine/host/screen.hpp"
#include "engine/host/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gpu/gpu.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/spot_light.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/tilemap.hpp"
#include "engine/ui/graphics/image.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Compared exactly in many tests, so the scenes there are arranged to show these colours
// unblended.
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Black{0, 0, 0, 1};

/// A camera that looks straight down on ten units of ground, and a flat blob that is red or, in its second skin, blue.
class RendererTest : public SceneTest {
 protected:
  // The members are ready before this body runs, so the window exists when the screen is resized.
  // Components must be registered before Build can read the camera's JSON.
  RendererTest() {
    Screen::Resize({100, 100});
    RegisterEngineComponents(_world.Registry());
    // Skins are counted from 1 in a node's JSON: skin 1 changes nothing and stays red, skin 2
    // repaints the coat blue.
    _assets.Provide("test/blob.json",
                    R"({"Palette": {"Coat": "#FF0000"}, "Skins": [{}, {"Palette": {"Coat": "#0000FF"}}],
      "Parts": [{"Name": "Body", "Shapes": [{"Size": 2, "Paint": "Coat", "Flatness": 1}]}]})");
    _camera =
        Build(
            R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "components": {"Camera": {"Background": "#00FF00"}}})")
            .GetComponent<Camera>();
  }
  // Later tests would otherwise start with this size, or with one that a test here has set.
  ~RendererTest() override { Screen::Resize(Screen::DefaultSize); }

  // Photographs the scene anew on every call, so a change made between two calls shows. The
  // point's third component is its depth, which the conversion to IVec2 drops.
  Color SeenAt(Vec3 world) { return _renderer.Photograph().At(IVec2(_camera->WorldToScreenPoint(world))); }

  // Declared before the renderer, so that it is there first and goes last.
  Window _graphics{{.Offscreen = true}};
  Renderer _renderer;
  Camera* _camera = nullptr;
};

TEST_F(RendererTest, ShowsTheNearestShapeOfTheLayersThatTheCameraSees) {
  // Three units above the red blob at the same place, so blue is seen only if the nearer shape
  // wins.
  Node& upper = Build(R"({"model": "test/blob", "skin": 2, "layer": "Objects", "position": [2, 3, 3]})");
  Build(R"({"model": "test/blob", "position": [2, 0, 3]})");
  EXPECT_EQ(SeenAt({2, 0, 3}), Blue);
  // This point and the next mirror the first in x and in z; a picture flipped either way would
  // show a blob there.
  EXPECT_EQ(SeenAt({-2, 0, 3}), Green);
  EXPECT_EQ(SeenAt({2, 0, -3}), Green);

  // Moves the part and not the node: from x 2 by -4 to x -2, which uncovers the red blob below.
  upper.Find("Body")->SetLocalPosition({-4, 0, 0});
  EXPECT_EQ(SeenAt({-2, 0, 3}), Blue);
  EXPECT_EQ(SeenAt({2, 0, 3}), Red);
  // The blue blob is on the Objects layer, so leaving that out of the mask shows bare ground.
  _camera->CullingMask = MaskOf(Layer::Default);
  EXPECT_EQ(SeenAt({-2, 0, 3}), Green);
}

TEST_F(RendererTest, OnlyACameraThatMultisamplesSmoothsTheEdgesOfTheWorld) {
  Build(R"({"model": "test/blob", "layer": "Objects", "rotation": [0, 30, 0]})");
  // Counts the pixels that are neither pure red nor pure green. Shading of the ground is counted
  // too, so only the difference between two counts tells of smoothing.
  const auto blended = [&] {
    const Bitmap photograph = _renderer.Photograph();
    int count = 0;
    for (int y = 0; y < photograph.Size().y; ++y) {
      for (int x = 0; x < photograph.Size().x; ++x)
        count += photograph.At({x, y}) != Red && photograph.At({x, y}) != Green;
    }
    return count;
  };
  const int smooth = blended();
  _camera->Multisampling = false;
  const int hard = blended();
  // The ground beside the shape is shaded either way.
  EXPECT_LT(hard, smooth);
}

TEST_F(RendererTest, AStackedCameraDrawsOverItsBase) {
  // The base camera must not see the Effects layer, so that blue can come only from the overlay.
  _camera->CullingMask = MaskOf(Layer::Default);
  Build(R"({"model": "test/blob", "position": [0, 5, 0]})");
  Build(R"({"model": "test/blob", "skin": 2, "layer": "Effects"})");
  auto& overlay = Build(R"({"position": [0, 20, 0], "rotation": [90, 0, 0],
    "components": {"Camera": {"RenderType": "Overlay", "Layers": ["Effects"]}}})")
                      .RequireComponent<Camera>();
  EXPECT_EQ(SeenAt(Vec3(0)), Red);
  // The overlay draws nothing until it is in the stack. Its blue blob lies five units below the
  // red one and still covers it, because the overlay clears the depth first.
  _camera->Stack.emplace_back(overlay);
  EXPECT_EQ(SeenAt(Vec3(0)), Blue);
  // With the base's depth kept, the nearer red blob hides the blue one again.
  overlay.ClearDepth = false;
  EXPECT_EQ(SeenAt(Vec3(0)), Red);
}

TEST_F(RendererTest, ACameraThatDrawsIntoAPictureLeavesTheScreenToTheMainOneAndTheInterfaceShowsThePicture) {
  // Far off, as a creative stands, with a camera of its own.
  Build(R"({"model": "test/blob", "skin": 2, "position": [500, 0, 0]})");
  auto& eye = Build(R"({"position": [500, 20, 0], "rotation": [90, 0, 0],
    "components": {"Camera": {"Background": "#FF0000", "TargetSize": [40, 20]}}})")
                  .RequireComponent<Camera>();
  // The eye was built later, yet a camera with a target does not become the main one.
  EXPECT_EQ(Camera::Main(), _camera);
  ASSERT_TRUE(eye.TargetTexture());
  EXPECT_EQ(eye.TargetTexture()->Size(), IVec2(40, 20));
  EXPECT_FLOAT_EQ(eye.VisibleSize().x, 2 * eye.VisibleSize().y);
  // Points are in the pixels of the eye's own picture: the middle of 40 by 20, at a depth of 20
  // units.
  EXPECT_NEAR(glm::distance(eye.WorldToScreenPoint({500, 0, 0}), Vec3(20, 10, 20)), 0, 1e-3);

  EXPECT_EQ(_renderer.Photograph().At({50, 50}), Green);
  // Read after the photograph, which is what draws the scene.
  const Bitmap picture = eye.Target()->Read();
  EXPECT_EQ(picture.At({20, 10}), Blue);
  EXPECT_EQ(picture.At({1, 1}), Red);

  auto& image = Build(R"({"components": {"Canvas": {"ReferenceResolution": [100, 100]}},
    "children": [{"name": "Picture", "anchor": "fill", "components": {"Image": {}}}]})")
                    .Find("Picture")
                    ->RequireComponent<Image>();
  image.RawTexture = eye.TargetTexture();
  RunFrames();
  // Kept to its proportions, across the middle of the screen.
  EXPECT_EQ(_renderer.Photograph().At({50, 50}), Blue);
  // 40 by 20 fitted into 100 by 100 becomes 100 by 50, from row 25 to 75. Row 30 shows the
  // picture's red background, and row 2 the ground outside it.
  EXPECT_EQ(_renderer.Photograph().At({2, 30}), Red);
  EXPECT_EQ(_renderer.Photograph().At({2, 2}), Green);

  // Without a picture it is a camera of the screen again.
  eye.SetTargetSize({0, 0});
  EXPECT_FALSE(eye.TargetTexture());
  // Now that it draws to the screen, the eye takes over from the fixture's camera.
  EXPECT_EQ(Camera::Main(), &eye);
}

TEST_F(RendererTest, ManyModelsCostNoMoreDrawCallsThanOneAndSceneryIsDrawnOnlyWhenItChanges) {
  // The counters run on from frame to frame, so they are cleared to get the cost of one.
  const auto cost = [this] {
    Gpu::Statistics() = {};
    _renderer.DrawFrame();
    return Gpu::Statistics();
  };
  Node& tree = Build(R"({"model": "test/blob", "layer": "Scenery", "position": [3, 0, 3]})");
  EXPECT_GT(cost().Triangles, 0);
  // Nothing has changed since the last frame, so the scenery comes from the picture kept of it.
  EXPECT_EQ(cost().Triangles, 0);
  // A new skin, and below a new place, must each make that picture be drawn again.
  tree.RequireComponent<ModelRenderer>().SetSkin(2);
  EXPECT_EQ(SeenAt({3, 0, 3}), Blue);
  tree.SetLocalPosition({-3, 0, 3});
  EXPECT_EQ(SeenAt({3, 0, 3}), Green);

  for (int count = 0; count < 20; ++count) Build(fmt::format(R"({{"model": "test/blob", "skin": {}}})", count % 2 + 1));
  // The skins alternate between 1 and 2 over twenty models; a call for each model would give at
  // least twenty.
  EXPECT_EQ(cost().DrawCalls, 2);
}

TEST_F(RendererTest, SceneryThatMovesFrameAfterFrameIsDrawnWithTheWorldAndPicturedAgainOnceStill) {
  _renderer.Multisampling = false;
  // Returns the frame with the triangles it cost. The frame is drawn before the counter is read.
  const auto draw = [this] {
    Gpu::Statistics() = {};
    Bitmap frame = _renderer.DrawFrame().Read();
    return std::pair(std::move(frame), Gpu::Statistics().Triangles);
  };
  const auto at = [this](const Bitmap& frame, Vec3 world) {
    return frame.At(IVec2(_camera->WorldToScreenPoint(world)));
  };
  Node& tree = Build(R"({"model": "test/blob", "layer": "Scenery", "position": [3, 0, 3]})");
  Build(R"({"model": "test/blob", "skin": 2, "layer": "Objects", "position": [-3, 3, -3]})");
  // The first frame also draws the scenery into its picture. The second no longer does, so its
  // count is that of the blue blob alone.
  draw();
  const int worldAlone = draw().second;

  for (const float x : {2.f, 1.f, 0.f, -1.f}) {
    tree.SetLocalPosition({x, 0, 3});
    const auto [frame, triangles] = draw();
    EXPECT_EQ(at(frame, {x, 0, 3}), Red) << x;
    // The blob reaches one unit to each side, so this point is just clear of it but was covered a
    // frame ago. Moving from 3 to 2, it uncovers x 3.5; an outdated picture would still show red
    // there.
    EXPECT_EQ(at(frame, {x + 1.5f, 0, 3}), Green) << x;
    EXPECT_EQ(at(frame, {-3, 0, -3}), Blue) << x;
    // More triangles than the world alone shows that the moving tree is drawn directly.
    EXPECT_GT(triangles, worldAlone) << x;
  }
  // A frame of rest in a few is no rest; held still a while, it is pictured again and the picture kept.
  int framesDrawn = 0;
  // Runs until the count falls back to the world alone, which means that the tree comes from its
  // picture again.
  for (auto still = draw(); still.second > worldAlone; still = draw()) {
    EXPECT_EQ(at(still.first, {-1, 0, 3}), Red);
    EXPECT_EQ(at(still.first, {0.5f, 0, 3}), Green);
    // Ends the loop if the scenery never settles.
    ASSERT_LT(++framesDrawn, 20);
  }
  // It must not be pictured again too soon, or scenery that rests only briefly would be pictured
  // over and over.
  EXPECT_GT(framesDrawn, 3);
  EXPECT_EQ(at(draw().first, {-1, 0, 3}), Red);
}

TEST_F(RendererTest, NightSparesOnlyTheLightAreasOnSceneryAndModelsAlike) {
  Build(R"({"model": "test/blob", "layer": "Scenery", "position": [3, 0, -3]})");
  Build(R"({"model": "test/blob", "position": [-3, 0, -3]})");
  _camera->Light = {.OutsideColor = Black, .InsideColor = {}, .SoftEdge = {0.9f, 1}};
  for (const float x : {3.f, -3.f}) {
    // The same slot is used in both passes, so the first area goes when the second comes. The
    // blobs are 6 apart and the area reaches 3, so only one is lit at a time.
    _camera->Light.Areas[4] = {{x, 0, -3}, 3};
    EXPECT_EQ(SeenAt({x, 0, -3}), Red);
    EXPECT_EQ(SeenAt({-x, 0, -3}), Black);
  }
  // Stands outside the remaining area, so the green ground there is lit by the lantern alone.
  _camera->Light.Lantern = {.Position = {0, 0, 3}, .Reach = {2, 2}, .Intensity = 1};
  EXPECT_EQ(SeenAt({0, 0, 3}), Green);
}

TEST_F(RendererTest, TheLightsColourPowerAndShadeChangeWhatTheAreasAndTheFormsShow) {
  _assets.Provide("test/ball.json", R"({"Shapes": [{"Form": "Ball", "Size": 2, "Paint": "#FFFFFF"}]})");
  Build(R"({"model": "test/blob", "position": [3, 0, -3]})");
  _camera->Light = {.OutsideColor = Black, .InsideColor = {}, .SoftEdge = {0, 1}};
  // The blob is 3 from the middle of an area that reaches 6, and the fade runs over the whole of
  // it.
  _camera->Light.Areas[0] = {{0, 0, -3}, 6};
  // Halfway out the light has faded to half, and the power bends that share.
  const auto redAtPower = [&](float power) {
    _camera->Light.AttenuationPower = power;
    return SeenAt({3, 0, -3}).R;
  };
  // Half the light raised to the powers 0, 1 and 3 gives 1, 0.5 and 0.125.
  EXPECT_NEAR(redAtPower(0), 1, 0.02f);
  EXPECT_NEAR(redAtPower(1), 0.5f, 0.1f);
  EXPECT_LT(redAtPower(3), 0.35f);

  _camera->Light.AttenuationPower = 0;
  _camera->Light.LightColor = Blue;
  // A red surface has no blue to give back, so blue light leaves it black.
  EXPECT_EQ(SeenAt({3, 0, -3}), Black);
  _camera->Light.LightColor = {};
  // An edge that ends where it begins is sharp.
  _camera->Light.AttenuationPower = 1;
  _camera->Light.SoftEdge = {1, 1};
  // Halfway out and at power 1, a fading edge would give half the red; full red shows that there
  // is no fade.
  EXPECT_EQ(SeenAt({3, 0, -3}), Red);

  // Clears the night and the area, so that only the shade colour differs between the next two
  // photographs.
  _camera->Light = {};
  Build(R"({"model": "test/ball", "position": [-3, 0, 3]})");
  // The lower right of a ball is turned from the light.
  const Vec3 shadedSide{-2.4f, 0, 2.4f};
  const Color shade = SeenAt(shadedSide);
  _camera->Light.ShadeColor = Black;
  // The ball is white and the ground has no blue, so comparing blue also fails if the point misses
  // the ball.
  EXPECT_LT(SeenAt(shadedSide).B, shade.B - 0.1f);
}

TEST_F(RendererTest, ACookieShowsItsLightOnlyOnAPictureThatHasItAndOnlyInsideTheLightsBox) {
  _assets.Provide("test/grey.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
    <rect width="8" height="8" fill="#808080"/></svg>)");
  // White on its left half and black on its right, so the side that is lit also shows which way
  // the cookie lies.
  _assets.Provide("test/left.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
    <rect width="8" height="8" fill="#000000"/><rect width="4" height="8" fill="#FFFFFF"/></svg>)");
  SpriteRenderer& ground =
      Build(R"({"rotation": [90, 0, 0], "components": {"SpriteRenderer": {"Sprite": "test/grey", "Size": 10}}})")
          .RequireComponent<SpriteRenderer>();
  const SpotLight& spot =
      Build(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "components": {"SpotLight": {"Range": 20}}})")
          .RequireComponent<SpotLight>();
  // The light's own settings draw nothing here: the camera is given the matrix into its box, and
  // the colour.
  _camera->Light.Cookie = {spot.WorldToLight({2, 2}), {1, 1, 1}};
  // The light is on already, but the ground has no cookie yet and so keeps its plain grey, 128 of
  // 255.
  const float grey = SeenAt({-1, 0, 0}).R;
  EXPECT_NEAR(grey, 0.5f, 0.02f);

  ground.Cookie = Asset<Sprite>("test/left");
  // In the white half the light adds to the grey up to full brightness.
  EXPECT_NEAR(SeenAt({-1, 0, 0}).R, 1, 0.02f);
  // The cookie's dark half, and the ground outside the light's square.
  for (const Vec3 point : {Vec3{1, 0, 0}, Vec3{-3, 0, 0}, Vec3{-1, 0, 3}}) EXPECT_NEAR(SeenAt(point).R, grey, 0.02f);
}

TEST_F(RendererTest, ALongShapeShadesTheGroundBesideItButHardlyPastItsEnds) {
  _assets.Provide("test/rail.json", R"({"Shapes": [{"Form": "Box", "Size": [6, 0.1, 1], "Paint": "#FF0000"}]})");
  // Raised by half its height of 0.1, so that it rests on the ground.
  Build(R"({"position": [0, 0.05, 0], "components": {"ModelRenderer": {"Model": "test/rail", "CastsShadow": true}}})");
  // The rail ends at z 0.5, so this is 0.1 beside it. Having no red proves that the point is on
  // the ground and not on the rail.
  const Color beside = SeenAt({0, 0, 0.6});
  EXPECT_LT(beside.G, Green.G);
  EXPECT_EQ(beside.R, 0);
  // Half a unit past the end at x 3, and below half a unit off the long side: the shade has ended
  // at both.
  EXPECT_EQ(SeenAt({3.5f, 0, 0}), Green);
  EXPECT_EQ(SeenAt({0, 0, 1}), Green);
}

TEST_F(RendererTest, PortraitsShowTheirSkinAndCapturesAreBlurred) {
  _assets.Provide("test/face.json", R"({"Model": "test/blob"})");
  Build(R"({"rotation": [90, 0, 0], "components": {"SpriteRenderer": {"Sprite": "test/face#2", "Size": 4}}})");
  EXPECT_EQ(SeenAt(Vec3(0)), Blue);
  EXPECT_EQ(SeenAt({3, 0, 3}), Green);
  // The model has two skins, so a third is an error and not a fall back to the first.
  EXPECT_THROW(_assets.Load<Sprite>("test/face#3"), Error);

  const Sprite blurred(Renderer::CaptureBlurred({.Strength = 8}));
  // The capture is painted into a target of its own, so that it can be read back without the
  // scene.
  RenderTarget copy({100, 100});
  copy.Bind();
  ScreenPainter().PaintGround(blurred.Picture(), _camera->View(), {});
  // The portrait is 4 units wide at 10 pixels a unit and ends at column 70. Blue at column 74 can
  // only have come there by the blur, while the ground's green still prevails.
  const Color besideTheBlob = copy.Read().At({74, 50});
  EXPECT_GT(besideTheBlob.B, 0.05f);
  EXPECT_GT(besideTheBlob.G, 0.5f);
}

TEST_F(RendererTest, EachFramePaintsOneOfThePortraitsAskedFor) {
  _assets.Provide("test/face.json", R"({"Model": "test/blob"})");
  for (const char* placed : {R"("position": [-3, 0, 0], "components": {"SpriteRenderer": {"Sprite": "test/face")",
                             R"("position": [3, 0, 0], "components": {"SpriteRenderer": {"Sprite": "test/face#2")"}) {
    // The pieces above leave three objects open, and the six braces, halved by the formatting,
    // close them.
    Build(fmt::format(R"({{"rotation": [90, 0, 0], {}, "Size": 2}}}}}})", placed));
  }
  // Counts how many of the two portraits show, from 0 to 2. It draws a plain frame, as a
  // photograph shows a portrait at once.
  const auto painted = [this] {
    const Bitmap frame = _renderer.DrawFrame().Read();
    return (frame.At(IVec2(_camera->WorldToScreenPoint({-3, 0, 0}))) == Red) +
           (frame.At(IVec2(_camera->WorldToScreenPoint({3, 0, 0}))) == Blue);
  };
  // The first frame asks for both.
  EXPECT_EQ(painted(), 0);
  EXPECT_EQ(painted(), 1);
  EXPECT_EQ(painted(), 2);
}

TEST_F(RendererTest, ScreenPointsAndRaysAgreeWithTheProjectionUnderEveryLens) {
  struct Lens {
    bool IsOrthographic;
    bool IsPhysical;
    GateFit Fit;
    Vec2 Shift;
  };
  // Covers both projections, with and without a shift to either side, and gates that fit
  // differently.
  const Lens lenses[] = {{true, false, GateFit::None, Vec2(0)},
                         {false, false, GateFit::None, Vec2(0)},
                         {true, false, GateFit::None, {0.3f, -0.1f}},
                         {false, true, GateFit::Vertical, {-0.4f, 0.2f}},
                         {false, true, GateFit::Overscan, {0.25f, 0}}};
  // Twice as wide as high, so that mixing up the two sides would show.
  Screen::Resize({100, 50});
  _camera->GetNode().SetRotation(FromEuler({58, 20, 0}));
  // On the ground, since the ray is followed back to height 0 below.
  const Vec3 point{3, 0, 14};
  for (const Lens& lens : lenses) {
    SCOPED_TRACE(NameOf(lens.Fit));
    _camera->IsOrthographic = lens.IsOrthographic;
    _camera->IsPhysical = lens.IsPhysical;
    _camera->Fit = lens.Fit;
    _camera->LensShift = lens.Shift;
    const Vec3 screen = _camera->WorldToScreenPoint(point);
    const Vec4 clip = _camera->View().ViewProjection * Vec4(point, 1);
    // Clip coordinates run from -1 to 1: adding 1 and scaling by half the screen gives pixels, so
    // 0 becomes the middle at 50, 25.
    EXPECT_NEAR(glm::distance((Vec2(clip) / clip.w + 1.f) * Vec2(50, 25), Vec2(screen)), 0, 1e-2);
    // The way back: the ray through the pixel must meet the ground at the point it came from.
    EXPECT_NEAR(glm::distance(_camera->ScreenPointToRay(screen).AtHeight(0), point), 0, 1e-3);
  }
}

TEST_F(RendererTest, APhysicalLensFitsItsSensorAndItsShiftMovesWhatIsDrawn) {
  Screen::Resize({100, 50});
  _camera->IsOrthographic = false;
  _camera->IsPhysical = true;
  _camera->SensorSize = {36, 24};
  // The span at a distance is the sensor times distance over focal length: 36 * 20 / 12 = 60 and
  // 24 * 20 / 12 = 40.
  _camera->FocalLength = 12;
  // At 20 units the sensor spans 60 by 40: the vertical fit shows 80 across, the horizontal 60 across and 30 up.
  const std::pair<GateFit, Vec2> fits[] = {{GateFit::Vertical, {80, 40}},
                                           {GateFit::Horizontal, {60, 30}},
                                           {GateFit::Fill, {60, 30}},
                                           {GateFit::Overscan, {80, 40}},
                                           {GateFit::None, {60, 40}}};
  // On this screen, wider in proportion than the sensor, Fill agrees with the horizontal fit and
  // Overscan with the vertical. None keeps the sensor's own shape.
  for (const auto& [fit, size] : fits) {
    _camera->Fit = fit;
    EXPECT_NEAR(glm::distance(_camera->WindowAt(20).Size(), size), 0, 1e-3) << NameOf(fit);
  }

  // Seen in perspective, the blob is shaded.
  const auto isRed = [](Color color) { return color.R > 0.8f && color.G < 0.2f && color.B < 0.2f; };
  Build(R"({"model": "test/blob", "position": [0, 0, 0]})");
  EXPECT_PRED1(isRed, SeenAt({0, 0, 0}));
  _camera->LensShift = {0.45f, 0};
  const Vec3 shifted = _camera->WorldToScreenPoint({0, 0, 0});
  // The shift is a share of the screen's width: 0.45 of 100 pixels moves the blob from column 50
  // to 5.
  EXPECT_NEAR(shifted.x, 50 - 0.45f * 100, 1e-3);
  EXPECT_PRED1(isRed, SeenAt({0, 0, 0}));
  // SeenAt follows the shifted point, so a fixed pixel is needed too: the blob must have left the
  // middle.
  EXPECT_EQ(_renderer.Photograph().At({50, 25}), Green);
}

TEST_F(RendererTest, MirroredPartsComeInPairsAndFaultyModelsAreNamed) {
  // The head's scale of 2 doubles the ear's offset of 1, and the mirrored copy has x negated: 2
  // and -2, both at the head's height.
  _assets.Provide("test/ears.json", R"({"Parts": [{"Name": "Head", "At": [0, 2, 0], "Scale": 2,
    "Parts": [{"Name": "Ear", "At": [1, 0, 0], "Mirror": true}]}]})");
  const Node& figure = Build(R"({"model": "test/ears"})");
  EXPECT_EQ(figure.Find("EarLeft")->Position(), Vec3(2, 2, 0));
  EXPECT_EQ(figure.Find("EarRight")->Position(), Vec3(-2, 2, 0));

  // Names a paint without a palette to find it in.
  _assets.Provide("test/unpainted.json", R"({"Shapes": [{"Paint": "Coat"}]})");
  // Contains itself, so loading must notice the circle and not go on for ever.
  _assets.Provide("test/endless.json", R"({"Shapes": [{"Model": "test/endless"}]})");
  for (const std::string address : {"test/unpainted", "test/endless", "test/absent"}) {
    EXPECT_THAT([&] { _assets.Load<Model>(address); }, ThrowsMessage<Error>(HasSubstr(address)));
  }

  // A fault within a part names the part.
  const std::pair<const char*, const char*> faults[] = {
      {R"({"Paint": "Fur"})", "paint \"Fur\""},
      {R"({"Paint": "Coat", "Skins": [3]})", "skin 3 of 2"},
      {R"({"Model": "test/absent"})", "test/absent"},
  };
  int count = 0;
  for (const auto& [shape, fault] : faults) {
    // An address of its own for each fault, so that no load can meet the model of another.
    const std::string address = fmt::format("test/faulty{}", ++count);
    _assets.Provide(address + ".json", fmt::format(R"({{"Palette": {{"Coat": "#FF0000"}}, "Skins": [{{}}, {{}}],
      "Parts": [{{"Name": "Head", "Parts": [{{"Name": "Ear", "Shapes": [{}]}}]}}]}})",
                                                   shape));
    // The message must give the whole path of nested parts as well as the fault.
    EXPECT_THAT([&] { _assets.Load<Model>(address); },
                ThrowsMessage<Error>(AllOf(HasSubstr("part Head/Ear"), HasSubstr(fault))));
  }
}

TEST_F(RendererTest, ParticlesTrailPauseAndRunOut) {
  auto& dust = Build(R"({"components": {"ParticleSystem": {"Burst": 3, "Lifetime": 0.5, "LeavesTrail": true}}})")
                   .RequireComponent<ParticleSystem>();
  // Lets the burst come out at the origin before the node moves away.
  RunFrames(2);
  dust.GetNode().SetPosition({5, 0, 0});
  dust.Pause();
  // Twice the lifetime: the particles are still there only because a pause also stops their
  // ageing.
  RunSeconds(1);
  ASSERT_EQ(dust.Particles().size(), 3u);
  // Particles that leave a trail stay where they came out, although the node is now at x 5.
  EXPECT_EQ(dust.Particles()[0].Position, Vec3(0));
  dust.Play();
  RunSeconds(0.6f);
  EXPECT_FALSE(dust.HasParticles());
}

TEST_F(RendererTest, ALoopingBurstComesBackEachDurationUntilStopped) {
  for (const bool loop : {false, true}) {
    auto& glow = Build(fmt::format(R"({{"components": {{"ParticleSystem": {{"Burst": 2, "Duration": 0.5, "Lifetime": 10,
                                   "Loop": {}}}}}}})",
                                   loop))
                     .RequireComponent<ParticleSystem>();
    RunSeconds(1.1f);
    // Bursts at 0, 0.5 and 1 second make 6 particles; without the loop there is only the first. A
    // lifetime of 10 seconds keeps any from running out during the test.
    EXPECT_EQ(glow.Particles().size(), loop ? 6u : 2u) << "loop " << loop;
    glow.Stop();
    RunSeconds(1);
    // Stopping ends the bursts but leaves the particles that are already out.
    EXPECT_EQ(glow.Particles().size(), loop ? 6u : 2u) << "loop " << loop;
  }
}

// A drawable's own block names the slice of its paints that it is drawn in, model and tile map alike; a slice that the
// model lacks, or none, leaves its skin. A change of the block draws the scenery again.
TEST_F(RendererTest, APropertyBlocksSliceDrawsItsDrawableInThatSkinAlone) {
  auto& single = Build(R"({"model": "test/blob", "position": [-3, 0, 3]})").RequireComponent<ModelRenderer>();
  auto& other = Build(R"({"model": "test/blob", "position": [3, 0, 3]})").RequireComponent<ModelRenderer>();
  auto& map = Build(R"({"layer": "Scenery", "position": [-1, 0, -4], "components": {"Tilemap": {}}})")
                  .RequireComponent<Tilemap>();
  const auto tile = std::make_shared<Tile>();
  tile->Patch = Asset<Model>("test/blob");
  // The map's corner is at -1, -4, so this cell has its middle at -0.5, -3.5, where the test
  // looks.
  map.SetTile({0, 0}, tile);
  EXPECT_EQ(SeenAt({-0.5f, 0, -3.5f}), Red);

  PropertyBlock block;
  block.SetFloat("_Tint", 0.5f);
  // Slices count from 0 and skins from 1, so slice 1 is the blue skin 2.
  block.SetFloat(PropertyBlock::Slice, 1);
  single.SetPropertyBlock(block);
  map.SetPropertyBlock(block);
  EXPECT_EQ(SeenAt({-3, 0, 3}), Blue);
  EXPECT_EQ(SeenAt({3, 0, 3}), Red) << "the block is the drawable's own";
  EXPECT_EQ(SeenAt({-0.5f, 0, -3.5f}), Blue);

  PropertyBlock read;
  // Filled beforehand to show that reading a block replaces what was there and does not add to it.
  read.SetFloat("_Other", 1);
  single.GetPropertyBlock(read);
  EXPECT_EQ(read, block);
  EXPECT_EQ(read.GetFloat("_Tint"), 0.5f);

  // The model has slices 0 and 1. NaN compares false with every number, so it needs a range check
  // that it cannot slip through.
  for (const float slice : {2.f, -1.f, std::numeric_limits<float>::quiet_NaN()}) {
    block.SetFloat(PropertyBlock::Slice, slice);
    single.SetPropertyBlock(block);
    EXPECT_EQ(SeenAt({-3, 0, 3}), Red) << slice;
  }
  // The block still holds the loop's last slice, NaN, so the blue must come from the skin set
  // here.
  other.SetSkin(2);
  other.SetPropertyBlock(block);
  EXPECT_EQ(SeenAt({3, 0, 3}), Blue) << "a slice beyond its skins leaves the one it has";
  // An empty block takes the slice away, and the map's scenery has to be drawn again for it.
  map.SetPropertyBlock({});
  EXPECT_EQ(SeenAt({-0.5f, 0, -3.5f}), Red);
}

TEST_F(RendererTest, TilesMergeIntoRectanglesThatCoverEachCellOnce) {
  auto& map = Build(R"({"components": {"Tilemap": {}}})").RequireComponent<Tilemap>();
  const auto water = std::make_shared<Tile>();
  for (const IVec2 cell : {IVec2{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}) map.SetTile(cell, water);
  // Another tile object with the same content; it must not be merged with the water.
  map.SetTile({2, 1}, std::make_shared<Tile>());
  const auto patches = map.Patches();
  // The water makes a square of four cells and one cell at 2, 0; the other tile is the third
  // patch. Together they cover 4 + 1 + 1 = 6 cells.
  ASSERT_EQ(patches.size(), 3u);
  // Max is the corner past the last cell: cells 0 and 1 each way end at 2.
  EXPECT_EQ(patches[0].Max, IVec2(2, 2));
  EXPECT_EQ(patches[1].Max, IVec2(3, 1));
  EXPECT_EQ(map.WorldBounds().OnGround(), (Rect{{0, 0}, {3, 2}}));
}

}  // namespace
}  // namespace Kelvane
