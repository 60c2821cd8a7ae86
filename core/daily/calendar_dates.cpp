/*
 * Splits dates into month and day numbers for the daily calendar and builds dates back from them.
 */
#include "core/daily/calendar_dates.hpp"

#include <algorithm>

#include "engine/async/time.hpp"

namespace Kelvane::Core::CalendarDates {

using namespace std::chrono;

DateTime Today() { return Time::LocalNow().Date(); }

year_month MonthOf(DateTime date) {
  const year_month_day day = date.CalendarDay();
  return day.year() / day.month();
}

int DayOf(DateTime date) { return static_cast<int>(static_cast<unsigned>(date.CalendarDay().day())); }

int MonthNumber(DateTime date) { return static_cast<int>(static_cast<unsigned>(date.CalendarDay().month())); }

int DaysIn(year_month month) {
  // The calendar itself gives the last day, so leap years count: February has 28 or 29.
  return static_cast<int>(
      static_cast<unsigned>(year_month_day_last(month.year(), month_day_last(month.month())).day()));
}

DateTime DateIn(year_month month, int day) {
  // In a 30-day month, 31 becomes 30 and 0 becomes 1.
  const int clamped = std::clamp(day, 1, DaysIn(month));
  return DateTime(year_month_day(month.year(), month.month(), std::chrono::day(static_cast<unsigned>(clamped))));
}

}  // namespace Kelvane::Core::CalendarDates
