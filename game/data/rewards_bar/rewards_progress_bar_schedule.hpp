#pragma once

#include <cstdint>

#include "engine/base/date_time.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_types.hpp"

namespace Kelvane::Zovavod {

/// Whether a window of the bar runs at a moment, and the seconds left of it or until the next one opens.
struct RewardsProgressBarWindow {
  bool IsRunning = false;
  int64_t Seconds = 0;
};

/// The bar's weekly schedule on the local wall clock. Only one window is looked at: on the opening weekday the one
/// that opens that day, on other days the one that opened on the last opening weekday, which stops counting as running
/// once a day or less of it is left. A completed bar never runs; its countdown goes to the next opening.
RewardsProgressBarWindow ComputeRewardsProgressBarWindow(const RewardsProgressBarConfigModel& model, bool isCompleted,
                                                         DateTime localNow);

/// The longest countdown the schedule gives: a whole window to its end, or a week to the next opening. One longer
/// belongs to a window that opens later, behind a clock turned back since it was computed.
int64_t LongestRewardsProgressBarCountdown(const RewardsProgressBarConfigModel& model);

}  // namespace Kelvane::Zovavod
