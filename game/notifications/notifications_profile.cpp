/*
 * Describes the saved reminder state and resets its daily part when the local date changes.
 */
#include "game/notifications/notifications_profile.hpp"

#include "engine/async/time.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<ExpectedNotification>& values) {
  using enum ExpectedNotification;
  values.Add(NONE, "NONE").Add(ONE_TASK, "ONE_TASK").Add(USER_NOT_ACTIVE, "USER_NOT_ACTIVE");
}

void NotificationsProfile::Describe(Type<NotificationsProfile>& type) {
  using Self = NotificationsProfile;
  type.Bases<ProfileSection>();
  type.Field("UserNotActiveNotificationScheduledDateTime", &Self::UserNotActiveNotificationScheduledDateTime);
  type.Field("OneTaskNotificationScheduledDateTime", &Self::OneTaskNotificationScheduledDateTime);
  type.Field("ExpectedNotification", &Self::ExpectedNotification);
  type.Field("UserNotActiveNotificationScheduledCount", &Self::UserNotActiveNotificationScheduledCount)
      .Range(0, Core::MostSavedCount);
}

void NotificationsProfile::UpdateLimitTime() {
  const DateTime today = Time::LocalNow().Date();
  // A default date means that the day is not yet known in this run, and DateTime::Max() that no
  // inactivity reminder is on record. If the last one was planned on the 3rd and today is the 4th,
  // the day becomes the 3rd, and the check below then clears the count.
  if (_limitDay == DateTime()) {
    _limitDay = UserNotActiveNotificationScheduledDateTime == DateTime::Max()
                    ? today
                    : UserNotActiveNotificationScheduledDateTime.Date();
  }
  if (_limitDay != today) {
    UserNotActiveNotificationScheduledCount = 0;
    _limitDay = today;
    UserNotActiveNotificationScheduledDateTime = DateTime::Max();
    OneTaskNotificationScheduledDateTime = DateTime::Max();
  }
}

}  // namespace Kelvane::Zovavod
