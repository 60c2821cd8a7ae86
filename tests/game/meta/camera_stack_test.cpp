/*
 * Drives a MetaCameraStack built over a base camera and a UI camera and checks what reaches the
 * base camera. A pose and lens arrive there in two ways: ApplyCameraParams copies both at once,
 * while TrackCameraChanges carries over only the pose as frames run. The other tests cover the
 * lens shift, the culling mask and the mapping of world points into the UI camera's view.
 */
#include "game/meta/camera/meta_camera_stack.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class CameraStack : public SceneTest {
 protected:
  Camera& Add(const char* name) { return _scene.Root().CreateChild(name).AddComponent<Camera>(); }

  // The order of these three members matters: both cameras have to exist before the stack that is
  // constructed from them.
  Camera& _base = Add("Base");
  Camera& _ui = Add("UI");
  MetaCameraStack _stack{_base, _ui};
};

TEST_F(CameraStack, TakesTheLocationsPoseAndLensCentresTheLensAndSwitchesTheLocationCameraOff) {
  Camera& location = Add("Location");
  location.GetNode().SetPosition({1, 2, -10});
  location.GetNode().SetRotation(glm::angleAxis(0.3f, Vec3{0, 1, 0}));
  location.IsOrthographic = false;
  location.OrthographicSize = 13;
  location.FieldOfView = 40;
  location.NearClip = 1;
  location.FarClip = 500;
  location.IsPhysical = true;
  location.SensorSize = {30, 20};
  location.Fit = GateFit::Overscan;
  location.FocalLength = 35;
  // A shift other than zero beforehand, so the zero expected below shows that applying resets it.
  _base.LensShift = {0.2f, 0.1f};

  _stack.ApplyCameraParams(location);

  EXPECT_EQ(_base.GetNode().Position(), Vec3(1, 2, -10));
  EXPECT_EQ(_base.GetNode().Rotation(), location.GetNode().Rotation());
  EXPECT_FALSE(_base.IsOrthographic);
  EXPECT_EQ(_base.OrthographicSize, 13);
  EXPECT_EQ(_base.FieldOfView, 40);
  EXPECT_EQ(_base.NearClip, 1);
  EXPECT_EQ(_base.FarClip, 500);
  EXPECT_TRUE(_base.IsPhysical);
  EXPECT_EQ(_base.SensorSize, Vec2(30, 20));
  EXPECT_EQ(_base.Fit, GateFit::Overscan);
  EXPECT_EQ(_base.FocalLength, 35);
  EXPECT_EQ(_base.LensShift, Vec2(0));
  EXPECT_FALSE(_base.Multisampling);
  EXPECT_FALSE(location.IsEnabled());
}

TEST_F(CameraStack, FollowsOnlyTheLastTrackedCameraAndStopsWhenUntracked) {
  Camera& first = Add("First");
  Camera& second = Add("Second");
  _stack.TrackCameraChanges(first);
  _stack.TrackCameraChanges(second);
  // The dropped camera moves after the followed one, so a stack that copied whichever moved last
  // would end at x = 7.
  second.GetNode().SetPosition({0, 5, 0});
  first.GetNode().SetPosition({7, 0, 0});
  RunFrames();
  EXPECT_EQ(_base.GetNode().Position(), Vec3(0, 5, 0));

  const Quat turned = glm::angleAxis(0.5f, Vec3{0, 0, 1});
  second.GetNode().SetRotation(turned);
  RunFrames();
  EXPECT_EQ(_base.GetNode().Rotation(), turned);

  _stack.UntrackCameraChanges();
  second.GetNode().SetPosition({0, 9, 0});
  RunFrames();
  EXPECT_EQ(_base.GetNode().Position(), Vec3(0, 5, 0));
}

