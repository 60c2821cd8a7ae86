/*
 * Plays the tutorials as a player would and checks what the hand and the bubbles show, when they
 * go, and what is recorded as done. Most tests open a real level and read the screen through
 * Drive, while others set up GamePointer or TutorMessage directly. The last group swaps the game's
 * TutorDisplay for one with scenarios written in the test, which must be ticked by hand. Only one
 * tutorial holds the display at a time, so many checks are about what waits, gives way or carries
 * over.
 */
#include "engine/base/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/rules/level_timer.hpp"
#include "game/core_game/tutorials/game_events_listener.hpp"
#include "game/core_game/tutorials/tutor_display.hpp"
#include "game/core_game/tutorials/tutor_list.hpp"
#include "game/core_game/tutorials/tutor_progress.hpp"
#include "game/core_game/tutorials/tutor_views.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/levels/movable.hpp"
#include "game/ui/tutorials/tutor_bubble.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Tutorials : public GameTest {
 protected:
  // Starts the game anew at the given level, so one test can visit several levels in turn.
  void Open(int level) { Drive(fmt::format("restart --level {}\nuntil Play\ntap Play\nuntil-level", level)); }
  bool IsVisible(std::string_view name) { return Drive(fmt::format("visible {}", name))["visible"]; }
  bool IsPlaying() { return Drive("level")["state"] == "playing"; }
  // A tap near the screen's edge, away from the animals, to put a bubble away without making a
  // move.
  void Touch() { Drive("tap 5 600"); }

  /// Empty when no bubble shows.
  std::string Bubble() {
    // The answer is kept in the loop's own variable, because the nodes are walked by reference and
    // must live as long as the loop does.
    for (const Json answer = Drive("ui"); const Json& node : answer["nodes"]) {
      if (node["path"].get<std::string>().ends_with("TutorMessage/Words")) return node["text"];
    }
    return {};
  }

  // In the order in which they were shown, repeats included.
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const Json& event : Events("tutorial_shown")) names.push_back(event["type"]);
    return names;
  }

  // The middle of the pointer in screen coordinates, the same ones that Swipe takes, so two
  // readings can be used as a swipe's ends.
  Vec2 Fingertip() {
    return Resolve<GamePointer>().GetNode().RequireComponent<RectTransform>().ScreenBounds().Center();
  }

  /// On the farm, taps only where its hand shows, until the next level opens.
  void FollowTheFarmsHand() {
    // Eighty turns of half a second bound the search, so a hand that leads nowhere ends the loop
    // instead of hanging the test.
    for (int turn = 0; turn < 80 && World::Current().ActiveScene().Name() != "Level"; ++turn) {
      _session.RunSeconds(0.5f);
      if (Drive("pointer")["shown"]) Drive("tap-pointer");
    }
    Drive("until-level");
  }

  /// Plays as one who only copies the hand.
  void FollowTheHand() {
    // The turns are bounded for the same reason; a level not won by then leaves the loop and fails
    // in the caller.
    for (int turn = 0; turn < 200 && IsPlaying(); ++turn) {
      _session.RunSeconds(0.3f);
      if (!IsVisible("TutorPointer/Hand")) continue;
      // The hand moves along the way it wants swiped, so its place now and its place a second
      // later give the swipe its start and direction.
      const Vec2 from = Fingertip();
      _session.RunSeconds(1);
      _session.Swipe(from, Fingertip());
      _session.RunSeconds(0.3f);
    }
  }
};

TEST(RotatedOffset, TurnsAnOffsetInTheFieldsPlaneToTheWayTheAnimalFacesAndKeepsItsHeight) {
  // Two ahead of an animal that faces up, one to its right and three above it.
  const Vec3 height{0, 3, 0};
  // For an animal facing Right this must become two to the Right, one Down and still three above:
  // the plane turns and the height does not.
  const Vec3 offset = ToVector3(Direction::Up) * 2.0f + ToVector3(Direction::Right) + height;
  const struct {
    Direction facing;
    Direction right;
  } cases[] = {{Direction::Up, Direction::Right},
               {Direction::Right, Direction::Down},
               {Direction::Down, Direction::Left},
               {Direction::Left, Direction::Up}};
  for (const auto& [facing, right] : cases) {
    EXPECT_EQ(RotatedOffset(offset, facing), ToVector3(facing) * 2.0f + ToVector3(right) + height)
        << static_cast<int>(facing);
  }
}

