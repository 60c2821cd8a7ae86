/*
 * Ties the daily level being played to the calendar's event service. Each report first selects the
 * played day in the calendar, and only then calls the service, which works on the selected day.
 * Outside a daily level the selection fails and the service is not called, so callers need not
 * check the mode themselves.
 */
#include "game/data/current/daily_level.hpp"

#include "core/daily/calendar_dates.hpp"
#include "core/daily/daily_challenge_calendar.hpp"
#include "core/daily/daily_challenge_event_service.hpp"
#include "core/daily/daily_challenge_profile.hpp"
#include "core/localization/localizer.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/data/current/common_levels_progress.hpp"

namespace Kelvane::Zovavod {

std::string TranslateDailyDay(const Core::ILocalizer& localizer, const std::string& key, DateTime day) {
  using MonthKey = Core::DailyChallengeCalendarController::MonthKey;
  // The cast relies on MonthKey having the month numbers as its values; the description of the
  // value is the key of the month's name.
  const auto month = static_cast<MonthKey>(Core::CalendarDates::MonthNumber(day));
  return localizer.Translate(key, Core::CalendarDates::DayOf(day), localizer.Translate(DescriptionOf(month)));
}

int DailyLevelCourse::LevelOf(DateTime day) const { return _events.GetLevelNumber(day); }

void DailyLevelCourse::ReportOpened() {
  if (SelectPlayedDay()) _events.LevelOpened();
}

void DailyLevelCourse::ReportStarted() {
  if (SelectPlayedDay()) _events.LevelStarted();
}

void DailyLevelCourse::ReportCompleted() {
  if (SelectPlayedDay()) _events.LevelCompleted();
}

void DailyLevelCourse::ReportFailed() {
  if (SelectPlayedDay()) _events.LevelFailed();
}

Task<Core::CampaignResult> DailyLevelCourse::Report(DailyLevelButton button) {
  // Outside a daily level the caller still gets a finished task, so awaiting it is no special
  // case.
  if (!SelectPlayedDay()) return FromResult(Core::CampaignResult::None);
  // There is no default, so a new button needs its own case here.
  switch (button) {
    case DailyLevelButton::RestartFromLose:
      return _events.DailyChallengeRestartFromLoseScreen();
    case DailyLevelButton::RestartFromPause:
      return _events.DailyChallengeRestartFromPauseScreen();
    case DailyLevelButton::ReviveFromLose:
      return _events.DailyChallengeReviveFromLoseScreen();
    case DailyLevelButton::MenuFromLose:
      return _events.DailyChallengeMenuFromLoseScreen();
    case DailyLevelButton::MenuFromWin:
      return _events.DailyChallengeMenuFromWinScreen();
    case DailyLevelButton::MenuFromPause:
      return _events.DailyChallengeMenuFromPauseScreen();
    case DailyLevelButton::ContinueFromPause:
      return _events.DailyChallengeContinueFromPauseScreen();
  }
}

bool DailyLevelCourse::SelectPlayedDay() {
  if (!_levels.IsDailyLevel()) return false;
  // Set again at each report, as the selection may have moved since the last one.
  _calendar.SelectedDay = _levels.DailyDay();
  return true;
}

}  // namespace Kelvane::Zovavod