// The lens is the stack's own between applications: a follow leaves the zoom and the page's lens shift alone.
TEST_F(CameraStack, TheFollowCopiesThePoseAndLeavesTheLensToApplyCameraParams) {
  Camera& location = Add("Location");
  location.OrthographicSize = 13;
  _stack.ApplyCameraParams(location);
  _stack.TrackCameraChanges(location);
  EXPECT_TRUE(_stack.Follows(location));
  // Applying has just zeroed the shift, so this value shows whether the follow touches it. The
  // size goes from 13 to 9 for the same reason and must not arrive before the next application.
  _base.LensShift = {0.25f, 0};
  location.OrthographicSize = 9;
  location.FieldOfView = 30;
  location.GetNode().SetPosition({0, 3, 0});
  RunFrames();
  EXPECT_EQ(_base.GetNode().Position(), Vec3(0, 3, 0));
  EXPECT_EQ(_base.OrthographicSize, 13);
  EXPECT_EQ(_base.LensShift, Vec2(0.25f, 0));

  _stack.ApplyCameraParams(location);
  EXPECT_EQ(_base.OrthographicSize, 9);
  EXPECT_EQ(_base.FieldOfView, 30);
  _stack.UntrackCameraChanges();
  EXPECT_FALSE(_stack.Follows(location));
}

TEST_F(CameraStack, ShiftsTheLensLessOnAPageTallerThanTheSensorAndKeepsTheVerticalShift) {
  // The aspect is height over width, 24 / 36 = 0.667 for the sensor. A page twice as tall, 1.333,
  // halves the shift of 0.5 to 0.25, while a page of 0.333 keeps 0.5: the factor stops at 1.
  _base.SensorSize = {36, 24};
  const float sensor = 24.0f / 36.0f;
  for (const auto [aspect, expected] : {std::pair{sensor, 0.5f}, {2 * sensor, 0.25f}, {sensor / 2, 0.5f}}) {
    _base.LensShift = {0, 0.1f};
    _stack.ShiftCamera(0.5f, aspect);
    EXPECT_FLOAT_EQ(_base.LensShift.x, expected) << aspect;
    EXPECT_FLOAT_EQ(_base.LensShift.y, 0.1f);
  }
}

TEST_F(CameraStack, HidesTheCutsceneEffectsAndGivesBackTheMaskItStartedWith) {
  const LayerMask start = _base.CullingMask;
  _stack.SetPreviewCullingMask();
  // The second call must not take the already reduced mask for the one to give back.
  _stack.SetPreviewCullingMask();
  EXPECT_FALSE(_base.Sees(Layer::MetaCompleteVfx));
  EXPECT_TRUE(_base.Sees(Layer::Objects));
  // A change made during the preview is lost too, since the whole mask is restored and not just
  // the hidden layer.
  _base.CullingMask &= ~MaskOf(Layer::Objects);
  _stack.RevertCullingMask();
  EXPECT_EQ(_base.CullingMask, start);
}

TEST_F(CameraStack, MapsWorldPointsToWhereTheUiCameraShowsThemInOrder) {
  EXPECT_TRUE(_stack.WorldToUiPositions({}).empty());
  _base.GetNode().SetPosition({0, 0, -10});
  _ui.GetNode().SetPosition({100, 0, -10});
  // The base camera keeps its default size. A world offset of (1, 2) lands (2, 4) away from the UI
  // camera's centre at x = 100, a factor of 2.
  _ui.OrthographicSize = 10;
  const std::vector<Vec3> ui = _stack.WorldToUiPositions({{0, 0, 0}, {1, 2, 0}});
  ASSERT_EQ(ui.size(), 2u);
  EXPECT_NEAR(ui[0].x, 100, 1e-3);
  EXPECT_NEAR(ui[0].y, 0, 1e-3);
  EXPECT_NEAR(ui[1].x, 102, 1e-3);
  EXPECT_NEAR(ui[1].y, 4, 1e-3);
}

}  // namespace
}  // namespace Kelvane::Zovavod
