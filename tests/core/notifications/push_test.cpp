/*
 * Plays the game up to the level and checks that the push library starts or stays off according to
 * the notification permission in the common profile.
 */
#include "core/notifications/push_service.hpp"
#include "core/profile/common_profile.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

using PushTest = GameTest;

TEST_F(PushTest, TheLibraryStartsOnceNotificationsAreAllowedShowsNothingInFrontAndReportsAnOpening) {
  Drive("until-level");
  auto& sdk = Resolve<DesktopPushSdk>();
  EXPECT_EQ(Resolve<CommonProfile>().NotificationAccessGranted.Value(), NotificationAccessState::Granted);
  EXPECT_TRUE(sdk.IsInitialized());
  // A false result means the message was not shown: the started library has a hook that keeps it
  // back while the game is in front.
  EXPECT_FALSE(sdk.Deliver({.Title = "Hello"}));
  sdk.Open({.Title = "Hello"});
  EXPECT_EQ(Events("notification_opened").back(), (Json{{"type", "push"}, {"id", "push"}}));
}

TEST_F(PushTest, WithoutThePermissionTheLibraryIsNeverStarted) {
  // The stored answer must be in place before the drive to the level; the value 2 reads back as
  // Declined.
  Drive(
      "write profiles/Common.json {\"Version\": \"5.0.0\", \"Gdpr\": {\"Value\": 1}, \"NotificationAccessGranted\": "
      "{\"Value\": 2}}");
  Drive("until-level");
  EXPECT_EQ(Resolve<CommonProfile>().NotificationAccessGranted.Value(), NotificationAccessState::Declined);
  EXPECT_FALSE(Resolve<DesktopPushSdk>().IsInitialized());
  EXPECT_TRUE(Resolve<DesktopPushSdk>().Deliver({.Title = "Hello"})) << "no hook keeps it back";
}

}  // namespace
}  // namespace Kelvane::Core
