/*
 * Runs the game by scripted commands and checks which local notifications it plans, keeps and
 * shows. A new plan is mostly brought about by taking the focus away and giving it back, after
 * which a test reads the platform's scheduled list or the service's pending and registered ones.
 * Both objects are resolved from the running game, so they share its clock, profile and saved
 * file. The clock is moved while the game is out of focus, so that deliveries fall due in the
 * background. The last test needs none of this and calls the date parser directly.
 */
#include <set>

#include "core/notifications/notification_service.hpp"
#include "core/notifications/notifications_platform.hpp"
#include "engine/async/time.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "game/data/launch/launch_source_helper.hpp"
#include "game/data/zovavod_pass/zovavod_pass_config.hpp"
#include "game/navigation/link_navigator_instruction.hpp"
#include "game/notifications/notifications_profile.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class NotificationsTest : public GameTest {
 protected:
  Core::NotificationService& Service() { return Resolve<Core::NotificationService>(); }
  Core::DesktopNotificationsPlatform& Phone() { return Resolve<Core::DesktopNotificationsPlatform>(); }

  // Counts by the data of the intent, which serves as a tag. A notification without data equals no
  // string, so it is never counted.
  size_t ScheduledOf(const std::string& data) {
    return static_cast<size_t>(std::ranges::count_if(
        Phone().Scheduled(),
        [&](const Core::GameNotification& notification) { return Core::GetIntent(notification).Data == data; }));
  }
};

TEST_F(NotificationsTest, EveryReplanningCancelsEveryDayOfASimpleRegistration) {
  Drive("until-level");
  Service().RegisterSimpleNotification("Title", "Body", std::chrono::hours(23) + std::chrono::minutes(59), "daily");
  Drive("focus off\nfocus on\nwait 0.1");
  // The count after one replanning is the reference for the three that follow. If a replanning
  // left earlier days standing, 29 days would become 58 after the next one.
  const size_t days = ScheduledOf("daily");
  EXPECT_GE(days, 29u) << "a month of days";
  for (int replanning = 0; replanning < 3; ++replanning) Drive("focus off\nfocus on\nwait 0.1");
  EXPECT_EQ(ScheduledOf("daily"), days);
}

TEST_F(NotificationsTest, AConditionIsAskedForEveryDayAndTheCallbackRunsEachTime) {
  Drive("until-level");
  std::vector<DateTime> asked;
  int called = 0;
  Service().RegisterSimpleNotification(
      "Title", "Body", std::chrono::hours(12), "weekdays",
      [&](DateTime day) {
        // The day is noted before the verdict, so refused Saturdays and Sundays count as asked
        // too.
        asked.push_back(day);
        return day.DayOfWeek() != std::chrono::Saturday && day.DayOfWeek() != std::chrono::Sunday;
      },
      [&] { ++called; });
  Service().ScheduleRegisteredSimpleNotifications();
  EXPECT_GE(asked.size(), 29u);
  // The callback runs for refused days as well: its count equals the days asked about, not the
  // days planned.
  EXPECT_EQ(called, static_cast<int>(asked.size()));
  for (const Core::GameNotification& notification : Phone().Scheduled()) {
    // The game's own notifications stand in the same list and may fall on a weekend.
    if (Core::GetIntent(notification).Data != "weekdays") continue;
    const std::chrono::weekday day = notification.DeliveryTime->DayOfWeek();
    EXPECT_TRUE(day != std::chrono::Saturday && day != std::chrono::Sunday) << notification.DeliveryTime->ToIso8601();
  }
  // Without this bound the loop above would also pass on an empty plan. Any 28 days in a row hold
  // 20 weekdays, so 15 leaves room.
  EXPECT_GT(ScheduledOf("weekdays"), 15u);
}

TEST_F(NotificationsTest, ADamagedFileOfPendingNotificationsAddsNothingToThePlan) {
  // What the file gives back is all that stays of the plan: nothing of it is made up.
  Drive("until-level\nfocus off\nfocus on\nwait 0.2");
  const size_t planned = Service().Pending().size();
  // Two reminders a day for 28 days give 56.
  EXPECT_EQ(planned, 56u) << "four weeks of evening and morning reminders";
  Drive("focus off");
  // Written between losing and regaining the focus, so that the return meets the damaged file. The
  // length is passed because the first byte is zero: without it the string would end there and the
  // file would be empty.
  Files::WriteAtomically(Host::Current().DataFolder() / "notifications.bin", std::string("\0\xFF\xFF\xFF\x7F", 5));
  Drive("focus on\nwait 0.2");
  EXPECT_LE(Service().Pending().size(), planned);
  // Whatever survives must still lie ahead. One without a delivery time is compared as a default
  // DateTime.
  for (const Core::PendingNotification& pending : Service().Pending())
    EXPECT_GT(pending.Notification->DeliveryTime.value_or(DateTime()), Time::LocalNow());
}

