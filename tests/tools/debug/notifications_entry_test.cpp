/*
 * Plays the debug menu's notification page against a running game and checks what the desktop
 * platform has scheduled once the app loses focus. The page is found among the menu's entries by
 * its dynamic type, asked to send, and then focus is turned off. The sample counts as right when
 * exactly one is scheduled and falls due about five seconds later.
 */
#include "tools/debug/pages/notifications_entry.hpp"

#include <gmock/gmock.h>

#include "core/notifications/game_notification.hpp"
#include "core/notifications/notifications_platform.hpp"
#include "engine/async/time.hpp"
#include "tests/support/game_test.hpp"
#include "tools/debug/debug_menu.hpp"

namespace Kelvane::Tools {
namespace {

class NotificationsEntryTest : public GameTest {};

// Only a development build has the debug menu.
#if ZOVAVOD_DEVELOPMENT
TEST_F(NotificationsEntryTest, TheMenuSendsTheSampleFiveSecondsAfterTheAppGoesToTheBackground) {
  Drive("until-level");
  NotificationsEntry* page = nullptr;
  for (IDebugEntry* entry : Resolve<DebugMenu>().Entries())
    page = page ? page : dynamic_cast<NotificationsEntry*>(entry);
  ASSERT_NE(page, nullptr) << "the menu lists the page";
  EXPECT_EQ(page->Name(), "Test Notifications");
  EXPECT_FLOAT_EQ(page->SortingWeight(), 2.1f);

  page->SendFlexible();
  Drive("focus off");
  const DateTime left = Time::LocalNow();
  std::vector<Core::GameNotification> samples;
  // Other notifications may be scheduled as well, so the samples are told apart by their intent's
  // data.
  for (const Core::GameNotification& notification : Resolve<Core::DesktopNotificationsPlatform>().Scheduled()) {
    if (Core::GetIntent(notification).Data == "sample_notification") samples.push_back(notification);
  }
  ASSERT_EQ(samples.size(), 1u);
  ASSERT_TRUE(samples[0].DeliveryTime.has_value());
  const TimeSpan due = *samples[0].DeliveryTime - left;
  // The clock was read after focus went off, so the time that passed in between can only shorten
  // the five seconds; up to one second of it is allowed.
  EXPECT_GT(due, std::chrono::seconds(4));
  EXPECT_LE(due, std::chrono::seconds(5));
  EXPECT_EQ(Core::GetIntent(samples[0]).Type, "local");
}
#endif

}  // namespace
}  // namespace Kelvane::Tools
