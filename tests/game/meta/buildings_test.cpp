/*
 * Runs the two kinds of building, one played by timelines and one by an animator, on small scenes
 * written as JSON, and checks their shows, idles, effects and step counting. A maker builds the
 * scene, calls Initialize and then PrepareToPlay, and keeps the node in a fixture field that the
 * helpers read, so it must run before them. Tests then move to a step with Upgrade, start PlayShow
 * or PlayIdle, and let scene time pass to see what has finished. Durations are chosen so that
 * checks fall clearly before or after an end.
 */
#include "game/meta/locations/buildings.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/timeline_player.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A shed of two steps: each step's show lasts 0.4 s and its idle loops every second.
constexpr const char* Shed = R"({"name": "Shed", "components": {"TimelineBuilding": {
  "_isIdleDisabledOnCutscene": %s,
  "_upgradesData": [
    {"Id": "shed_1", "Transforms": ["#Left", "#Right"], "CompleteEffects": ["#Dust1"],
     "ShowTimeline": "#Show1", "IdleTimeline": "#Idle1"},
    {"Id": "shed_2", "Transforms": ["#Right"], "CompleteEffects": ["#Dust2"],
     "ShowTimeline": "#Show2", "IdleTimeline": "#Idle2", "IsWaitIdleBeforeUpgrade": %s}]}},
  "children": [
    {"name": "Show1", "components": {"TimelinePlayer": {"Timeline": "test/show1", "WrapMode": "None"}}, "children": [
    {"name": "Idle1", "components": {"TimelinePlayer": {"Timeline": "test/idle1", "WrapMode": "Loop"}}, "children": [
    {"name": "Show2", "components": {"TimelinePlayer": {"Timeline": "test/show2", "WrapMode": "None"}}, "children": [
    {"name": "Idle2", "components": {"TimelinePlayer": {"Timeline": "test/idle2", "WrapMode": "Loop"}}, "children": [
      {"name": "Step1", "active": false}, {"name": "Step2", "active": false}]}]}]}]},
    {"name": "Left", "position": [-1, 0, 0]}, {"name": "Right", "position": [1, 0, 0]},
    {"name": "Dust1", "active": false}, {"name": "Dust2", "active": false}]})";

class Buildings : public SceneTest {
 protected:
  Buildings() {
    // The component types must be registered before a document that names them is built.
    _world.Registry().Add<TimelinePlayer, Animator, TimelineBuilding, AnimatorBuilding>();
    for (const char* step : {"1", "2"}) {
      // The doubled braces are escapes of the format string and come out as single ones. A show
      // keeps its step's node active for its 0.4 s, which lets a test see that the timeline really
      // runs.
      _assets.Provide(fmt::format("test/show{}.json", step), fmt::format(R"({{"Duration": 0.4, "Tracks": [
        {{"$type": "ActivationTrack", "Node": "Step{}", "Spans": [{{"Start": 0, "End": 0.4}}]}}]}})",
                                                                         step));
      _assets.Provide(fmt::format("test/idle{}.json", step), fmt::format(R"({{"Duration": 1, "Tracks": [
        {{"$type": "ActivationTrack", "Node": "Step{}", "Spans": [{{"Start": 0, "End": 1}}]}}]}})",
                                                                         step));
    }
  }

  // The first flag applies to the whole shed, the second to step shed_2 alone, which then waits
  // for the idle of the step before it.
  TimelineBuilding& MakeShed(bool idleDisabledOnCutscene = false, bool waitIdle = true) {
    std::string document = Shed;
    // Each pass replaces the first marker left, so the flags must stand in the order of the
    // markers in the document. A marker too few would make replace throw, as find would return
    // npos.
    for (const bool flag : {idleDisabledOnCutscene, waitIdle})
      document.replace(document.find("%s"), 2, flag ? "true" : "false");
    Node& node = Build(std::move(document));
    _shed = &node;
    auto& building = node.RequireComponent<TimelineBuilding>();
    building.Initialize();
    building.PrepareToPlay();
    return building;
  }

  TimelinePlayer& Player(const char* name) const { return _shed->Find(name)->RequireComponent<TimelinePlayer>(); }
  // Reads the node's own flag, so an inactive parent does not make it false.
  bool Shows(const char* name) const { return _shed->Find(name)->IsActiveSelf(); }

  // Not owned: it points to the shed built last, and is stale after Destroy until the next
  // MakeShed.
  Node* _shed = nullptr;
};