TEST_F(Tutorials, FollowingTheHandWinsTheFirstThreeLevelsAndFillsTheFunnel) {
  // Nothing but the hand decides the moves here, so a hand that points wrongly or fails to come
  // leaves a level unwon.
  for (int level = 1; level <= 3; ++level) {
    Drive("until-level");
    FollowTheHand();
    ASSERT_EQ(Drive("level")["state"], "won") << level;
    Drive("until Continue\ntap Continue");
    // The farm's hand leads to the area's tasks, to what the stars buy, and back to the level.
    FollowTheFarmsHand();
  }
  // The whole list in order: an extra, missing or repeated tutorial fails.
  EXPECT_THAT(Shown(),
              ElementsAre("TUTOR_SWIPE_ANIMAL", "TUTOR_HOME_TASKS_INFO", "TUTOR_TASK_COMPLETE_BUTTON",
                          "TUTOR_TASK_COMPLETE_SECOND_BUTTON", "TUTOR_NOT_ENOUGH_STARS", "TUTOR_MOVE_BACKWARDS",
                          "TUTOR_TASK_COMPLETE_THIRD_BUTTON", "TUTOR_TASK_COMPLETE_FOURTH_BUTTON",
                          "TUTOR_NOT_ENOUGH_STARS_SECOND", "TUTOR_BARLEY_BREAK", "TUTOR_HOME_LEVEL_SECOND_INFO"));
  for (const char* name :
       {"tutorial_started", "tutorial_finished", "ftue_level1_open", "ftue_level1_move", "ftue_level1_merge",
        "ftue_victory_shown", "ftue_victory_continue", "ftue_level2_open", "ftue_victory2_shown",
        "ftue_backwards_tutorial", "ftue_main_screen_show", "ftue_main_screen_play"}) {
    // Once over all three levels, so a step reported again on a later level fails too.
    EXPECT_EQ(Events(name).size(), 1u) << name;
  }
  Drive(R"(journal attribution
           expect lines counts 1 {"token": "tut0rl"})");
}

TEST_F(Tutorials, TheIdleHandComesAfterFiveSecondsUpToLevelNine) {
  Open(9);
  Drive("wait 4");
  // Four seconds are too few and six are enough, which brackets the five.
  EXPECT_FALSE(IsVisible("TutorPointer/Hand"));
  Drive("wait 2");
  EXPECT_TRUE(IsVisible("TutorPointer/Hand"));
  // The hand starts half a cell ahead of the animal that it follows, along its facing, and above it.
  const PointerInfo& hand = Resolve<GamePointer>().Info();
  // The pointer gives only the animal's id, so the animal itself is looked up in the level to
  // compare positions.
  const auto followed = FindFirst(Resolve<ILevelState>().CurrentLevel()->Movables,
                                  [&](const auto& movable) { return movable->Id == hand.AnimalToFollow; });
  ASSERT_NE(followed, nullptr);
  const Vec3 expected = followed->Position + ToVector3(followed->Direction) * 0.5f + Vec3(0, 0.7f, 0);
  EXPECT_NEAR(glm::distance(hand.PointerStartPos, expected), 0, 1e-4);
  Drive("play 1");  // No wait after it: the five seconds count from the swipe, and the walk takes most of them.
  EXPECT_FALSE(IsVisible("TutorPointer/Hand"));
  // The first level past the limit: eight seconds would be ample for the hand if it still came.
  Open(10);
  Drive("wait 8");
  EXPECT_FALSE(IsVisible("TutorPointer/Hand"));
}

TEST_F(Tutorials, EachNewThingIsExplainedWhereItFirstAppears) {
  // Each level is paired with a word that its bubble must contain. The bubble has to be gone a
  // second after the touch.
  for (const auto& [level, word] : std::map<int, std::string>{{7, "saucer"},
                                                              {13, "tornado"},
                                                              {16, "Carts"},
                                                              {20, "Night"},
                                                              {24, "electric"},
                                                              {32, "farmer"},
                                                              {43, "wolf"}}) {
    Open(level);
    Drive("wait 8");
    EXPECT_THAT(Bubble(), HasSubstr(word)) << level;
    Touch();
    Drive("wait 1");
    EXPECT_EQ(Bubble(), "") << level;
  }
}

