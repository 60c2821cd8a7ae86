/*
 * Checks the daily levels: which level a calendar day plays, how playing it is kept apart from the
 * other tracks, and what the course reports. PlayDailyLevel returns a handle, and the daily level
 * lasts for as long as that handle is held; during that time the saved level is a state of its
 * own. The course takes the day from the level being played and not from the calendar's selection,
 * and it passes a day in the profile once however often a win is reported.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/daily/calendar_dates.hpp"
#include "core/daily/daily_challenge_event_service.hpp"
#include "core/daily/daily_challenge_profile.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/daily_level.hpp"
#include "game/data/levels/daily_track.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using namespace std::chrono;

DateTime Day(int year, unsigned month, int day) {
  return Core::CalendarDates::DateIn(std::chrono::year(year) / month, day);
}

class DailyLevels : public GameTest {
 protected:
  void SetUp() override { Drive("restart --level 20\nuntil-farm 60"); }
};

TEST_F(DailyLevels, ADayPlaysTheLevelOfItsPlaceInTheYearAndTheDaysOfAMonthDiffer) {
  const DailyLevelCourse& course = Resolve<DailyLevelCourse>();
  const int count = Resolve<Core::IDailyChallengeInstruction>().DailyChallengeLevelsCount();
  ASSERT_EQ(count, 31);
  // The day of the year, counted from 0, is taken modulo 31 and 1 is added. The first of February
  // is day 31, so it wraps to level 1; 4 October 2024 is day 277 of a leap year, and 277 mod 31 =
  // 29 gives level 30.
  for (const auto& [day, level] : {std::pair{Day(2027, 1, 1), 1},
                                   {Day(2027, 1, 31), 31},
                                   {Day(2027, 2, 1), 1},
                                   {Day(2024, 10, 4), 30},
                                   {Day(2028, 12, 31), 25}})
    EXPECT_EQ(course.LevelOf(day), level) << day.ToIso8601();

  // One common and one leap year, since the leap day shifts each date after February by one level.
  for (const int year : {2027, 2028}) {
    for (unsigned month = 1; month <= 12; ++month) {
      std::set<int> levels;
      const int days = Core::CalendarDates::DaysIn(std::chrono::year(year) / month);
      for (int day = 1; day <= days; ++day) {
        const int level = course.LevelOf(Day(year, month, day));
        EXPECT_TRUE(level >= 1 && level <= count) << level;
        levels.insert(level);
      }
      // A set as large as the month means that no level came twice. This can hold because no month
      // is longer than the cycle of 31.
      EXPECT_EQ(std::ssize(levels), days) << year << "-" << month;
    }
  }
}

TEST_F(DailyLevels, ADailyLevelStandsApartFromTheTracksAndItsStateIsItsOwn) {
  auto& levels = Resolve<CommonLevelsProgress>();
  Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(true);
  {
    // The handle has to be a named variable: a temporary would end the daily level at the end of
    // this statement.
    const Disposable playing = levels.PlayDailyLevel(Day(2024, 10, 2), 28);
    EXPECT_TRUE(levels.IsDailyLevel());
    EXPECT_FALSE(levels.IsSpaceLeague());
    EXPECT_FALSE(levels.IsEventLevel());
    EXPECT_EQ(levels.GetCurrentPackName(), DailyTrack::Tag);
    EXPECT_NE(&levels.GetSavedLevel(), &Resolve<PlayerProgress>());
    levels.GetSavedLevel().CurAIHits = 2;
  }
  EXPECT_FALSE(levels.IsDailyLevel());
  EXPECT_TRUE(levels.IsSpaceLeague());
  EXPECT_EQ(&levels.GetSavedLevel(), &Resolve<PlayerProgress>());
  // The 2 hits were written to the daily level's own state and did not reach the player's
  // progress.
  EXPECT_EQ(Resolve<PlayerProgress>().CurAIHits, 0);
  // The next daily level starts afresh.
  const Disposable again = levels.PlayDailyLevel(Day(2024, 10, 2), 28);
  // Even the same day and level begin without the 2 hits of the earlier play.
  EXPECT_EQ(levels.GetSavedLevel().CurAIHits, 0);
}

TEST_F(DailyLevels, TheCourseNamesThePlayedDayAndAWinPassesItOnce) {
  auto& course = Resolve<DailyLevelCourse>();
  auto& levels = Resolve<CommonLevelsProgress>();
  auto& calendar = Resolve<Core::DailyChallengeProfile>();

  // Outside a daily level there is nothing to report.
  course.ReportCompleted();
  EXPECT_TRUE(Events("level_completed").empty());
  EXPECT_TRUE(calendar.CurrentMonthPassedDays.Items().empty());

  const DateTime day = Day(2024, 10, 2);
  {
    const Disposable playing = levels.PlayDailyLevel(day, course.LevelOf(day));
    course.ReportOpened();
    course.ReportStarted();
    course.ReportFailed();
    // A new day in the calendar moves its selection; the level still reports its own day.
    calendar.SelectedDay = Day(2024, 10, 4);
    course.ReportCompleted();
    // The second win still sends an event, but the day is already passed, so the total stays at 1.
    course.ReportCompleted();
    course.Report(DailyLevelButton::MenuFromWin).Forget();
  }
  EXPECT_THAT(calendar.CurrentMonthPassedDays.Items(), ElementsAre(2));
  EXPECT_EQ(calendar.TotalPassedDays.Value(), 1);
  for (const char* name :
       {"level_opened", "level_started", "level_failed", "level_completed", "daily_challenge_menu_from_winscreen"}) {
    const std::vector<Json> events = Events(name);
    ASSERT_FALSE(events.empty()) << name;
    // The date is written day first, so 2 October gives "02.10". It is day 275 from 0, and 275 mod
    // 31 = 27 gives level 28.
    EXPECT_EQ(events.front()["level_date"], "02.10") << name;
    EXPECT_EQ(events.front()["level_id"], "28") << name;
  }
  EXPECT_EQ(Events("level_completed").size(), 2U);
}

}  // namespace
}  // namespace Kelvane::Zovavod
