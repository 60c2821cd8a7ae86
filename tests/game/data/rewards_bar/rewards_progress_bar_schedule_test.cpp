/*
 * Checks whether the bar's weekly window is running at a given local time and how many seconds are
 * counted. A running window counts down to its end, and a closed one to the next opening.
 */
#include "game/data/rewards_bar/rewards_progress_bar_schedule.hpp"

#include <gtest/gtest.h>

namespace Kelvane::Zovavod {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

/// 2024-10-04 was a Friday.
DateTime Friday(TimeSpan time) { return DateTime(2024y / 10 / 4, DateTimeKind::Local) + time; }

// Leaves the opening day and hour at their defaults, Friday at 12, which the cases below rely on.
RewardsProgressBarConfigModel Model(int64_t eventTime) {
  RewardsProgressBarConfigModel model;
  model.EventTime = eventTime;
  return model;
}

// A week's window still runs with exactly 86400 seconds left and is closed one second later. An
// hour's window is spared that rule, or it could never run: at half past twelve it has 1800 left.
TEST(RewardsProgressBarScheduleTest, OneWindowIsLookedAtAndItsLastDayWaitsForTheNext) {
  constexpr int64_t Week = 604800;
  struct Case {
    const char* Name;
    int64_t EventTime;
    bool Completed;
    // Counted from midnight at the start of Friday, so 12h is the opening itself.
    TimeSpan Since;
    bool Running;
    int64_t Seconds;
  };
  // For the two days' window, a day, 12 hours and a second after midnight is past its last full
  // day, so it waits for the next Friday noon, 6 * 86400 - 1 seconds away. Completing the bar
  // closes the window at once: at 13h on Friday an hour of the week has gone, which leaves Week -
  // 3600.
  const Case cases[] = {
      {"Friday before the opening hour", Week, false, 11h, false, 3600},
      {"Friday at the opening", Week, false, 12h, true, Week},
      {"Saturday morning", Week, false, days(1) + 10h, true, 6 * 86400 + 2 * 3600},
      {"Thursday, 25 hours left", Week, false, days(6) + 11h, true, 90000},
      {"Thursday, a day left", Week, false, days(6) + 12h, true, 86400},
      {"Thursday, a second less than a day left", Week, false, days(6) + 12h + 1s, false, 86399},
      {"an hour's window, half gone", 3600, false, 12h + 30min, true, 1800},
      {"an hour's window, over", 3600, false, 13h + 1s, false, Week - 3601},
      {"two days' window, 25 hours left", 2 * 86400, false, days(1) + 11h, true, 90000},
      {"two days' window, its last day", 2 * 86400, false, days(1) + 12h + 1s, false, 6 * 86400 - 1},
      {"a longer window of the week before is not looked at", 8 * 86400, false, 11h, false, 3600},
      {"completed on the opening day", Week, true, 13h, false, Week - 3600},
      {"completed on another day", Week, true, days(5) + 10h, false, 2 * 86400 + 2 * 3600},
  };
  for (const Case& test : cases) {
    const RewardsProgressBarWindow window =
        ComputeRewardsProgressBarWindow(Model(test.EventTime), test.Completed, Friday(test.Since));
    EXPECT_EQ(window.IsRunning, test.Running) << test.Name;
    EXPECT_EQ(window.Seconds, test.Seconds) << test.Name;
  }
}

TEST(RewardsProgressBarScheduleTest, TheOpeningDayAndHourComeFromTheModel) {
  // EventTime keeps its default of a week, from which the remaining two and a half days follow.
  RewardsProgressBarConfigModel model;
  model.DayOfWeekToStartTimer = RewardsProgressBarWeekday::Monday;
  model.TimeToStartTimerHours = 0;
  // Friday noon: the Monday window opened four and a half days ago, two and a half are left.
  const RewardsProgressBarWindow window = ComputeRewardsProgressBarWindow(model, false, Friday(12h));
  EXPECT_TRUE(window.IsRunning);
  EXPECT_EQ(window.Seconds, 2 * 86400 + 12 * 3600);
}

}  // namespace
}  // namespace Kelvane::Zovavod
