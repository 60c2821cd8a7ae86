#pragma once

#include <string>

#include "core/config/config_section.hpp"

namespace Kelvane::Core {

/// How the notifications service hands its notifications to the device. A set of flags.
enum class OperatingMode {
  NoQueue = 0,
  /// Held in the pending list and handed to the device only when the app loses focus.
  Queue = 1,
  /// Everything scheduled is cancelled when the app comes to the foreground.
  ClearOnForegrounding = 2,
  QueueAndClear = 3,
  /// After such a clearing, saved notifications marked for it are scheduled again.
  RescheduleAfterClearing = 4,
  QueueClearAndReschedule = 7,
};
void DescribeEnum(Enum<OperatingMode>& values);
constexpr bool HasFlag(OperatingMode mode, OperatingMode flag) { return (int(mode) & int(flag)) == int(flag); }

/// The local and push notifications of the app.
class NotificationsConfig final : public ConfigSection {
 public:
  static void Describe(Type<NotificationsConfig>& type);
  std::string Name() const override { return "Notifications"; }

  /// Of the push-notification library.
  bool EnableLogging = false;
  bool AutoBadge = true;
  /// Asks for the permission at start-up when it was never asked.
  bool RequestOnStart = true;
  Core::OperatingMode OperatingMode = OperatingMode::NoQueue;
  std::string SmallIconName = "icon_small";
  std::string LargeIconName = "icon_large";
  /// The length of the daily planning window.
  int MonthCountToSchedule = 1;
  int LeftGameSecondsCountToSchedule = 300;
  int InstantSecondsCountToSchedule = 2;
  /// The push-notification library's app ids; empty until the game has an account.
  std::string OneSignalAndroidId;
  std::string OneSignalIosId;
};

}  // namespace Kelvane::Core
