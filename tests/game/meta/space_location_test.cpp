/*
 * Checks the space location from its parts up to the controller that joins them. Idle animations
 * fire a trigger on an animator after a delay and last as long as the state it enters. The camera
 * animation gives a fixed pose or a flight, depending on the state of the doors, and plays through
 * the camera stack. The controller is given a door state first and the view afterwards, and then
 * drives the doors, the camera and the idles. The scenes are small JSON trees, and time is
 * advanced by hand.
 */
#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/async/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "game/meta/camera/meta_camera_stack.hpp"
#include "game/meta/locations/space_location_animation.hpp"
#include "game/meta/locations/space_location_controller.hpp"
#include "game/meta/locations/space_location_view.hpp"
#include "tests/support/felt_haptics.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;

/// An object at rest that, on "play", plays a state of 2 s and comes back.
constexpr const char* Bob = R"({
  "Clips": {"bob": {"Length": 2, "Tracks": {"Body:position.y": [[0, 0], [2, 1]]}}},
  "Layers": [{"States": {
    "Rest": {"Transitions": [{"To": "Bob", "When": ["play"]}]},
    "Bob": {"Clip": "bob", "Transitions": [{"To": "Rest", "AtEnd": true}]}}}]
})";

/// Doors that follow "state": shut, opening over a second with the `DoorsOpening` event, open.
constexpr const char* Doors = R"({
  "Clips": {"opening": {"Length": 1, "Events": [{"Time": 0, "Name": "DoorsOpening"}],
                        "Tracks": {"Left:position.x": [[0, 0], [1, -5]]}}},
  "Layers": [{"States": {
    "Closed": {"Transitions": [{"To": "Opening", "When": ["state == 2"]}, {"To": "Opened", "When": ["state == 3"]}]},
    "Opening": {"Clip": "opening", "Transitions": [{"To": "Opened", "AtEnd": true}]},
    "Opened": {}}}]
})";

// Provides two test animators, a scene with all parts of the location, and the cameras and haptics
// around them.
class SpaceLocation : public SceneTest {
 protected:
  SpaceLocation() {
    // The component types have to be registered and the controllers provided before Build() reads
    // a scene that names them.
    _world.Registry().Add<Animator, Camera, SpaceLocationView, SpaceLocationHapticProvider>();
    _assets.Provide("test/bob.json", Bob);
    _assets.Provide("test/doors.json", Doors);
  }

  // The child named Body is what the clip's track moves. The doubled braces are how fmt writes a
  // single brace.
  Animator& MakeBob(const char* name = "Bobber") {
    Node& node = Build(fmt::format(R"({{"name": "{}", "components": {{"Animator": {{"Controller": "test/bob"}}}},
                                        "children": [{{"name": "Body"}}]}})",
                                   name));
    return node.RequireComponent<Animator>();
  }

  /// The space base, its camera flying 2 s from (0, 0, -10) to (0, 5, 0) and turning from 0 to 30 degrees.
  SpaceLocationView& MakeView() {
    // Values that begin with # refer to nodes by name, with a slash for a child. Both idle delays
    // are 1, so the wait before an idle has a fixed length.
    Node& node = Build(R"({"name": "Space", "components": {
      "SpaceLocationView": {"_camera": "#Camera", "_doorsEnvironment": "#Hangar", "_animators": ["#Hangar/Doors"],
        "_idleAnimators": ["#Rocket"], "_minIdleDelay": 1, "_maxIdleDelay": 1,
        "_cameraData": {"StartPosition": [0, 0, -10], "StartRotation": [0, 0, 0], "EndPosition": [0, 5, 0],
                        "EndRotation": [30, 0, 0], "Curve": [[0, 0], [1, 1, "Linear"]], "Duration": 2}},
      "SpaceLocationHapticProvider": {"_animator": "#Hangar/Doors"}},
      "children": [
        {"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}},
        {"name": "Hangar", "children": [{"name": "Doors", "components": {"Animator": {"Controller": "test/doors"}},
                                         "children": [{"name": "Left"}]}]},
        {"name": "Rocket", "components": {"Animator": {"Controller": "test/bob"}}, "children": [{"name": "Body"}]}]})",
                       {.InjectFrom = nullptr});
    auto& view = node.RequireComponent<SpaceLocationView>();
    // Nothing is injected into this scene, so the haptics are handed over by hand, and the test
    // can read what was felt.
    node.RequireComponent<SpaceLocationHapticProvider>().Construct(_haptics);
    return view;
  }

  Camera& _base = _scene.Root().CreateChild("Base").AddComponent<Camera>();
  Camera& _ui = _scene.Root().CreateChild("UI").AddComponent<Camera>();
  // Takes both cameras by name from the members above, so it must stay below them.
  MetaCameraStack _stack{_base, _ui};
  FeltHaptics _haptics;
};

