/*
 * Tests timelines: assets whose tracks move fields, show nodes, drive animators or start clips,
 * played by a TimelinePlayer and watched by a TimelineObserver. MarkTrack and MarkClip are kinds
 * made for these tests; a started clip writes its name into the global marks, which gives the
 * order of starts. Make builds a scene with a door, a lens, dust and a hen around a given
 * timeline, Watch collects the observer's states, and RunFrame steps the loop by a chosen length
 * where RunSeconds would be too even.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/timeline_observer.hpp"
#include "engine/animation/timeline_player.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TimelineState;

struct Lens : Component {
  static void Describe(Type<Lens>& type) {
    type.Bases<Component>();
    type.Field("FieldOfView", &Lens::FieldOfView);
  }

  float FieldOfView = 60;
};

// Global because the player creates the behaviours itself and has no link to the test. It outlives
// a test, so the fixture empties it, and tests that play several cases clear it in between.
std::vector<std::string> marks;

/// Notes its name when it starts.
class MarkClip final : public TimelineClip {
 public:
  static void Describe(Type<MarkClip>& type) {
    type.Bases<TimelineClip>();
    type.Field("Name", &MarkClip::Name);
  }

  // The behaviour takes a copy of the name, so it does not depend on the clip staying alive.
  std::shared_ptr<TimelineBehaviour> CreatePlayable(Node*) const override {
    struct Note : TimelineBehaviour {
      explicit Note(std::string name) : Name(std::move(name)) {}
      void OnBehaviourPlay() override { marks.push_back(Name); }
      std::string Name;
    };
    return std::make_shared<Note>(Name);
  }

  std::string Name;
};

class MarkTrack final : public TimelineTrack {
 public:
  static void Describe(Type<MarkTrack>& type) { type.Bases<TimelineTrack>(); }
  bool Accepts(const TimelineClip& clip) const override { return dynamic_cast<const MarkClip*>(&clip); }
};

// The door rests at height 1, so at time t it stands at 1 + 4t: 3 halfway and 5 at the end. One
// mark lies exactly on the start and one exactly on the end, which tests both limits.
constexpr const char* Door = R"({
  // The door rises by four over a second while the lens narrows; dust shows in the middle.
  "Duration": 1,
  "Tracks": [
    {"$type": "MotionTrack", "Node": "Door", "Keys": {":position.y": [[0, 0], [1, 4, "Linear"]],
                                                      "Lens:Lens.FieldOfView": [[0, 60], [1, 40, "Linear"]]}},
    {"$type": "ActivationTrack", "Node": "Dust", "Spans": [{"Start": 0.25, "End": 0.75}]},
    {"$type": "MarkTrack", "Node": "-", "Clips": [{"$type": "MarkClip", "Start": 0, "Name": "open"},
                                                  {"$type": "MarkClip", "Start": 0.5, "Name": "creak"},
                                                  {"$type": "MarkClip", "Start": 1, "Name": "shut"}]}
  ]
})";

constexpr const char* Hen = R"({
  "Clips": {"raise": {"Tracks": {":position.y": [[0, 3]]}}},
  "Layers": [{"States": {"Rest": {}, "Raise": {"Clip": "raise"}}}]
})";

class TimelineTest : public SceneTest {
 protected:
  TimelineTest() {
    // The kinds have to be registered before a timeline that names them in "$type" is loaded.
    TimelineKinds::AddTracks<MarkTrack>();
    TimelineKinds::AddClips<MarkClip>();
    _world.Registry().Add<TimelinePlayer, Animator, Lens>();
    _assets.Provide("test/door.json", Door);
    _assets.Provide("test/hen.json", Hen);
    _assets.Provide("test/empty.json", R"({"Tracks": []})");
    _assets.Provide("test/hen_raises.json", R"({"Duration": 1, "Tracks": [
      {"$type": "AnimatorTrack", "Node": "Hen", "Clips": [{"$type": "AnimatorStateClip", "Start": 0.1, "State": "Raise"}]},
      {"$type": "MotionTrack", "Node": "Door", "Keys": {":scale": [[0, 1]]}}]})");
    marks.clear();
  }

  TimelinePlayer& Make(std::string_view timeline, TimelineWrapMode mode) {
    Node& root = Build(fmt::format(R"({{"components": {{"TimelinePlayer": {{"Timeline": "{}"}}}}, "children": [
      {{"name": "Door", "position": [0, 1, 0], "children": [{{"name": "Lens", "components": {{"Lens": {{}}}}}}]}},
      {{"name": "Dust"}},
      {{"name": "Hen", "components": {{"Animator": {{"Controller": "test/hen"}}}}}}]}})",
                                   timeline));
    _door = root.Find("Door");
    auto& player = root.RequireComponent<TimelinePlayer>();
    player.WrapMode = mode;
    return player;
  }

  /// Everything the observer says from now on.
  void Watch(TimelinePlayer& player) {
    // emplace destroys the former observer, so from here on just the new player is heard. States
    // noted so far stay in the list until a test clears it.
    _observer.emplace(player);
    _watch = _observer->StateChanged().Subscribe([this](TimelineState state) { _states.push_back(state); });
  }

  /// One frame of the given length.
  void RunFrame(TimeSpan length) {
    _clock.Advance(length);
    _loop.Step();
  }

  float Height() const { return _door->LocalPosition().y; }
  float FieldOfView() const { return _door->Find("Lens")->RequireComponent<Lens>().FieldOfView; }
  bool DustShows() const { return _door->Parent()->Find("Dust")->IsActiveSelf(); }

  Node* _door = nullptr;
  std::optional<TimelineObserver> _observer;
  Disposable _watch;
  std::vector<TimelineState> _states;
};

TEST_F(TimelineTest, EachWrapModeEndsItsOwnWay) {
  struct Case {
    TimelineWrapMode Mode;
    bool Playing;
    double Time;
    float Height;
    std::vector<std::string> Marks;
  };
  for (const auto& [mode, playing, time, height, heard] : {
           Case{TimelineWrapMode::None, false, 0, 1, {"open", "creak", "shut"}},
           Case{TimelineWrapMode::Hold, true, 1, 5, {"open", "creak", "shut"}},
           Case{TimelineWrapMode::Loop, true, 0.6, 3.4f, {"open", "creak", "shut", "open", "creak"}},
       }) {
    marks.clear();
    TimelinePlayer& player = Make("test/door", mode);
    int stops = 0;
    const Disposable stopped = player.Stopped().Subscribe([&] { ++stops; });
    player.Play();
    EXPECT_THAT(marks, ElementsAre("open"));
    RunSeconds(1.6f);
    EXPECT_EQ(player.IsPlaying(), playing);
    EXPECT_NEAR(player.Time(), time, 0.021);
    EXPECT_NEAR(Height(), height, 0.09);
    EXPECT_EQ(stops, mode == TimelineWrapMode::None ? 1 : 0);
    EXPECT_EQ(marks, heard);
  }
}

// The timeline gives neither a Duration nor a Start, so the clip stands at the very beginning and
// must ring as the node becomes active, before a frame runs.
TEST_F(TimelineTest, APlayerSetToPlayOnAwakeStartsWhenItsNodeWakes) {
  _assets.Provide("test/bell.json", R"({"Tracks": [
    {"$type": "MarkTrack", "Node": "-", "Clips": [{"$type": "MarkClip", "Name": "ring"}]}]})");
  Node& root = Build(R"({"active": false, "components": {"TimelinePlayer": {
    "Timeline": "test/bell", "WrapMode": "Loop", "PlayOnAwake": true}}})");
  auto& player = root.RequireComponent<TimelinePlayer>();
  EXPECT_FALSE(player.IsPlaying());
  root.SetActive(true);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.WrapMode, TimelineWrapMode::Loop);
  EXPECT_THAT(marks, ElementsAre("ring"));
}

TEST_F(TimelineTest, ItMovesFieldsAndShowsNodesOnlyInTheirSpans) {
  TimelinePlayer& player = Make("test/door", TimelineWrapMode::Hold);
  player.Play();
  EXPECT_FALSE(DustShows());
  RunSeconds(0.5f);
  // Halfway from 60 to 40 is 50, and 0.5 lies inside the dust's span of 0.25 to 0.75.
  EXPECT_NEAR(FieldOfView(), 50, 0.5f);
  EXPECT_TRUE(DustShows());
  RunSeconds(0.5f);
  EXPECT_FALSE(DustShows());
  // Stop restores what the tracks had changed, including the dust: it was active before Play, so
  // it shows again although time 0 lies outside its span.
  player.Stop();
  EXPECT_EQ(player.Time(), 0);
  EXPECT_EQ(Height(), 1);
  EXPECT_EQ(FieldOfView(), 60);
  EXPECT_TRUE(DustShows());
}

// The risky moments are the wrap, where one span ends and the next pass begins, and the seam at
// 1.2 between two touching spans. With Hold the time rests at 2.4, the end of the span, and the
// node must still show there.
TEST_F(TimelineTest, ANodeShownToTheEndOfALoopNeverBlinks) {
  // As a building's idle loop shows its model: one span over the whole loop, or two that touch.
  _assets.Provide("test/idle.json", R"({"Duration": 2.4, "Tracks": [
    {"$type": "ActivationTrack", "Node": "Dust", "Spans": [{"Start": 0, "End": 2.4}]},
    {"$type": "ActivationTrack", "Node": "Door", "Spans": [{"Start": 0, "End": 1.2}, {"Start": 1.2, "End": 2.4}]}]})");
  for (const TimelineWrapMode mode : {TimelineWrapMode::Loop, TimelineWrapMode::Hold}) {
    TimelinePlayer& player = Make("test/idle", mode);
    player.Play();
    int hidden = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
      RunFrame(TimeSpan(10'000'000 / 60));
      // Adds one for each node that is hidden in this frame, so a single blink of either fails the
      // test.
      hidden += !DustShows() + !_door->IsActiveSelf();
    }
    EXPECT_EQ(hidden, 0) << NameOf(mode);
  }
}

// Evaluate poses the door at 1 + 2 = 3 but starts no clip, and a time past the end is clamped to
// the duration of 1. Play from 0.5 starts the clip that begins right there and leaves out the one
// already passed. Resuming after a pause does not start it a second time.
TEST_F(TimelineTest, SeekingAndEvaluatingPoseWithoutStartingClips) {
  TimelinePlayer& player = Make("test/door", TimelineWrapMode::Hold);
  player.SetTime(0.5);
  player.Evaluate();
  EXPECT_FLOAT_EQ(Height(), 3);
  EXPECT_THAT(marks, IsEmpty());
  player.SetTime(7);
  EXPECT_EQ(player.Time(), 1);

  player.SetTime(0.5);
  player.Play();
  EXPECT_THAT(marks, ElementsAre("creak"));
  player.Pause();
  RunSeconds(1);
  EXPECT_EQ(player.Time(), 0.5);
  player.Play();
  RunSeconds(0.2f);
  EXPECT_THAT(marks, ElementsAre("creak"));
}

TEST_F(TimelineTest, ALongFrameStartsEveryClipItPassesAndAFrameWithoutAStepMovesNothing) {
  TimelinePlayer& player = Make("test/door", TimelineWrapMode::Loop);
  Watch(player);
  player.Play();
  // Frames of no length must neither move the time nor look like a loop starting over to the
  // observer.
  for (int frame = 0; frame < 5; ++frame) RunFrame(TimeSpan::zero());
  EXPECT_EQ(player.Time(), 0);
  RunFrame(std::chrono::milliseconds(333));
  RunFrame(std::chrono::milliseconds(333));
  RunFrame(std::chrono::milliseconds(333));
  RunFrame(std::chrono::milliseconds(333));
  // Four frames of 333 ms make 1.332 seconds, so the second pass is at about 0.33. No frame lands
  // on 0.5 or 1, yet "creak" and "shut" start because the time passes them.
  EXPECT_NEAR(player.Time(), 0.32, 0.021);
  EXPECT_THAT(marks, ElementsAre("open", "creak", "shut", "open"));
  EXPECT_THAT(_states, ElementsAre(Played, Wrapped));
}

// Five seconds of a two second loop wrap twice, at 2 and at 4. For a held timeline the observer
// reports Wrapped and Stopped one frame after the end is reached, and just once, while the player
// itself still says it is playing. Code that waits for the end of a Hold should therefore go by
// the observer, not by IsPlaying.
TEST_F(TimelineTest, TheObserverSeesALoopStartOverAndAHoldEnd) {
  _assets.Provide("test/two.json", R"({"Duration": 2, "Tracks": []})");
  TimelinePlayer& looping = Make("test/two", TimelineWrapMode::Loop);
  Watch(looping);
  looping.Play();
  RunSeconds(5);
  EXPECT_THAT(_states, ElementsAre(Played, Wrapped, Wrapped));

  _states.clear();
  TimelinePlayer& holding = Make("test/door", TimelineWrapMode::Hold);
  Watch(holding);
  holding.Play();
  while (holding.Time() < holding.Duration()) RunFrames();
  EXPECT_THAT(_states, ElementsAre(Played));
  RunFrame(std::chrono::milliseconds(20));
  EXPECT_THAT(_states, ElementsAre(Played, Wrapped, Stopped));
  RunSeconds(2);
  EXPECT_THAT(_states, ElementsAre(Played, Wrapped, Stopped));
  EXPECT_TRUE(holding.IsPlaying());

  // Rewound and played again, it is watched again.
  holding.SetTime(0);
  holding.Play();
  RunSeconds(1.2f);
  EXPECT_THAT(_states, ElementsAre(Played, Wrapped, Stopped, Played, Wrapped, Stopped));
}

// Three cases that could be mistaken for a wrap. Playing again after a stop takes the time back to
// 0, yet it is a new Played. An empty timeline in a loop has no length, so its time stays at 0 and
// it does not wrap. A paused player adds nothing to its first Played, and after Release the
// observer says nothing even when the player runs to its end.
TEST_F(TimelineTest, TheObserverTakesAPlayAfterAStopAndATimeOfZeroForNoWrap) {
  TimelinePlayer& player = Make("test/door", TimelineWrapMode::None);
  Watch(player);
  player.Play();
  RunSeconds(1.1f);
  player.Play();
  RunFrame(std::chrono::milliseconds(20));
  EXPECT_THAT(_states, ElementsAre(Played, Stopped, Played));

  _states.clear();
  TimelinePlayer& empty = Make("test/empty", TimelineWrapMode::Loop);
  Watch(empty);
  empty.Play();
  RunSeconds(1);
  EXPECT_THAT(_states, ElementsAre(Played));

  _states.clear();
  TimelinePlayer& paused = Make("test/door", TimelineWrapMode::Hold);
  Watch(paused);
  paused.Play();
  paused.Pause();
  RunSeconds(2);
  _observer->Release();
  paused.Play();
  RunSeconds(2);
  EXPECT_THAT(_states, ElementsAre(Played));
}

TEST_F(TimelineTest, AnimatorsOfATimelineGetTheirDefaultsWrittenOnceAndKeepTheirState) {
  TimelinePlayer& player = Make("test/hen_raises", TimelineWrapMode::Hold);
  // Binding 0 belongs to the first track, which names the hen.
  Node& hen = *player.BindingOf(0);
  auto& animator = hen.RequireComponent<Animator>();
  player.Play();
  RunSeconds(0.2f);
  EXPECT_EQ(animator.CurrentState(), "Raise");
  EXPECT_EQ(hen.LocalPosition().y, 3);

  // The first call puts the hen back to its default height of 0 and sets KeepStateOnDisable. The
  // next frames let the animator raise it to 3 again. The second call must leave that 3 alone, or
  // a playing animator would be reset whenever the call is repeated.
  TimelineUtils::WriteAnimatorDefaultValues(player);
  EXPECT_TRUE(animator.KeepStateOnDisable);
  EXPECT_EQ(hen.LocalPosition().y, 0);
  RunFrames();
  TimelineUtils::WriteAnimatorDefaultValues(player);
  EXPECT_EQ(hen.LocalPosition().y, 3);

  // Switching the node off and on would otherwise be a chance for the animator to start over in
  // Rest.
  hen.SetActive(false);
  hen.SetActive(true);
  EXPECT_EQ(animator.CurrentState(), "Raise");
}

// Loading throws an AssetError that carries the file's address and the specific problem; where the
// row gives it, the text also names the track by index or by kind and node.
TEST_F(TimelineTest, AFaultyTimelineIsRefusedWithItsFileAndTrack) {
  for (const auto& [document, problem] : std::initializer_list<std::pair<const char*, const char*>>{
           {R"({"Tracks": [{"Node": "Door"}]})", "at Tracks/0: a track needs a \"$type\""},
           {R"({"Tracks": [{"$type": "Wobble"}]})", "\"Wobble\" is no kind of track"},
           {R"({"Tracks": [{"$type": "MarkTrack", "Node": "Bell", "Clips": [{"$type": "AnimatorStateClip"}]}]})",
            "at Tracks/0: the MarkTrack of \"Bell\": clip 0 is of a kind it does not take: AnimatorStateClip"},
           {R"({"Tracks": [{"$type": "MarkTrack", "Clips": [{"$type": "MarkClip", "Start": 1},
                                                           {"$type": "MarkClip", "Start": 0.5}]}]})",
            "clip 1 starts before"},
           {R"({"Tracks": [{"$type": "ActivationTrack", "Node": "Dust", "Spans": [{"Start": 1, "End": 0.5}]}]})",
            "the ActivationTrack of \"Dust\": the span from 1 to 0.5"},
           {R"({"Tracks": [{"$type": "MotionTrack", "Keys": {"Door:colour": [[0, 1]]}}]})", "unknown property"},
           {R"({"Duration": -1, "Tracks": []})", "negative"},
       }) {
    _assets.Provide("test/faulty.json", document);
    EXPECT_THAT([&] { _assets.Load<TimelineAsset>("test/faulty"); },
                testing::ThrowsMessage<AssetError>(
                    testing::AllOf(testing::HasSubstr("test/faulty"), testing::HasSubstr(problem))));
  }
}

// Unlike a faulty document, a missing node does not throw. The same timeline may fit another
// scene, so playing goes on with a null binding, and a single error names the timeline, the node
// and the track.
TEST_F(TimelineTest, ATrackThatBindsAMissingNodeIsNamedWithThePlayer) {
  _assets.Provide("test/lost.json", R"({"Tracks": [{"$type": "MotionTrack", "Node": "Gate", "Keys": {}}]})");
  TimelinePlayer& player = Make("test/lost", TimelineWrapMode::Hold);
  player.Play();
  EXPECT_EQ(player.BindingOf(0), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(testing::HasSubstr("test/lost"), testing::HasSubstr("\"Gate\""),
                                                       testing::HasSubstr("track 0"))));
}

}  // namespace
}  // namespace Kelvane
