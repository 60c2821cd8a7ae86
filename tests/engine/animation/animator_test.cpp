/*
 * Tests state machines and single-clip figures that share one animation set. Animator walks
 * layered states driven by parameters, SkeletonAnimation plays a clip by name and returns a task,
 * and both pose the same Head node, whose rest height is 1. Clip values are added to that rest
 * pose, so the expected heights are 1 plus the weighted clip value. Evaluate steps an animator by
 * an exact time, while RunSeconds goes through the frame loop.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;

struct Lamp : Component {
  static void Describe(Type<Lamp>& type) {
    type.Bases<Component>();
    type.Field("Tint", &Lamp::Tint);
  }

  Color Tint;
};

// The walk clip gets its length of 1 from its last key, while hit states its own 0.5. The track
// for "Missing" names a node the scene does not have, and the set must still play. Idle, Choose
// and Rest have no clip and so have length 0.
constexpr const char* Set = R"({
  "Clips": {
    "walk": {"Loop": true, "Events": [{"Time": 0.5, "Name": "Step"}],
             "Tracks": {"Head:position.y": [[0, 0], [1, 4, "Linear"]], "Missing:scale": [[0, 2]]}},
    "hit": {"Length": 0.5, "Tracks": {"Head:position": [[0, [0, 10]]], "Head:Lamp.Tint": [[0, "#FF0000"]]}}
  },
  "Skins": {"bare": [], "dressed": ["Hat"]},
  "Layers": [
    {"States": {"Idle": {"Transitions": [{"To": "Choose", "When": ["Walk"], "Fade": 0.5}]},
                "Choose": {"Transitions": [{"To": "Walk", "When": ["Gait == 2"]}]},
                "Walk": {"Clip": "walk", "Transitions": [{"To": "Idle", "When": ["!Walk"]}]}}},
    {"States": {"Rest": {}, "Hit": {"Clip": "hit", "Transitions": [{"To": "Rest", "AtEnd": true}]}},
     "AnyState": [{"To": "Hit", "When": ["Hit"]}]}
  ]
})";

class AnimationTest : public SceneTest {
 protected:
  template <class Player>
  Player& Make(std::string_view components) {
    // Components and set have to be known before Build, which resolves both while reading the
    // document.
    _world.Registry().Add<Animator, SkeletonAnimation, Lamp>();
    _assets.Provide("test/set.json", Set);
    Node& root = Build(fmt::format(R"({{"components": {}, "children": [
      {{"name": "Head", "position": [0, 1, 0], "components": {{"Lamp": {{}}}}, "children": [{{"name": "Hat"}}]}}]}})",
                                   components));
    _head = root.Find("Head");
    return root.RequireComponent<Player>();
  }
  Animator& MakeAnimator() { return Make<Animator>(R"({"Animator": {"Controller": "test/set"}})"); }
  float Height() const { return _head->LocalPosition().y; }

  Node* _head = nullptr;
};

// Evaluate(0) runs from Idle through Choose to Walk in one go, because the callback sets Gait as
// Choose is entered. The 0.5 second fade carries over to Walk: at 0.25 the clip gives 1 at half
// weight, so 1 + 0.5 = 1.5. At 1.75 the clip is at 0.75 of its second loop, so 1 + 3 = 4, and Step
// was passed at 0.5 and 1.5.
TEST_F(AnimationTest, PassesJunctionsAndFadesRelativeToTheRestPose) {
  Animator& animator = MakeAnimator();
  std::vector<std::string> heard;
  const auto states = animator.OnStateEntered().Subscribe([&](const Animator::StateChange& change) {
    if (change.Layer == 0) heard.emplace_back(change.State);
    if (change.State == "Choose") animator.SetInteger("Gait", 2);
  });
  const auto events = animator.OnEvent().Subscribe([&](const std::string& name) { heard.push_back(name); });
  animator.SetBool("Walk", true);
  animator.Evaluate(0);
  animator.Evaluate(0.25f);
  EXPECT_FLOAT_EQ(Height(), 1.5f);
  animator.Evaluate(0.5f);
  animator.Evaluate(1);
  EXPECT_FLOAT_EQ(Height(), 4);
  animator.SetBool("Walk", false);
  RunFrames();
  EXPECT_EQ(Height(), 1);
  EXPECT_THAT(heard, ElementsAre("Idle", "Choose", "Walk", "Step", "Step", "Idle"));
}

TEST_F(AnimationTest, OnlyAnAnimatorSetToGoesBackToItsRestPoseAsItIsDisabled) {
  for (const bool rests : {false, true}) {
    Animator& animator = MakeAnimator();
    animator.WriteDefaultValuesOnDisable = rests;
    animator.SetInteger("Gait", 2);
    animator.SetBool("Walk", true);
    animator.Evaluate(0);
    animator.Evaluate(0.75f);
    const float moved = Height();
    // The pose must have left the rest height, here for 1 + 3 = 4, or the two outcomes could not
    // be told apart.
    ASSERT_NE(moved, 1);
    animator.SetEnabled(false);
    EXPECT_FLOAT_EQ(Height(), rests ? 1 : moved) << rests;
    animator.GetNode().Destroy();
    RunFrames();
  }
}

// Setting a float the set never reads does not make it a known parameter. Layer 0 passes through
// its states before layer 1 starts, and asking for the clip length of a layer that does not exist
// gives 0.
TEST_F(AnimationTest, KnowsTheParametersItsSetReadsAndTheLengthsOfItsStates) {
  Animator& animator = MakeAnimator();
  for (const char* name : {"Walk", "Gait", "Hit"}) EXPECT_TRUE(animator.HasParameter(name)) << name;
  animator.SetFloat("Run", 1);
  EXPECT_FALSE(animator.HasParameter("Run"));

  std::vector<std::pair<std::string, float>> entered;
  const auto states = animator.OnStateEntered().Subscribe(
      [&](const Animator::StateChange& change) { entered.emplace_back(change.State, change.Length); });
  animator.SetBool("Walk", true);
  animator.SetInteger("Gait", 2);
  animator.SetTrigger("Hit");
  animator.Evaluate(0);
  EXPECT_THAT(entered, ElementsAre(std::pair("Idle", 0.f), std::pair("Choose", 0.f), std::pair("Walk", 1.f),
                                   std::pair("Rest", 0.f), std::pair("Hit", 0.5f)));
  EXPECT_EQ(animator.CurrentClipLength(0), 1);
  EXPECT_EQ(animator.CurrentClipLength(1), 0.5f);
  EXPECT_EQ(animator.CurrentClipLength(2), 0);
}

TEST_F(AnimationTest, ATriggeredLayerAddsByItsWeightAndGivesFieldsBack) {
  Animator& animator = MakeAnimator();
  const Color& tint = _head->RequireComponent<Lamp>().Tint;
  animator.Play("Walk", 0, 0.5f);
  // Without this the transition on !Walk would take the layer back to Idle.
  animator.SetBool("Walk", true);
  animator.SetLayerWeight(1, 0.5f);
  animator.SetTrigger("Hit");
  animator.Evaluate(0);
  // Walk halfway gives 2 and hit adds 10 at weight 0.5, so 1 + 2 + 5 = 8. The tint goes half the
  // way from white to red, and returns to its default once Hit has ended in Rest.
  EXPECT_FLOAT_EQ(Height(), 8);
  EXPECT_EQ(tint, (Color{1, 0.5f, 0.5f}));
  RunSeconds(0.6f);
  EXPECT_EQ(animator.CurrentState(1), "Rest");
  EXPECT_EQ(tint, Color());
}

// A looping clip's task ends after its first pass of one second, though the clip itself goes on.
// Play poses at once, so the height is 1 + 10 = 11 before a frame runs, and ClearTrack brings back
// the rest height of 1. The empty skin "bare" hides Hat, which another skin lists.
TEST_F(AnimationTest, AFigureEndsItsTaskWhenPlayedThroughReplacedOrCleared) {
  auto& figure = Make<SkeletonAnimation>(R"({"SkeletonAnimation": {"Data": "test/set", "Skin": "bare"}})");
  EXPECT_FALSE(_head->Find("Hat")->IsActive());
  const Task<> replaced = figure.Play("hit");
  EXPECT_EQ(Height(), 11);
  const Task<> looping = figure.Play("walk", true);
  EXPECT_TRUE(replaced.IsCompleted());
  RunSeconds(0.9f);
  EXPECT_FALSE(looping.IsCompleted());
  RunSeconds(0.2f);
  EXPECT_TRUE(looping.IsCompleted());
  const Task<> cleared = figure.Play("hit");
  figure.ClearTrack();
  EXPECT_TRUE(cleared.IsCompleted());
  EXPECT_EQ(Height(), 1);
}

// The faults in order: an unknown clip, a transition to an unknown state, a condition with "=" as
// its operator, a position part "w", and keys whose times run backwards.
TEST_F(AnimationTest, AFaultySetIsRefusedByName) {
  for (const char* set : {R"({"Layers": [{"States": {"A": {"Clip": "none"}}}]})",
                          R"({"Layers": [{"States": {"A": {"Transitions": [{"To": "B"}]}}}]})",
                          R"({"Layers": [{"States": {"A": {"Transitions": [{"To": "A", "When": ["x = 1"]}]}}}]})",
                          R"({"Clips": {"a": {"Tracks": {"Head:position.w": [[0, 0]]}}}})",
                          R"({"Clips": {"a": {"Tracks": {"Head:scale": [[1, 0], [0, 0]]}}}})"}) {
    _assets.Provide("test/faulty.json", set);
    EXPECT_THAT([&] { _assets.Load<AnimationSet>("test/faulty"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("test/faulty")));
  }
}

TEST_F(AnimationTest, AFigureThatNamesASkinOrAClipItsSetLacksIsRefusedWithItsNode) {
  for (const char* fields : {R"("Skin": "striped")", R"("StartingAnimation": "fly")"}) {
    EXPECT_THAT(
        [&] { Make<SkeletonAnimation>(fmt::format(R"({{"SkeletonAnimation": {{"Data": "test/set", {}}}}})", fields)); },
        testing::ThrowsMessage<AssetError>(testing::AllOf(testing::HasSubstr("test/document"),
                                                          testing::HasSubstr("SkeletonAnimation"),
                                                          testing::HasSubstr("test/set has no"))));
  }
}

TEST_F(AnimationTest, EveryShippedSetLoads) {
  for (const std::string& address : _assets.List("clips"))
    EXPECT_NO_THROW(_assets.Load<AnimationSet>(address)) << address;
}

}  // namespace
}  // namespace Kelvane