TEST_F(Tutorials, TheLampAndTheClockAreExplainedWhenTheyAreOffered) {
  for (const auto& [level, button] : std::map<int, std::string>{{20, "Lamp"}, {35, "Clock"}}) {
    Open(level);
    // The booster's button has to come in first, so a move is played to get the clock going and
    // the script waits for the button, with a further second for the bubble.
    Drive(fmt::format("wait 4\nplay 1\nuntil {} 200\nwait 1", button));
    EXPECT_THAT(Bubble(), HasSubstr(level == 20 ? "lamp" : "clock"));
  }
}

TEST_F(Tutorials, WhatComesDueBehindABubbleIsShownAfterIt) {
  Open(7);
  Drive("wait 4");
  // The unlock comes due while the saucer's bubble holds the display, so it has to wait and must
  // be neither lost nor shown over it.
  Resolve<GameModulesProfile>().UnlockModule(GameModuleType::BoosterShuffle);
  Drive("wait 1");
  EXPECT_THAT(Bubble(), HasSubstr("saucer"));
  Touch();
  Drive("wait 1");
  EXPECT_THAT(Bubble(), HasSubstr("tornado"));
  EXPECT_THAT(Resolve<TutorProgress>().CompletedTutors, testing::Contains(TutorName::TUTOR_BOOSTER_HINT));
}

TEST_F(Tutorials, ATouchOnABubbleThatWasHiddenEarlyDoesNotCarryOverToTheNext) {
  Open(7);
  Drive("until TutorMessage/Words");
  // Touched as soon as it appears, too early to close it: the bubble still stands half a second
  // later, with the touch already made.
  Touch();
  Drive("wait 0.5");
  EXPECT_THAT(Bubble(), HasSubstr("saucer"));
  Resolve<TutorDisplay>().HideCurrentTutor();
  Resolve<GameModulesProfile>().UnlockModule(GameModuleType::BoosterShuffle);
  // Long enough for the next bubble to come and for a touch carried over to have closed it again.
  // Only the new touch below may do that.
  Drive("wait 4");
  EXPECT_THAT(Bubble(), HasSubstr("tornado"));
  Touch();
  Drive("wait 1");
  EXPECT_EQ(Bubble(), "");
}

TEST_F(Tutorials, AStepThatIsAlreadyDoneLeavesTheDisplayFree) {
  Open(3);
  // The moves go on while the bubble shows, so the scenario's later step is met before its turn
  // comes.
  Drive("move 2\nuntil TutorMessage/Words\nmove 0 Left\nwait 0.8\nmove 3 Up\nwait 2");
  EXPECT_FALSE(Resolve<TutorDisplay>().HasActiveTutor());
  // The idle hand needs a free display, so its coming shows that nothing is still held.
  Drive("until TutorPointer/Hand 10");
}

TEST_F(Tutorials, AStepForAnAnimalThatStandsElsewhereThanItBeganIsDoneAlready) {
  Open(3);
  std::vector<std::string> lines;
  // The skipped step leaves nothing on the screen, so the log is the place to see it. The list is
  // declared before the hook and so outlives it.
  const Disposable hook = Log::AddHook([&](LogChannel, std::string_view line) { lines.emplace_back(line); });
  // Animal 0, which the level's second step waits for, stands still where a shuffle could have put it.
  const auto& movables = Resolve<ILevelState>().CurrentLevel()->Movables;
  // Found by id, through the projection, as the order of the list is not to be relied on.
  const auto animal = std::ranges::find(movables, 0, [](const auto& movable) { return movable->Id; });
  ASSERT_NE(animal, movables.end());
  (*animal)->Position += Vec3(0.5f, 0, 0.5f);
  Drive("move 2\nwait 3");
  EXPECT_THAT(lines, testing::Contains("ALREADY COMPLETED"));
  EXPECT_EQ(Bubble(), "");
}

TEST(MessageInfo, ItsTimesFallBackOnTheBalancesAndAHeldOneNeverExpires) {
  // Zero means that no time is set and the balance applies, here 2 for the shortest and 5 for the
  // whole. A negative whole time never ends, and neither does a message closed by game
  // interaction, even with a whole time of 3 set.
  struct Case {
    int Min, Max;
    bool CloseOnGameInteraction;
    float ShortestTime;
    std::optional<float> WholeTime;
  };
  const Case cases[] = {
      {0, 0, false, 2, 5},
      {0, 3, false, 2, 3},
      {4, 0, false, 4, 5},
      {0, 1, false, 2, 2},  // a whole time shorter than the shortest ends with it
      {0, -1, false, 2, std::nullopt},
      {0, 3, true, 2, std::nullopt},
  };
  for (const Case& each : cases) {
    MessageInfo message{.CloseOnGameInteraction = each.CloseOnGameInteraction};
    message.SetCustomCloseTime(each.Min, each.Max);
    EXPECT_EQ(message.MinShowTime(2), each.ShortestTime) << each.Min << " " << each.Max;
    EXPECT_EQ(message.MaxShowTime(2, 5), each.WholeTime) << each.Min << " " << each.Max;
  }
}

