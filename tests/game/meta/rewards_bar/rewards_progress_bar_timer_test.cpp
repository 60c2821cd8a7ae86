#include "game/meta/rewards_bar/rewards_progress_bar_timer.hpp"

#include "engine/async/time.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using enum RewardsProgressBarTimerState;

class RewardsProgressBarTimerTest : public HostTest {
 protected:
  RewardsProgressBarTimerTest() {
    _ticks = _timer.OnTimerTick().Subscribe([this](const RewardsProgressBarTimerData& tick) { _seen.push_back(tick); });
  }
  int64_t Now() const { return std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow().ToUnix()).count(); }

  RewardsProgressBarProfile _profile;
  RewardsProgressBarTimer _timer{_profile};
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

  RewardsProgressBarTimer again{_profile};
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

}  // namespace
}  // namespace Kelvane::Zovavod