TEST_F(Buildings, CountTheirStepsAndKnowEveryStepsIdInExactlyItsSpelling) {
  TimelineBuilding& shed = MakeShed();
  // Steps count from zero, so -1 means that none has been reached, and there is no sound to name
  // yet.
  EXPECT_EQ(shed.UpgradeIndex(), -1);
  EXPECT_EQ(shed.ShowSound(), "");
  shed.Upgrade();
  shed.Upgrade();
  shed.Upgrade();
  // Goes back to -1, not to 0: the two upgrades that follow end at 1.
  shed.ResetUpgradeIndex();
  shed.Upgrade();
  shed.Upgrade();
  EXPECT_EQ(shed.UpgradeIndex(), 1);

  EXPECT_TRUE(shed.HasId("shed_1"));
  EXPECT_TRUE(shed.HasId("shed_2"));
  EXPECT_FALSE(shed.HasId("Shed_1"));
  EXPECT_FALSE(shed.HasId(""));
}

TEST_F(Buildings, AFirstShowShowsItsStepThenIdlesAndGivesItsPoints) {
  TimelineBuilding& shed = MakeShed();
  // Prepared but without a step shown, the shed stays hidden; PlayShow activates it at once,
  // before a frame has run.
  EXPECT_FALSE(_shed->IsActiveSelf());
  shed.Upgrade();
  const Task<std::vector<Vec3>> show = shed.PlayShow();
  EXPECT_TRUE(_shed->IsActiveSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(show.IsCompleted());
  EXPECT_TRUE(Shows("Step1"));
  // Now 0.6 s in, past the show's 0.4 s. The task gives the positions of the step's Transforms in
  // their listed order, Left before Right.
  RunSeconds(0.4f);
  ASSERT_TRUE(show.IsCompleted());
  EXPECT_THAT(show.Result(), ElementsAre(Vec3(-1, 0, 0), Vec3(1, 0, 0)));
  EXPECT_TRUE(Player("Idle1").IsPlaying());
  EXPECT_EQ(Player("Idle1").WrapMode, TimelineWrapMode::Loop);
  EXPECT_TRUE(Shows("Dust1"));
  EXPECT_FALSE(Shows("Dust2"));
}

TEST_F(Buildings, AnUpgradeWaitsForTheIdleBeforeToWrapOnlyWhenItsStepSaysSo) {
  for (const bool wait : {true, false}) {
    TimelineBuilding& shed = MakeShed(false, wait);
    shed.Upgrade();
    shed.PlayIdle();
    // Leaves the looping idle 0.3 s into its 1 s, so a show that waits for the wrap has about 0.7
    // s to go.
    RunSeconds(0.3f);
    shed.Upgrade();
    const Task<std::vector<Vec3>> show = shed.PlayShow();
    RunFrames();
    // Without the wait the old idle stops at once and the new show runs.
    EXPECT_EQ(Player("Idle1").IsPlaying(), wait) << wait;
    EXPECT_EQ(Player("Show2").IsPlaying(), !wait) << wait;
    // About 1.1 s since the idle began. With the wait it has wrapped at 1 s and stopped, and Show2
    // is under way until about 1.4 s; without it Show2 ended at about 0.7 s.
    RunSeconds(0.8f);
    EXPECT_FALSE(Player("Idle1").IsPlaying()) << wait;
    RunSeconds(0.5f);
    ASSERT_TRUE(show.IsCompleted()) << wait;
    EXPECT_THAT(show.Result(), ElementsAre(Vec3(1, 0, 0)));
    EXPECT_TRUE(Player("Idle2").IsPlaying());
    // Removes this round's shed before the next one takes over the pointer.
    _shed->Destroy();
  }
}

TEST_F(Buildings, ShowOnlyTheCurrentStepsEffectsAndHideEveryStepsAtTheNextIdle) {
  TimelineBuilding& shed = MakeShed();
  shed.Upgrade();
  shed.Upgrade();
  // Switched on by hand to show that making the current step's effects visible leaves those of
  // another step alone, whereas PlayIdle hides them all.
  _shed->Find("Dust1")->SetActive(true);
  shed.SetCompleteEffectsVisible(true);
  EXPECT_TRUE(Shows("Dust2"));
  EXPECT_TRUE(Shows("Dust1"));
  shed.PlayIdle();
  EXPECT_FALSE(Shows("Dust1"));
  EXPECT_FALSE(Shows("Dust2"));
  EXPECT_TRUE(Player("Idle2").IsPlaying());
  EXPECT_FALSE(Player("Idle1").IsPlaying());
}

TEST_F(Buildings, StopTheirIdlesForACutsceneOnlyWhenMarkedSo) {
  for (const bool disabled : {false, true}) {
    TimelineBuilding& shed = MakeShed(disabled);
    shed.Upgrade();
    shed.PlayIdle();
    // The idle is playing at this point, so the flag alone decides whether it goes on.
    shed.PrepareToCutscene();
    EXPECT_EQ(Player("Idle1").IsPlaying(), !disabled);
    _shed->Destroy();
  }
}

TEST_F(Buildings, AStepPastTheListFailsItsShowAndShowsNoIdle) {
  TimelineBuilding& shed = MakeShed();
  // Three upgrades lead to index 2, while the shed's steps end at index 1.
  for (int step = 0; step < 3; ++step) shed.Upgrade();
  const Task<std::vector<Vec3>> show = shed.PlayShow();
  // PlayShow itself does not throw: the error waits in the task and comes out when its result is
  // read. PlayIdle and GetBuildingPositions take the same index without an error.
  EXPECT_THROW(show.Result(), std::out_of_range);
  shed.PlayIdle();
  EXPECT_FALSE(Player("Idle1").IsPlaying());
  EXPECT_FALSE(Player("Idle2").IsPlaying());
  EXPECT_THAT(shed.GetBuildingPositions(), IsEmpty());
}

TEST_F(Buildings, AReleasedShowEndsInsteadOfWaitingForGood) {
  TimelineBuilding& shed = MakeShed();
  shed.Upgrade();
  const Task<std::vector<Vec3>> show = shed.PlayShow();
  // No time passes between start and release, so the show cannot have ended by itself; the task
  // must finish as canceled right here.
  shed.Release();
  EXPECT_TRUE(show.IsCompleted());
  EXPECT_EQ(show.Status(), TaskStatus::Canceled);
}

/// A barn that rises by itself for 0.5 s when it first shows, and again on the trigger "show".
constexpr const char* Barn = R"({
  "Clips": {"rise": {"Tracks": {":position.y": [[0, 0], [0.5, 1]]}}},
  "Layers": [{"States": {
    "Appear": {"Clip": "rise", "Transitions": [{"To": "Idle", "AtEnd": true}]},
    "Idle": {"Transitions": [{"To": "Rise", "When": ["show"]}, {"To": "Idle1", "When": ["idle1"]},
                             {"To": "Idle2", "When": ["idle2"]}]},
    "Rise": {"Clip": "rise"}, "Idle1": {}, "Idle2": {}}}]
})";

