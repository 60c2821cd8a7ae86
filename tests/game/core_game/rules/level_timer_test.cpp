/*
 * Plays small sketched levels against the clock and checks when the countdown starts, stands
 * still, ends the level and gets time back. OpenWith builds and opens the level; after that a test
 * acts through Drive scripts, Send or Use and reads the outcome from LevelTimer, mostly through
 * SecondsLeft. That value is in whole seconds, so the waits measured against it, such as 5.3 and
 * 3.3, keep clear of the moment at which the number changes.
 */
#include "game/core_game/rules/level_timer.hpp"

#include "engine/ui/inspection.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"
#include "game/core_game/looks/grid_layers.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/boosters/boosters_config.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class TimerLevel : public LevelTest {
 protected:
  // Two animals stand in one row with a single free cell between them. Animal 1 sent Left crosses
  // that cell and stays in the field, so the play begins without being won; sent Right, it can
  // leave through the row's open end.
  void OpenWith(int seconds, bool withWolf = false) {
    LevelInfo level =
        SketchLevel({"##########", "#.aaa.AAA.", "#.aaa.AAA.", "#........#", "#........#", "##########"}, withWolf);
    level.WithTimer = true;
    level.LevelTime = seconds;
    level.LevelType = LevelType::Timer;
    Open(level);
  }

  int SecondsLeft() { return Resolve<LevelTimer>().CurrentTimerValue(); }
  // The result of the activation is dropped, so a test has to check what the booster changed.
  void Use(BonusType booster) { Resolve<BoosterActivator>().TryActivate(booster).Forget(); }
};

TEST_F(TimerLevel, CountsFromTheFirstSwipeAndOnlyWhileThePlayGoesOn) {
  OpenWith(60);
  Drive("wait 3");
  EXPECT_EQ(SecondsLeft(), 60);
  Drive("move 1 Left\nwait 5.3");
  // 60 - 5.3 = 54.7, which counts as 55. The pause and the return after quitting must both leave
  // it there.
  EXPECT_EQ(SecondsLeft(), 55);
  Drive("key escape\nwait 10");
  EXPECT_EQ(SecondsLeft(), 55);
  QuitAndResume();
  EXPECT_EQ(SecondsLeft(), 55);
}

TEST_F(TimerLevel, TimeUpLosesAndAReviveGivesHalfBackToASingleCountdown) {
  OpenWith(15);
  Send({1}, "Left");
  EXPECT_EQ(AwaitLoss(), "TimerOut");
  Revive();
  // Half of 15 is 7.5, given back as 7 whole seconds.
  EXPECT_EQ(SecondsLeft(), 7);
  Drive("move 1 Left\nwait 3.3");
  // 7 - 3.3 = 3.7, which counts as 4. A countdown left running from before the loss would take the
  // same time off again and fail here.
  EXPECT_EQ(SecondsLeft(), 4);
}

TEST_F(TimerLevel, AnimalsThatAreOnTheirWayMayStillWin) {
  OpenWith(2);
  Drive("move 0 Right\nwait 0.5\nmove 1 Right");
  // The time has to run out while an animal is still in the field, or the win below would prove
  // nothing about being late.
  ASSERT_TRUE(RunUntil([&] { return SecondsLeft() == 0; }));
  ASSERT_FALSE(Field().empty());
  Drive("until WinPopup");
}

TEST_F(TimerLevel, TheWolfsWalkDoesNotKeepTimeUpWaiting) {
  OpenWith(60, true);
  // With both animals held by a shock, nothing stands idle and only the wolf walks.
  for (const int id : {0, 1}) Piece(id)->ElementState.Set(ElementState::Shocked);
  Resolve<LevelTimer>().SetTimeSpeed(30);
  EXPECT_EQ(AwaitLoss(), "TimerOut");
}

TEST_F(TimerLevel, TheBarPulsesInItsLastSecondsButNotForTimeBeyondTheEnd) {
  OpenWith(45);
  auto& timer = Resolve<LevelTimer>();
  std::vector<int> shown;
  const Disposable values = timer.OnTimerValueChanged().Subscribe([&](int seconds) { shown.push_back(seconds); });
  const Node& bar = *Inspection::FindVisible("Timer");
  // True as soon as the bar's scale leaves 1 within half a second, so a single frame of a pulse is
  // enough.
  const auto pulses = [&] { return RunUntil([&] { return bar.LocalScale().x != 1; }, 0.5f); };
  Send({1}, "Left");
  timer.SetTimeSpeed(35);
  ASSERT_TRUE(RunUntil([&] { return !shown.empty() && shown.back() <= 10; }));
  // Makes sure that the sped-up clock has not already passed zero, where no pulse is expected.
  ASSERT_GE(shown.back(), 0);
  EXPECT_TRUE(pulses());

  ASSERT_TRUE(RunUntil([&] { return shown.back() < 0; }));
  EXPECT_FALSE(pulses());
}