// The play begins at 0.5 s and lasts 2 s, so it ends at about 2.5 s. The checks are at 0.4 s and
// 0.7 s around its start, and at 2.4 s and 2.7 s around its end.
TEST_F(SpaceLocation, AnObjectPlaysAfterItsDelayForAsLongAsTheStateThatItEnters) {
  Animator& bob = MakeBob();
  SpaceObjectAnimation animation;
  animation.Initialize(bob);
  const Task<> play = animation.Play(0.5f);
  RunSeconds(0.4f);
  EXPECT_EQ(bob.CurrentState(), "Rest");
  RunSeconds(0.3f);
  EXPECT_EQ(bob.CurrentState(), "Bob");
  EXPECT_TRUE(animation.IsPlaying());
  RunSeconds(1.7f);
  EXPECT_FALSE(play.IsCompleted());
  RunSeconds(0.3f);
  EXPECT_TRUE(play.IsCompleted());
  EXPECT_FALSE(animation.IsPlaying());
}

// Hidden half a second into its 2 s state and shown again later, the play ends 1.5 s after the show.
TEST_F(SpaceLocation, APausedPlayFinishesWithWhatWasLeftOfItsStateAfterTheResume) {
  SpaceObjectAnimation animation;
  animation.Initialize(MakeBob());
  // The state is entered at about 0.1 s and paused at 0.7 s, which leaves about 1.4 s of it. The
  // checks 1.35 s and 1.65 s after the resume lie on either side of that.
  const Task<> play = animation.Play(0.1f);
  RunSeconds(0.2f);
  ASSERT_TRUE(animation.IsPlaying());
  RunSeconds(0.5f);
  animation.Pause();
  EXPECT_TRUE(animation.IsPaused());
  // Longer than the whole state, so the play would be over by now if paused time counted.
  RunSeconds(5);
  EXPECT_FALSE(play.IsCompleted());
  animation.UnPause();
  RunSeconds(1.35f);
  EXPECT_FALSE(play.IsCompleted());
  RunSeconds(0.3f);
  EXPECT_TRUE(play.IsCompleted());
}

// A pause during the delay cancels the play, as there is no state yet to come back to. The task
// completes, so its caller is not left waiting, and the animation does not count as paused.
TEST_F(SpaceLocation, APauseBeforeThePlayEndsItsWaitWithoutPlaying) {
  Animator& bob = MakeBob();
  SpaceObjectAnimation animation;
  animation.Initialize(bob);
  const Task<> play = animation.Play(1);
  RunSeconds(0.5f);
  animation.Pause();
  RunFrames();
  EXPECT_TRUE(play.IsCompleted());
  EXPECT_FALSE(animation.IsPaused());
  // Runs past the moment at which the cancelled delay would have ended, to show that the trigger
  // is not fired late.
  RunSeconds(2);
  EXPECT_EQ(bob.CurrentState(), "Rest");
}