class AnimatorBuildings : public Buildings {
 protected:
  // The base constructor has already registered the components; this adds the controller that
  // MakeBarn names by default.
  AnimatorBuildings() { _assets.Provide("test/barn.json", Barn); }

  // An empty controller name builds a barn whose animator has no states to play.
  AnimatorBuilding& MakeBarn(bool visibleOnStart, const char* controller = "test/barn") {
    Node& node = Build(fmt::format(R"({{"name": "Barn", "components": {{
      "Animator": {{"Controller": "{}"}},
      "AnimatorBuilding": {{"_isVisibleOnStart": {}, "_upgradesData": [
        {{"Id": "barn_1", "CompleteEffects": ["#Dust"]}}, {{"Id": "barn_2"}}, {{"Id": "barn_3"}}]}}}},
      "children": [{{"name": "Dust", "active": false}}]}})",
                                   controller, visibleOnStart));
    _barn = &node;
    auto& building = node.RequireComponent<AnimatorBuilding>();
    building.Initialize();
    building.PrepareToPlay();
    return building;
  }

  std::string_view State() const { return _barn->RequireComponent<Animator>().CurrentState(); }

  // Points to the barn built last, without owning it, so State() speaks of that one.
  Node* _barn = nullptr;
};

TEST_F(AnimatorBuildings, StartHiddenOrShownAsMarkedAndIdleByTheTriggerOfTheirStep) {
  EXPECT_FALSE(MakeBarn(false).GetNode().IsActiveSelf());
  AnimatorBuilding& barn = MakeBarn(true);
  EXPECT_TRUE(barn.GetNode().IsActiveSelf());
  // Three upgrades give index 2, and the idle's trigger carries that index: "idle2" leads to the
  // state Idle2.
  barn.Upgrade();
  barn.Upgrade();
  barn.Upgrade();
  barn.PlayIdle();
  // Appear takes 0.5 s and leaves only for Idle, where the triggers are listened to, so the
  // trigger set during Appear must last until then.
  RunSeconds(0.6f);
  EXPECT_EQ(State(), "Idle2");
}

