/*
 * Works out on the local clock whether the bar's weekly window is open, and the seconds that go
 * with the answer. It keeps no state: the moment and the completion come from the caller. The
 * opening weekday and the six other days take separate paths.
 */
#include "game/data/rewards_bar/rewards_progress_bar_schedule.hpp"

#include <algorithm>

namespace Kelvane::Zovavod {
namespace {

int64_t WholeSeconds(TimeSpan span) { return std::chrono::duration_cast<std::chrono::seconds>(span).count(); }

}  // namespace

RewardsProgressBarWindow ComputeRewardsProgressBarWindow(const RewardsProgressBarConfigModel& model, bool isCompleted,
                                                         DateTime localNow) {
  using namespace RewardsProgressBarConstants;
  const int today = static_cast<int>(localNow.DayOfWeek().c_encoding());
  // Days to the next opening weekday, 0 when it is today. Adding 7 keeps the remainder from going
  // negative: for an opening on Friday (5), Saturday (6) gives (5 - 6 + 7) % 7 = 6.
  const int days = (static_cast<int>(model.DayOfWeekToStartTimer) - today + DAYS_IN_WEEK) % DAYS_IN_WEEK;
  const DateTime start = localNow.Date() + std::chrono::days(days) + std::chrono::hours(model.TimeToStartTimerHours);
  const TimeSpan length = std::chrono::seconds(model.EventTime);

  if (days == 0) {
    const int64_t elapsed = WholeSeconds(localNow - start);
    if (elapsed < 0) return {false, -elapsed};
    const int64_t left = model.EventTime - elapsed;
    if (left >= 1 && !isCompleted) return {true, left};
    return {false, WholeSeconds(start + std::chrono::days(DAYS_IN_WEEK) - localNow)};
  }
  // The start lies ahead here, so the last opening was a week before it.
  const DateTime lastEnd = start - std::chrono::days(DAYS_IN_WEEK) + length;
  if (lastEnd >= localNow && !isCompleted) {
    const int64_t left = WholeSeconds(lastEnd - localNow);
    // With exactly 86400 seconds left the window still runs; with 86399 the countdown to the next
    // opening is given instead.
    if (left > SECONDS_IN_DAY - 1) return {true, left};
  }
  return {false, WholeSeconds(start - localNow)};
}

int64_t LongestRewardsProgressBarCountdown(const RewardsProgressBarConfigModel& model) {
  using namespace RewardsProgressBarConstants;
  return std::max<int64_t>(model.EventTime, SECONDS_IN_DAY * DAYS_IN_WEEK);
}

}  // namespace Kelvane::Zovavod