TEST_F(TimerLevel, AReviveCancelsATimeUpThatWasStillWaiting) {
  OpenWith(2);
  auto& timer = Resolve<LevelTimer>();
  const auto setStates = [this](ElementState state) {
    for (const int id : {0, 1}) Piece(id)->ElementState.Set(state);
  };
  // Animals in the middle of a swipe hold the time-up back: the clock reaches 0 and the level is
  // still being played.
  setStates(ElementState::Swiping);
  timer.StartTimer();
  Drive("wait 3");
  ASSERT_EQ(SecondsLeft(), 0);
  ASSERT_EQ(State(), "playing");

  // The revive must come before the animals go idle, since idle animals would let the waiting
  // time-up through. Its reason is a different one from the time running out.
  timer.Revive(LevelLostReason::WolfAteAnimal);
  setStates(ElementState::Idle);
  Drive("wait 0.5");
  EXPECT_EQ(State(), "playing");
}

TEST_F(TimerLevel, TheClockAndTheLampAreOfferedOnceAndEachTakesAUnit) {
  OpenWith(20);
  std::vector<std::pair<std::string, int>> offers;
  const auto& timer = Resolve<LevelTimer>();
  const Disposable lamp = timer.OnCanShowLamp().Subscribe([&] { offers.emplace_back("lamp", SecondsLeft()); });
  const Disposable clock = timer.OnCanShowClock().Subscribe([&] { offers.emplace_back("clock", SecondsLeft()); });
  Send({1}, "Left");
  ASSERT_TRUE(RunUntil([&] { return SecondsLeft() == 10; }));
  // Ten of the twenty seconds have passed, so a repeated offer would show up here as an extra
  // entry.
  EXPECT_EQ(offers, (decltype(offers){{"clock", 17}, {"lamp", 16}}));

  const int clocks = Count(BonusType::TimerClock);
  const int lamps = Count(BonusType::NightLamp);
  Use(BonusType::TimerClock);
  Use(BonusType::NightLamp);
  // 10 seconds were left, so the two boosters together add 5.
  EXPECT_EQ(SecondsLeft(), 15);
  // The lamp's light fades out a paddock's width from its middle, and a cell more across.
  const Rect paddock = Resolve<GameGridLayerView>(PaddockLayerId).GetTilemap().WorldBounds().OnGround();
  EXPECT_EQ(Resolve<ShaderLightController>().Lantern.Reach, paddock.Size() + Vec2(1, 0) * Grid::CellSize);

  QuitAndResume();
  EXPECT_EQ(SecondsLeft(), 15);
  EXPECT_EQ(Count(BonusType::TimerClock), clocks - 1);
  EXPECT_EQ(Count(BonusType::NightLamp), lamps - 1);
  Drive("focus off\nfile profiles/PlayerProgress.json\nexpect content.UsedLamp == true");
}

TEST_F(TimerLevel, AReviveBringsTheLampBackAtOnceUnlessTheNightThatRanOutCallsForItAnyway) {
  for (const int darkness : {20, 60}) {
    OpenWith(20);
    Send({1}, "Left");
    // The lamp is looked up and dereferenced below, so it must have come into view: hence a value
    // past the offer and a further second.
    ASSERT_TRUE(RunUntil([&] { return SecondsLeft() <= 15; })) << "the lamp is offered at 16";
    Drive("wait 1");
    Node& lamp = *Inspection::FindVisible("LampPlace/Slide");
    EXPECT_EQ(AwaitLoss(), "TimerOut");
    Resolve<BoostersConfig>().DarknessPercentToShowLamp = darkness;
    // Put aside by hand, so that a lamp found at 0 can only have been brought back since.
    lamp.SetLocalPosition({-100, lamp.LocalPosition().y, 0});
    float atRevive = 0;
    // The position is read inside the revive's own notification, because a later look could not
    // tell a jump from a slide.
    const Disposable revived =
        Resolve<ILevelState>().OnRevive().Subscribe([&](LevelLostReason) { atRevive = lamp.LocalPosition().x; });
    Revive();
    // With 20 the lamp is back at 0 at once; with 60 it is still at -100 when the revive is
    // announced.
    EXPECT_EQ(atRevive, darkness > 50 ? -100 : 0) << darkness;
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
