#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"

#include <gtest/gtest.h>

#include "game/data/events/time_limited_events_progress.hpp"

namespace Kelvane::Zovavod {
namespace {

TEST(RewardsProgressBarProfileTest, AWinReplacesThePendingAmountUnlessAnEventModeIsCurrent) {
  TimeLimitedEventsProgress events;
  RewardsProgressBarProfile profile;
  profile.Construct(events);
  profile.SetAmountToAdd(12);
  profile.SetAmountToAdd(7);
  EXPECT_EQ(profile.AmountToAdd, 7);
  events.CurrentEvent.Set("wildwest");
  profile.SetAmountToAdd(20);
  EXPECT_EQ(profile.AmountToAdd, 7);
  profile.IncreaseCurrentProgress();
  EXPECT_EQ(profile.CurrentProgress, 7);
  EXPECT_FALSE(profile.HasAmountToAdd());
}

}  // namespace
}  // namespace Kelvane::Zovavod
