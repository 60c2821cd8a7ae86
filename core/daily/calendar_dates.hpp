#pragma once

#include <chrono>

#include "engine/base/date_time.hpp"

namespace Kelvane::Core::CalendarDates {

/// The device's local date at midnight.
DateTime Today();
std::chrono::year_month MonthOf(DateTime date);
int DayOf(DateTime date);
/// From 1 for January.
int MonthNumber(DateTime date);
/// The number of days of the month.
int DaysIn(std::chrono::year_month month);
/// Midnight of that day of the month; a day past its end is its last.
DateTime DateIn(std::chrono::year_month month, int day);
/// January gives the December before it.
constexpr std::chrono::year_month MonthBefore(std::chrono::year_month month) { return month - std::chrono::months(1); }

}  // namespace Kelvane::Core::CalendarDates
