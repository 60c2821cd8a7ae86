#pragma once

#include <string>

#include "core/marketing/campaign_result.hpp"
#include "engine/async/task.hpp"
#include "engine/base/date_time.hpp"

namespace Kelvane::Core {
class DailyChallengeEventService;
class DailyChallengeProfile;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;

/// The text of `key` for a day of the calendar, with the day's number and its month's name.
std::string TranslateDailyDay(const Core::ILocalizer& localizer, const std::string& key, DateTime day);

/// The buttons of the level's screens whose press a daily level reports.
enum class DailyLevelButton {
  RestartFromLose,
  RestartFromPause,
  ReviveFromLose,
  MenuFromLose,
  MenuFromWin,
  MenuFromPause,
  ContinueFromPause,
};

/// Which daily level a day plays, and the report of the played one's course to the calendar, whose selected day a
/// win passes. A daily level pays nothing of the regular game's.
class DailyLevelCourse {
 public:
  DailyLevelCourse(Core::DailyChallengeEventService& events, Core::DailyChallengeProfile& calendar,
                   CommonLevelsProgress& levels)
      : _events(events), _calendar(calendar), _levels(levels) {}

  /// The calendar's rule: the same day always plays the same level, and the days of a month differ.
  int LevelOf(DateTime day) const;

  // Of the daily level being played; they do nothing in any other level.
  void ReportOpened();
  void ReportStarted();
  /// Passes the day, once however often it is reported.
  void ReportCompleted();
  void ReportFailed();
  /// Asks the campaign of the button's spot, which the caller may await.
  Task<Core::CampaignResult> Report(DailyLevelButton button);

 private:
  /// The reports are of the selected day, which the calendar moves when a new day begins while the level is played.
  /// False outside a daily level.
  bool SelectPlayedDay();

  Core::DailyChallengeEventService& _events;
  Core::DailyChallengeProfile& _calendar;
  CommonLevelsProgress& _levels;
};

}  // namespace Kelvane::Zovavod