TEST_F(Tutorials, AHandForAPointOffTheScreenIsReportedAndRestsInTheMiddle) {
  Open(20);
  auto& pointer = Resolve<GamePointer>();
  // A point far outside the field, so that it cannot fall on the screen.
  pointer.Setup({.PointerStartPos = {400, 0, 400}});
  // The hand comes a frame after it is set up.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  _session.RunFrames(1);
  // Exactly one error, in the frame in which the hand comes.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Animals position outside the canvas point")));
  _session.RunFrames(1);
  const auto& parent = pointer.GetNode().Parent()->RequireComponent<RectTransform>();
  // Within one unit of the parent's middle, which leaves room for rounding.
  EXPECT_LT(glm::distance(Fingertip(), parent.ScreenBounds().Center()), 1.f);
}

TEST_F(Tutorials, ABubbleAtTheBottomStandsAboveTheBoostersOnceThePlayerHasThem) {
  Open(20);
  auto& message = Resolve<TutorMessage>();
  message.Setup({.MessageKey = "tutor.title.1.zovavod", .Alignment = Direction::Down});
  const TutorBubble& bubble = *message.GetNode().GetComponentInChildren<TutorBubble>();
  EXPECT_FLOAT_EQ(bubble.Background().AnchoredPosition().y, 125);
  // Once clear of the boosters, it stays clear for the rest of the level.
  Resolve<GameModulesProfile>().UnlockedModules.clear();
  // With the modules gone, a bubble placed by what the player has now would stand lower; the
  // height must still be 125.
  message.Setup({.MessageKey = "tutor.title.2.zovavod", .Alignment = Direction::Down});
  EXPECT_FLOAT_EQ(bubble.Background().AnchoredPosition().y, 125);
}

TEST_F(Tutorials, ABubbleFadesByItselfWhenTheStackFillsTheLevelIsWonOrTheNightRunsOut) {
  Open(20);
  auto& message = Resolve<TutorMessage>();
  for (const GameEventType type : {GameEventType::FILL_STACK, GameEventType::COMPLETE_LEVEL, GameEventType::LOOSE_TIMER,
                                   GameEventType::ANIMAL_SWIPE}) {
    // Set up anew in each pass, since the previous event may have taken the bubble away.
    message.Setup({.MessageKey = "tutor.title.1.zovavod", .Alignment = Direction::Down});
    Drive("wait 1");
    ASSERT_NE(Bubble(), "");
    Resolve<GameEventsListener>().InvokeGameEventTriggered(type);
    Drive("wait 1");
    // The swipe is the counterexample: it must leave the bubble standing, which shows that not
    // just any event clears it.
    EXPECT_EQ(Bubble().empty(), type != GameEventType::ANIMAL_SWIPE) << static_cast<int>(type);
  }
}

TEST_F(Tutorials, AHandHiddenInItsFirstFrameStaysHidden) {
  Open(20);
  auto& pointer = Resolve<GamePointer>();
  pointer.Setup({.PointerStartPos = {0, 0.5f, 0}});
  // The hand appears a frame after Setup, so Hide has to cancel a showing that has not happened
  // yet.
  pointer.Hide();
  Drive("wait 1");
  EXPECT_FALSE(IsVisible("TutorPointer/Hand"));
}

TEST_F(Tutorials, TappingTheTimerExplainsItForAWhile) {
  Open(50);
  Drive("until Timer\nwait 1\ntap Timer\nwait 1");
  EXPECT_THAT(Bubble(), HasSubstr("Night"));
  // No touch is made: the explanation has to go by itself.
  Drive("wait 5");
  EXPECT_EQ(Bubble(), "");
  EXPECT_EQ(Events("tutor_progressbar_shown").size(), 1u);
}

