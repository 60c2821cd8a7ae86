/*
 * Runs a countdown timer on a hand-filled profile and a clock the test can set, and checks the
 * ticks it sends. The save in _profile.CurrentTimerData decides what StartTimer does, so a test
 * fills it first and then reads the states and seconds collected in _seen. The save holds the end
 * as a moment in Unix seconds, so what is left depends on the clock, also when that is turned
 * back.
 */
#include "game/meta/rewards_bar/rewards_progress_bar_timer.hpp"

#include "engine/async/time.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_config.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using enum RewardsProgressBarTimerState;

class RewardsProgressBarTimerTest : public HostTest {
 protected:
  // Subscribes before any test calls StartTimer, because the first ticks are sent from within that
  // call.
  RewardsProgressBarTimerTest() {
    _ticks = _timer.OnTimerTick().Subscribe([this](const RewardsProgressBarTimerData& tick) { _seen.push_back(tick); });
  }
  int64_t Now() const { return std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow().ToUnix()).count(); }

  RewardsProgressBarConfig _config;
  RewardsProgressBarProfile _profile;
  // Declared after _profile and _config, since it is built from them; it sees what a test changes
  // in them later.
  RewardsProgressBarTimer _timer{_profile, _config};
  std::vector<RewardsProgressBarTimerData> _seen;
  Disposable _ticks;
};

TEST_F(RewardsProgressBarTimerTest, ASavedCountdownContinuesAndTicksEverySecond) {
  _profile.CurrentTimerData = RewardsProgressBarTimerSaveData{.TimerState = Running, .ExpiringTime = Now() + 90000};
  _timer.StartTimer();
  ASSERT_EQ(_seen.size(), 2);
  EXPECT_EQ(_seen[0].State, Started);
  EXPECT_EQ(_seen[1].State, Running);
  EXPECT_EQ(_seen[1].Seconds, 90000);
  RunSeconds(3);
  EXPECT_EQ(_seen.back().Seconds, 89997);
  // Started again while it runs: nothing changes.
  _timer.StartTimer();
  EXPECT_EQ(_seen.back().State, Running);
}

TEST_F(RewardsProgressBarTimerTest, ACountdownThatEndedWhileTheGameWasClosedFinishesOnceAndAFinishedOneStaysSilent) {
  _profile.CurrentTimerData = RewardsProgressBarTimerSaveData{.TimerState = Running, .ExpiringTime = Now() - 5};
  _timer.StartTimer();
  ASSERT_EQ(_seen.size(), 1);
  EXPECT_EQ(_seen[0].State, Finished);
  EXPECT_EQ(_profile.CurrentTimerData->TimerState, Finished);

  // A second timer on the same profile stands for the next start of the game: it finds Finished in
  // the save and sends no tick.
  RewardsProgressBarTimer again{_profile, _config};
  const Disposable ticks =
      again.OnTimerTick().Subscribe([this](const RewardsProgressBarTimerData& tick) { _seen.push_back(tick); });
  again.StartTimer();
  EXPECT_EQ(again.CurrentState(), Finished);
  EXPECT_EQ(_seen.size(), 1);
  // Stopped and started again, it counts the window computed last.
  _profile.CurrentTimerEventTime = 3600;
  again.StopTimer(/*reset=*/true);
  again.StartTimer();
  EXPECT_EQ(again.CurrentState(), Running);
  EXPECT_EQ(again.CurrentValue(), 3600);
}

TEST_F(RewardsProgressBarTimerTest, AClockTurnedBackWithinAWeekStretchesTheCountdownAndFurtherEndsIt) {
  _profile.CurrentTimerData = RewardsProgressBarTimerSaveData{.TimerState = Running, .ExpiringTime = Now() + 3 * 86400};
  _timer.StartTimer();
  EXPECT_EQ(_timer.CurrentValue(), 3 * 86400);
  // Back by hours and by days within a week, the countdown grows by as much.
  const struct {
    std::chrono::seconds Back;
    int64_t Left;
  } cases[] = {{std::chrono::hours(5), 3 * 86400 + 5 * 3600 - 1}, {std::chrono::days(2), 5 * 86400 + 5 * 3600 - 2}};
  // The steps add up, each losing the second that runs: 259200 + 18000 - 1 = 277199 s, then 277199
  // + 172800 - 1 = 449998 s.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Back.count());
    _clock.SetUtc(Time::UtcNow() - c.Back);
    RunSeconds(1);
    EXPECT_EQ(_seen.back().Seconds, c.Left);
    EXPECT_EQ(_seen.back().State, Running);
  }
  // Longer than a week is left of no window the schedule has: the countdown ends, keeping its end for its owner.
  const int64_t end = _profile.CurrentTimerData->ExpiringTime;
  // Three more days make 449998 + 259200 = 709198 s, which is over the limit of 604800 s.
  _clock.SetUtc(Time::UtcNow() - std::chrono::days(3));
  RunSeconds(1);
  EXPECT_EQ(_seen.back().State, Finished);
  EXPECT_EQ(_profile.CurrentTimerData->TimerState, Finished);
  EXPECT_EQ(_profile.CurrentTimerData->ExpiringTime, end);
  EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("more than the schedule's longest of 604800 s")));

  // A saved countdown further off than a window of ten days ends at its start.
  _config.ConfigData.EventTime = 10 * 86400;
  // The first value is a single second over the ten days, so it checks the limit closely.
  for (const int64_t left : {int64_t{10 * 86400 + 1}, int64_t{253'402'300'799}}) {
    _profile.CurrentTimerData = RewardsProgressBarTimerSaveData{.TimerState = Running, .ExpiringTime = Now() + left};
    RewardsProgressBarTimer again{_profile, _config};
    again.StartTimer();
    EXPECT_EQ(again.CurrentState(), Finished);
  }
  TakeWarnings();
}

}  // namespace
}  // namespace Kelvane::Zovavod
