#pragma once

#include "core/profile/profile_section.hpp"
#include "engine/base/date_time.hpp"

namespace Kelvane::Zovavod {

enum class ExpectedNotification { NONE, ONE_TASK, USER_NOT_ACTIVE };
void DescribeEnum(Enum<ExpectedNotification>& values);

/// Which conditional reminder the schedule planned when the app last lost focus, and how many inactivity reminders
/// went out on the limit day.
class NotificationsProfile final : public Core::ProfileSection {
 public:
  static void Describe(Type<NotificationsProfile>& type);

  /// Starts the count afresh on a new day. The day is not saved: at its first use in a run it is the day on which the
  /// last inactivity reminder was planned, so that a count of an earlier day does not last for ever.
  void UpdateLimitTime();
  DateTime LimitDay() const { return _limitDay; }

  DateTime UserNotActiveNotificationScheduledDateTime = DateTime::Max();
  DateTime OneTaskNotificationScheduledDateTime = DateTime::Max();
  Zovavod::ExpectedNotification ExpectedNotification = ExpectedNotification::NONE;
  int UserNotActiveNotificationScheduledCount = 0;

 private:
  DateTime _limitDay;
};

}  // namespace Kelvane::Zovavod