TEST_F(Tutorials, TheTimersExplanationMakesWayForTheLampThatComesIn) {
  Open(50);
  // A move is played first, so that the night is running and can bring the lamp in.
  Drive("until Timer\nplay 1\nwait 1\ntap Timer\nwait 1");
  ASSERT_THAT(Bubble(), HasSubstr("Night"));
  Resolve<LevelTimer>().SetTimeSpeed(15);
  Drive("until Lamp 5\nwait 0.5");
  EXPECT_EQ(Bubble(), "");
  // Making way must not use the explanation up: another tap brings it back.
  Drive("tap Timer\nwait 1");
  EXPECT_THAT(Bubble(), HasSubstr("Night"));
}

TEST_F(Tutorials, AnExplanationAskedForBehindABubbleComesAMomentAfterIt) {
  Open(20);
  Drive("until TutorMessage/Words\nwait 1.5\ntap Timer");
  const TutorDisplay& display = Resolve<TutorDisplay>();
  // Stepping by single frames catches the moment the display comes free, from which the pause is
  // measured: still free after 0.25 seconds and taken by 0.55. The 900 frames only keep a display
  // that is never freed from hanging the test.
  for (int frame = 0; frame < 900 && display.HasActiveTutor(); ++frame) _session.RunFrames(1);
  ASSERT_FALSE(display.HasActiveTutor());
  Drive("wait 0.25");
  EXPECT_FALSE(display.HasActiveTutor());
  Drive("wait 0.3");
  EXPECT_TRUE(display.HasActiveTutor());
  EXPECT_THAT(Bubble(), HasSubstr("Night"));
}

/// Tutorials written for a test: every one starts by itself.
class MadeTutorials final : public ITutorList {
 public:
  explicit MadeTutorials(std::vector<TutorScenario> tutors) : _tutors(std::move(tutors)) {}

  const std::vector<TutorScenario>& All() const override { return _tutors; }
  // The first scenario of that name, or null if there is none.
  const TutorScenario* GetTutor(TutorName name) const override {
    const auto found = std::ranges::find(_tutors, name, &TutorScenario::Name);
    return found == _tutors.end() ? nullptr : &*found;
  }
  // The pointers lead into the list itself and hold as long as this object stays where it is.
  std::vector<const TutorScenario*> IndependentTutors() const override {
    std::vector<const TutorScenario*> all;
    for (const TutorScenario& tutor : _tutors) all.push_back(&tutor);
    return all;
  }
  std::vector<TutorName> InfiniteTutors() const override {
    std::vector<TutorName> names;
    for (const TutorScenario& tutor : _tutors) {
      if (tutor.InfiniteProgress) names.push_back(tutor.Name);
    }
    return names;
  }
  Observable<TutorName> OnCentralTutorShown() const override { return _central; }

 private:
  // Not changed after construction, because the getters hand out references and pointers into it.
  std::vector<TutorScenario> _tutors;
  // Nothing is sent through it, so a display that subscribes hears of no central tutorial.
  Subject<TutorName> _central;
};

/// In a level without tutorials of its own, a display of tutorials written for the test stands in for the game's.
class MadeTutorialsTest : public Tutorials {
 protected:
  // The made display goes before the base takes the game down, as it was created from the scene's
  // container. A test that never called Start has none, hence the check.
  void TearDown() override {
    if (_display) _display->Dispose();
    _display.reset();
    Tutorials::TearDown();
  }

  void Start(std::vector<TutorScenario> tutors) {
    Open(14);
    // The game's display hears nothing more, and shows nothing in this level by itself.
    Resolve<TutorDisplay>().Dispose();
    // The list must be in place before the display is created, since the display is given a
    // reference to it.
    _tutors.emplace(std::move(tutors));
    // Created through the scene's container, with the made list passed as the interface in place
    // of the game's own.
    _display = World::Current().ActiveScene().GetContainer()->Create<TutorDisplay>(static_cast<ITutorList&>(*_tutors));
    // The game does not drive this display: it is initialized here and ticked in Run.
    _display->Initialize();
  }
  /// Runs the game with the made display in it.
  void Run(float seconds) {
    // Counted at 60 frames a second, so Run(0.5f) is 30 frames. A wait through Drive would move
    // the game on but not tick the made display.
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
      _session.RunFrames(1);
      _display->Tick();
    }
  }
  void Raise(GameEventType type, int64_t amount = GameEvent::NoAmount) {
    Resolve<GameEventsListener>().InvokeGameEventTriggered(type, amount);
  }

  /// One that starts on its trigger and then shows a message until its step is done.
  static TutorScenario Told(TutorName name, CompleteAction trigger, std::string key, CompleteAction done,
                            bool canBeIgnored = false) {
    // Two steps: the first has only the trigger and shows nothing, the second shows the message
    // until its action comes.
    return {name, {{trigger}, {.Action = done, .Message = MessageInfo{std::move(key)}, .CanBeIgnored = canBeIgnored}}};
  }

  // Declared before the display, which refers to it, so that it is destroyed after it.
  std::optional<MadeTutorials> _tutors;
  std::shared_ptr<TutorDisplay> _display;
};

