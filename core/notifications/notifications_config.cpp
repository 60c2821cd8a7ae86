/*
 * Connects the notification settings and the operating modes with text names, through descriptions
 * that list each name beside its member or value.
 */
#include "core/notifications/notifications_config.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<OperatingMode>& values) {
  using enum OperatingMode;
  // The modes are bit flags, so a combination needs a name of its own: QueueAndClear is 1 | 2 = 3
  // and QueueClearAndReschedule is 1 | 2 | 4 = 7. A sum such as 1 | 4 = 5 has no name here.
  values.Add(NoQueue, "NoQueue").Add(Queue, "Queue").Add(ClearOnForegrounding, "ClearOnForegrounding");
  values.Add(QueueAndClear, "QueueAndClear").Add(RescheduleAfterClearing, "RescheduleAfterClearing");
  values.Add(QueueClearAndReschedule, "QueueClearAndReschedule");
}

void NotificationsConfig::Describe(Type<NotificationsConfig>& type) {
  using Self = NotificationsConfig;
  type.Bases<ConfigSection>();
  type.Field("EnableLogging", &Self::EnableLogging);
  type.Field("AutoBadge", &Self::AutoBadge);
  type.Field("RequestOnStart", &Self::RequestOnStart);
  type.Field("OperatingMode", &Self::OperatingMode);
  type.Field("SmallIconName", &Self::SmallIconName);
  type.Field("LargeIconName", &Self::LargeIconName);
  type.Field("MonthCountToSchedule", &Self::MonthCountToSchedule).Range(0, 12);
  type.Field("LeftGameSecondsCountToSchedule", &Self::LeftGameSecondsCountToSchedule);
  type.Field("InstantSecondsCountToSchedule", &Self::InstantSecondsCountToSchedule);
  type.Field("OneSignalAndroidId", &Self::OneSignalAndroidId);
  type.Field("OneSignalIosId", &Self::OneSignalIosId);
}

}  // namespace Kelvane::Core