// With both delays at 1 s a round takes about 3 s, so the state is entered at about 1, 4 and 7 s.
// That makes two plays by 6.5 s and a third in progress at 7.5 s, when the idles are stopped. Ten
// seconds later the count is still 3.
TEST_F(SpaceLocation, TheLocationsIdlesPlayAgainAndAgainUntilStoppedWhichEndsEveryPlay) {
  Animator& first = MakeBob("First");
  Animator& second = MakeBob("Second");
  SpaceLocationAnimation idles;
  idles.Initialize({&first, &second}, 1, 1);
  // Set by Initialize(), so that an object switched off in the middle of a state is still in it
  // when it is shown again.
  EXPECT_TRUE(first.KeepStateOnDisable);
  int plays = 0;
  const Disposable counted = first.OnStateEntered().Subscribe([&](const Animator::StateChange& change) {
    if (change.State == "Bob") ++plays;
  });
  idles.Play();
  RunSeconds(6.5f);
  // Each round is a second's wait and a 2 s play.
  EXPECT_EQ(plays, 2);
  RunSeconds(1);
  // Makes sure that the stop below interrupts a play and does not merely fall into a wait.
  ASSERT_TRUE(idles.Animations()[1]->IsPlaying());
  idles.Stop();
  EXPECT_FALSE(idles.IsPlaying());
  for (const auto& animation : idles.Animations()) EXPECT_FALSE(animation->IsPlaying());
  RunSeconds(10);
  EXPECT_EQ(plays, 3);
}

TEST_F(SpaceLocation, ThePausesBeforeEachIdleLieBetweenTheTwoDelays) {
  Animator& bob = MakeBob();
  SpaceLocationAnimation idles;
  idles.Initialize({&bob}, 1.5f, 3.5f);
  std::vector<double> pauses;
  // Moved forward each time the animator comes back to rest, so a pause is measured without the 2
  // s of the play.
  double rested = Time::Now();
  const Disposable timed = bob.OnStateEntered().Subscribe([&](const Animator::StateChange& change) {
    if (change.State == "Bob") pauses.push_back(Time::Now() - rested);
    if (change.State == "Rest") rested = Time::Now();
  });
  idles.Play();
  RunSeconds(90);
  idles.Stop();
  // A round lasts at most 3.5 s of waiting and 2 s of play. In 90 s that gives 16 plays even with
  // the longest pauses, so 15 leaves room for lost frames.
  ASSERT_GE(pauses.size(), 15u);
  // A frame either side: the trigger is taken in the animator's next update.
  for (const double pause : pauses) {
    EXPECT_GE(pause, 1.5 - 0.02);
    EXPECT_LE(pause, 3.5 + 0.04);
  }
  // Shows that the pauses vary: a fixed delay inside the range would pass the two limits above.
  EXPECT_GT(*std::ranges::max_element(pauses) - *std::ranges::min_element(pauses), 0.5);
}

TEST_F(SpaceLocation, TheCameraStandsAtItsPoseOfTheDoorsOrFliesFromTheStartToTheEndAsTheyOpen) {
  SpaceCameraData data{.StartPosition = {0, 0, -10},
                       .StartRotation = {0, 0, 0},
                       .EndPosition = {0, 5, 0},
                       .EndRotation = {30, 0, 0},
                       .Duration = 2};
  data.Curve.Keys = {{0, 0}, {1, 1, Ease::Linear}};
  SpaceCameraAnimation camera;
  camera.Initialize(data);
  // The state is set before the animation is played, since it decides between a pose and a flight.
  camera.SetState(SpaceLocationState::Opened);
  RunUntilCompleted(_stack.PlayAnimation(camera));
  EXPECT_EQ(_base.GetNode().Position(), Vec3(0, 5, 0));
  EXPECT_NEAR(ToEuler(_base.GetNode().Rotation()).x, 30, 0.01);

  camera.SetState(SpaceLocationState::Opening);
  const Task<> flight = _stack.PlayAnimation(camera);
  // No frame has run yet: the flight puts the camera at its start at once, so it is not seen at
  // the old pose first.
  EXPECT_EQ(_base.GetNode().Position(), Vec3(0, 0, -10));
  RunSeconds(1);
  // Halfway through a straight 2 s flight from -10 to 0 the camera is at -5. It moves 5 units a
  // second, so the tolerance of 0.3 allows for 0.06 s of frame timing.
  EXPECT_NEAR(_base.GetNode().Position().z, -5, 0.3);
  EXPECT_FALSE(flight.IsCompleted());
  RunSeconds(1.1f);
  EXPECT_TRUE(flight.IsCompleted());
  EXPECT_NEAR(glm::distance(_base.GetNode().Position(), Vec3(0, 5, 0)), 0, 0.01);

  camera.SetState(SpaceLocationState::Closed);
  RunUntilCompleted(_stack.PlayAnimation(camera));
  EXPECT_EQ(_base.GetNode().Position(), Vec3(0, 0, -10));
}

