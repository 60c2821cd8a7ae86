/*
 * Draws three sections in immediate mode: each pass reads the profiles afresh, and a pressed
 * button acts on the spot through a service or a profile. The block around each section closes it
 * before the next begins, because the section ends when its Disposable is destroyed. The page asks
 * nothing of the menu, so it stays open whatever is pressed.
 */
#include "tools/debug/pages/daily_entry.hpp"

#include <fmt/format.h>

#include "core/daily/calendar_dates.hpp"
#include "core/daily/daily_challenge_event_service.hpp"
#include "core/daily/daily_challenge_profile.hpp"
#include "core/daily/daily_gift_processor.hpp"
#include "core/daily/progress_chest_processor.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/time.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {

DebugEntryResult DailyEntry::Draw(Utilities::Prefs&) {
  {
    const Disposable section = GUITools::BeginSection("Daily challenge");
    GUITools::DrawReadOnlyField(
        "Passed days", fmt::format("{} this month, {} the last, {} in all", _calendar.CurrentMonthPassedDays.Count(),
                                   _calendar.PrevMonthPassedDays.Count(), _calendar.TotalPassedDays.Value()));
    GUITools::DrawReadOnlyField("Chests", fmt::format("grades {} and {}, received {} and {}", _calendar.MonthsGarde[0],
                                                      _calendar.MonthsGarde[1], _calendar.ReceivedMonthChest[0],
                                                      _calendar.ReceivedMonthChest[1]));
    if (GUITools::Button("Pass every day up to today")) {
      const DateTime today = Core::CalendarDates::Today();
      // Starts at day 1 and includes today: on the 3rd it passes days 1, 2 and 3 of the current
      // month. Days are not checked for having been passed already.
      for (int day = 1; day <= Core::CalendarDates::DayOf(today); ++day) {
        // The selection is set before the call, which gets the same date, and it is left on today
        // once the loop ends.
        _calendar.SelectedDay = Core::CalendarDates::DateIn(Core::CalendarDates::MonthOf(today), day);
        _events.PassSelectedMonthDay(_calendar.SelectedDay);
      }
    }
  }
  {
    const Disposable section = GUITools::BeginSection("Daily gift");
    GUITools::DrawReadOnlyField("Grade", std::to_string(_common.DailyGiftGrade.Value()));
    GUITools::DrawReadOnlyField("Due", _gift.NextDate().ToIso8601());
    if (GUITools::Button("Make the gift due")) _common.DailyGiftAvailableDate.Set(Time::UtcNow());
  }
  {
    const Disposable section = GUITools::BeginSection("Progress chest");
    GUITools::DrawReadOnlyField("Points", fmt::format("{} of grade {}", _common.ProgressChestPoints.Value(),
                                                      _common.ProgressChestGrade.Value()));
    if (GUITools::Button("Add a point")) _chest.AddProgress();
  }
  return DebugEntryResult::Nothing;
}

}  // namespace Kelvane::Tools