TEST_F(MadeTutorialsTest, AStepThatMayBeIgnoredGivesWayOnlyToATriggerOfAnotherKind) {
  using enum TutorName;
  constexpr GameEventType Stack = GameEventType::IN_STACK_AMOUNT;
  // The first scenario may be ignored and ends at three in the stack; the second starts on the
  // same kind of event at one; the third starts on a different kind.
  Start({Told(TUTOR_CART_INFO, {GameEventType::CART_LEVEL}, "tutor.cart1.zovavod", {Stack, 3}, true),
         Told(TUTOR_CART_IN_STACK, {Stack, 1}, "tutor.title.5.zovavod", {GameEventType::ANY_TOUCH}),
         Told(TUTOR_WOLF_INFO, {GameEventType::WOLF_LEVEL}, "tutor.wolf.zovavod", {GameEventType::ANY_TOUCH})});
  Raise(GameEventType::CART_LEVEL);
  Run(1);
  ASSERT_THAT(Bubble(), HasSubstr("Carts"));

  // Two in the stack start the tutorial that waits for one, but do not finish the step that waits for three.
  Raise(Stack, 2);
  Run(0.5f);
  EXPECT_THAT(Bubble(), HasSubstr("Carts")) << "a trigger of the kind that the step waits for";
  EXPECT_TRUE(_display->HasActiveTutor());

  Raise(GameEventType::WOLF_LEVEL);
  // Checked without running a frame: the step gives way as the trigger is raised, before the
  // wolf's own message is up.
  EXPECT_FALSE(_display->HasActiveTutor()) << "a trigger of another kind";
  Run(1);
  EXPECT_THAT(Bubble(), Not(HasSubstr("Carts")));
  auto& progress = Resolve<TutorProgress>();
  EXPECT_FALSE(progress.TutorProgresses.contains(TUTOR_CART_INFO)) << "put aside, not done";
  // It still waits for its own event.
  Raise(Stack, 3);
  // Counted once although it is no longer on the display: a scenario put aside still gets its
  // progress from the event that it waited for.
  EXPECT_EQ(progress.TutorProgresses.at(TUTOR_CART_INFO), 1);
}

TEST_F(MadeTutorialsTest, AScenarioThatNeverCompletesIsCountedButNotMarkedDone) {
  using enum TutorName;
  // Both are done at their first showing, unless they never are.
  TutorScenario endless =
      Told(TUTOR_ELECTRIC_INFO, {GameEventType::ELECTRIC_LEVEL}, "tutor.electric1.zovavod", {GameEventType::ANY_TOUCH});
  endless.InfiniteProgress = true;
  Start({endless, Told(TUTOR_ELECTRIC_HIT, {GameEventType::ELECTRIC_HIT_ANIMAL}, "tutor.electric2.zovavod",
                       {GameEventType::ANY_TOUCH})});
  // Two services with similar names: this one answers whether a tutorial is completed, while
  // TutorProgress, used below, holds the counts.
  auto& progress = Resolve<TutorialProgress>();
  for (const GameEventType trigger : {GameEventType::ELECTRIC_LEVEL, GameEventType::ELECTRIC_HIT_ANIMAL}) {
    Raise(trigger);
    // Shown long enough for the touch to count, so that the bubble is gone within the second that
    // follows.
    Run(2.5f);
    ASSERT_TRUE(_display->HasActiveTutor());
    Touch();
    Run(1);
    ASSERT_FALSE(_display->HasActiveTutor());
  }
  const auto& counts = Resolve<TutorProgress>().TutorProgresses;
  // Both counts reach 100, so the count alone cannot tell the two apart; only the completed mark
  // differs.
  EXPECT_EQ(counts.at(TUTOR_ELECTRIC_INFO), 100);
  EXPECT_EQ(counts.at(TUTOR_ELECTRIC_HIT), 100);
  EXPECT_FALSE(progress.IsCompleted(TUTOR_ELECTRIC_INFO));
  EXPECT_TRUE(progress.IsCompleted(TUTOR_ELECTRIC_HIT));
}

}  // namespace
}  // namespace Kelvane::Zovavod