TEST_F(SpaceLocation, TheDoorsStandUntilOpenAndTheirOpeningIsFeltOnce) {
  SpaceLocationController controller(_stack);
  // The state comes before the view, so that Initialize() can already put the doors in it.
  controller.Setup(SpaceLocationState::Closed);
  SpaceLocationView& view = MakeView();
  controller.Initialize(&view);
  controller.SetVisible(true);
  Node& hangar = *view.GetNode().Find("Hangar");
  Animator& doors = hangar.Find("Doors")->RequireComponent<Animator>();
  // The value 1 meets neither condition of the doors' closed state, which wait for 2 and 3, so the
  // doors stay shut.
  EXPECT_EQ(doors.GetFloat("state"), 1);
  RunFrames();
  EXPECT_EQ(doors.CurrentState(), "Closed");

  controller.PlayOpenDoors();
  EXPECT_EQ(_base.GetNode().Position(), Vec3(0, 0, -10));
  // Half a second is inside the 1 s clip. Its event is at time 0, so the haptic has been felt by
  // now.
  RunSeconds(0.5f);
  EXPECT_TRUE(hangar.IsActiveSelf());
  EXPECT_EQ(doors.CurrentState(), "Opening");
  EXPECT_THAT(_haptics.Felt, ElementsAre(HapticPlacement::SpaceLocationDoorOpening));
  // 2.5 s in all, enough for both the 1 s of the doors and the 2 s of the flight.
  RunSeconds(2);
  EXPECT_NEAR(glm::distance(_base.GetNode().Position(), Vec3(0, 5, 0)), 0, 0.01);

  // Showing the idles hides the hangar with its doors, and must not set off the opening haptic a
  // second time.
  controller.ShowIdles();
  EXPECT_FALSE(hangar.IsActiveSelf());
  EXPECT_EQ(_haptics.Felt.size(), 1u);
  controller.DeInitialize();
  RunFrames();
  EXPECT_EQ(controller.GetView(), nullptr);
}

// Loaded open, as at a start in space mode: no doors and no flight, the camera at once where the flight ends.
TEST_F(SpaceLocation, ALocationLoadedOpenShowsNoDoorsAndPutsTheCameraAtTheEndPose) {
  SpaceLocationController controller(_stack);
  controller.Setup(SpaceLocationState::Opened);
  SpaceLocationView& view = MakeView();
  controller.Initialize(&view);
  // Hidden by Initialize() already, before the location is made visible, so the doors do not
  // appear for a moment.
  EXPECT_FALSE(view.GetNode().Find("Hangar")->IsActiveSelf());
  controller.SetVisible(true);
  controller.ShowIdles();
  // Compared exactly and without running a frame, as the camera is placed there and does not fly.
  EXPECT_EQ(_base.GetNode().Position(), Vec3(0, 5, 0));
  ASSERT_NE(controller.LocationAnimation(), nullptr);
  EXPECT_TRUE(controller.LocationAnimation()->IsPlaying());
  // Hiding switches off the whole location from its root node, not just the hangar.
  controller.SetVisible(false);
  EXPECT_FALSE(view.GetNode().IsActiveSelf());
  controller.DeInitialize();
}

}  // namespace
}  // namespace Kelvane::Zovavod