TEST_F(AnimatorBuildings, TriggerAShowAtAFirstStepOnlyWhenVisibleOnStartAndEndWithTheStateItEnters) {
  for (const bool visibleOnStart : {false, true}) {
    AnimatorBuilding& barn = MakeBarn(visibleOnStart);
    barn.Upgrade();
    const Task<std::vector<Vec3>> show = barn.PlayShow();
    // Both barns are still in Appear, which ends at 0.5 s, so neither show may be over.
    RunSeconds(0.4f);
    EXPECT_FALSE(show.IsCompleted()) << visibleOnStart;
    RunSeconds(0.2f);
    // The show of the barn visible from the start is over too, although its Rise has only just
    // begun and would run to about 1 s.
    EXPECT_TRUE(show.IsCompleted()) << visibleOnStart;
    EXPECT_TRUE(_barn->Find("Dust")->IsActiveSelf());
    RunSeconds(0.5f);
    // A barn hidden at first rises by being activated, so it gets no trigger and rests in Idle.
    // One already visible needs the trigger to rise again, and stays in Rise, which has no way
    // out.
    EXPECT_EQ(State(), visibleOnStart ? "Rise" : "Idle") << visibleOnStart;
    _barn->Destroy();
  }

  // From the second step on, a barn hidden at the start is triggered as well: it passes through
  // Appear and Idle into Rise.
  AnimatorBuilding& upgraded = MakeBarn(false);
  upgraded.Upgrade();
  upgraded.Upgrade();
  const Task<std::vector<Vec3>> show = upgraded.PlayShow();
  RunSeconds(1.1f);
  EXPECT_EQ(State(), "Rise");
  EXPECT_TRUE(show.IsCompleted());
}

TEST_F(AnimatorBuildings, WithoutAControllerEveryShowEndsAfterThreeSeconds) {
  AnimatorBuilding& barn = MakeBarn(true, "");
  barn.Upgrade();
  const Task<std::vector<Vec3>> show = barn.PlayShow();
  // There is no state whose length could end the show, so a fixed 3 s does: still pending at 2.9
  // s, finished at 3.1 s.
  RunSeconds(2.9f);
  EXPECT_FALSE(show.IsCompleted());
  RunSeconds(0.2f);
  EXPECT_TRUE(show.IsCompleted());
}

}  // namespace
}  // namespace Kelvane::Zovavod
