/*
 * Checks how a win's pending amount reaches the bar's progress, and what a save with an impossible
 * end of the window loses.
 */
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"

#include <gtest/gtest.h>

#include "engine/describe/json.hpp"
#include "game/data/events/time_limited_events_progress.hpp"

namespace Kelvane::Zovavod {
namespace {

TEST(RewardsProgressBarProfileTest, AWinReplacesThePendingAmountUnlessAnEventModeIsCurrent) {
  TimeLimitedEventsProgress events;
  RewardsProgressBarProfile profile;
  // The profile looks at these events when an amount is set, so they are connected first.
  profile.Construct(events);
  profile.SetAmountToAdd(12);
  // Replaces the 12 and does not add to it, so 7 is pending, not 19.
  profile.SetAmountToAdd(7);
  EXPECT_EQ(profile.AmountToAdd, 7);
  events.CurrentEvent.Set("wildwest");
  profile.SetAmountToAdd(20);
  EXPECT_EQ(profile.AmountToAdd, 7);
  // Moves the pending 7 into the progress and clears it, even with an event current.
  profile.IncreaseCurrentProgress();
  EXPECT_EQ(profile.CurrentProgress, 7);
  EXPECT_FALSE(profile.HasAmountToAdd());
}

// 253402300800 seconds after 1970 is the first second of the year 10000. Each bad time is skipped
// and stays 0, two per save, while the progress of 48 and both windows survive.
TEST(RewardsProgressBarProfileTest, ASavedEndOfTheBarsWindowOutsideTheYears0To9999CostsOnlyItself) {
  for (const char* end : {"-9223372036854775808", "9223372036854775807", "253402300800"}) {
    RewardsProgressBarProfile profile;
    const std::vector<std::string> skipped =
        ReadJson(profile,
                 fmt::format(R"({{"CurrentProgress": 48, "CurrentTimerData": {{"TimerState": 1, "ExpiringTime": {0}}},
                        "SetAsideWindows": [{{"ExpiringTime": {0}, "IsActive": true}}]}})",
                             end),
                 JsonMode::SaveReading);
    EXPECT_EQ(skipped.size(), 2u) << end;
    EXPECT_EQ(profile.CurrentProgress, 48) << end;
    ASSERT_TRUE(profile.CurrentTimerData && profile.SetAsideWindows.size() == 1) << end;
    EXPECT_EQ(profile.CurrentTimerData->ExpiringTime, 0) << end;
    EXPECT_EQ(profile.SetAsideWindows[0].ExpiringTime, 0) << end;
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