TEST_F(NotificationsTest, AReturnKeepsTheDaysRemindersAsTheyStandAlsoUnderAClockTurnedBack) {
  Drive("until-level");
  // The registrations of the evening and morning reminders, by their ids.
  const auto daily = [this] {
    // Ids tell a kept registration from one cancelled and planned again for the same day, which
    // the data alone would not. Registrations that have no id yet are left out.
    std::set<int> ids;
    for (const auto& registration : Service().RegisteredNotifications()) {
      const std::string data = Core::GetIntent(registration->Notification).Data.value_or("");
      if ((data.starts_with("morning_") || data.starts_with("evening_")) && registration->Id)
        ids.insert(*registration->Id);
    }
    return ids;
  };
  const std::set<int> planned = daily();
  // A set drops duplicates, so a size of 56 also shows that no two reminders share an id.
  EXPECT_EQ(planned.size(), 56u);
  // A day on, in which the day's reminders are shown, and back again.
  Drive("focus off\nclock 86400\nwait 0.2\nfocus on\nwait 0.2\nfocus off\nclock -86400\nwait 0.2\nfocus on\nwait 0.2");
  EXPECT_EQ(daily(), planned) << "none cancelled and planned again, so none that was shown comes again";
  // The same day passes a second time. Reminders that came up on the first pass must not be among
  // those shown now.
  Drive("focus off\nclock 86400\nwait 0.2");
  const Json shown = Drive("notifications")["shown"];
  EXPECT_TRUE(std::ranges::none_of(shown, [](const Json& each) {
    return each.value("data", "").starts_with("morning_") || each.value("data", "").starts_with("evening_");
  })) << shown;
}

TEST_F(NotificationsTest, TheInactivityCountStartsAfreshOnTheDayAfterItsLastReminder) {
  Drive("until-level");
  NotificationsProfile yesterday;
  yesterday.UserNotActiveNotificationScheduledDateTime = Time::LocalNow() - std::chrono::days(1);
  yesterday.UserNotActiveNotificationScheduledCount = 2;
  yesterday.UpdateLimitTime();
  EXPECT_EQ(yesterday.UserNotActiveNotificationScheduledCount, 0) << "the first use of a run sees the old day";

  // The counterpart with today's date: without it, an update that cleared the count on each call
  // would pass.
  NotificationsProfile today;
  today.UserNotActiveNotificationScheduledDateTime = Time::LocalNow();
  today.UserNotActiveNotificationScheduledCount = 2;
  today.UpdateLimitTime();
  EXPECT_EQ(today.UserNotActiveNotificationScheduledCount, 2);
}

TEST_F(NotificationsTest, TheSeasonPassNotificationOpensTheGameOnThePass) {
  // 2600000 seconds are a little over 30 days, spent out of focus.
  Drive("restart --level 25\nuntil Play\nfocus off\nclock 2600000\nwait 0.5");
  std::vector<std::string> links;
  // Subscribed before the tap, so that a link applied while the notification opens the game is
  // recorded.
  const Disposable watching = Resolve<LinkNavigatorInstruction>().ApplyLink().Subscribe(
      [&](const std::string& link) { links.push_back(link); });
  Drive("notifications tap gp_started\nwait 1");
  EXPECT_EQ(Resolve<LaunchSourceHelper>().LaunchSource, LaunchSource::Notification);
  // Exactly one link is expected, so opening the pass twice would fail here.
  EXPECT_THAT(links, testing::ElementsAre("zovavod://zovavodpass"));
  EXPECT_EQ(Events("notification_opened").back(), (Json{{"type", "local"}, {"id", "gp_started"}}));
}

TEST_F(NotificationsTest, TheEndOfTheSeasonIsAnnouncedOnlyWhileASeasonPassRuns) {
  // The finish is set before the focus returns, since that is when the plan is made. It is
  // resolved and set again on each call, as a restart lies between the two.
  const auto replan = [this] {
    Resolve<ZovavodPassConfig>().ZovavodPassLocalFinish = "28.02.2027 19:00:00";
    Drive("focus off\nfocus on\nwait 0.2");
    return ScheduledOf("gp_finished");
  };
  Drive("clock 70502400\nrestart --level 3\nuntil Play\nwait 2");
  EXPECT_EQ(replan(), 0u) << "the season's offer waits for a later level";
  // The finish date is the same as before; the level, 10 instead of 3, is what brings the
  // announcement.
  Drive("restart --level 10\nuntil Play\nwait 2");
  EXPECT_EQ(replan(), 1u);
}

TEST_F(NotificationsTest, ThePassFinishIsReadDayFirst) {
  // The first case tells the order of day and month: 04.09 is the 4th of September, not the 9th of
  // April. Seconds may be left out and count as zero. Slashes, a 31st of February, hour 25 and
  // empty text give no date.
  const struct {
    std::string_view Text;
    std::optional<std::string> Iso;
  } cases[] = {{"04.09.2023 19:00:00", "2023-09-04T19:00:00"}, {"31.12.2026 23:59", "2026-12-31T23:59:00"},
               {"09/04/2023 19:00:00", std::nullopt},          {"31.02.2023 10:00:00", std::nullopt},
               {"04.09.2023 25:00:00", std::nullopt},          {"", std::nullopt}};
  for (const auto& [text, iso] : cases) {
    const std::optional<DateTime> parsed = ParseLocalDateTime(text);
    EXPECT_EQ(parsed ? std::optional(parsed->ToIso8601()) : std::nullopt, iso) << text;
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
