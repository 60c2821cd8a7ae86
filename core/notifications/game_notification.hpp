#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.hpp"

namespace Kelvane::Core {

/// One local notification: a template inside a registration, or one that the device has been handed.
struct GameNotification {
  std::optional<int> Id;
  std::string Title;
  std::string Body;
  std::string Subtitle;
  /// `NotificationIntent` as JSON.
  std::string Intent;
  std::string Group;
  std::optional<int> BadgeNumber;
  bool ShouldAutoCancel = true;
  /// On the local clock.
  std::optional<DateTime> DeliveryTime;
  /// True once the device has accepted it.
  bool Scheduled = false;
  std::string SmallIcon;
  std::string LargeIcon;
};

/// What a notification leads to; local notifications of the game carry the type "local".
struct NotificationIntent {
  static constexpr std::string_view LocalType = "local";

  std::optional<std::string> Type;
  std::optional<std::string> Data;
};

/// Writes the intent as JSON, or the empty string when it cannot be.
void SetIntent(GameNotification& notification, std::string type, std::string data);
/// Both fields are absent when the intent is no such JSON.
NotificationIntent GetIntent(const GameNotification& notification);

/// A Simple registration is planned for every day of a window, at midnight plus its time; a Flexible one at the moment
/// it is sent plus its time.
enum class NotificationType { Simple, Flexible };

/// One registration with the notifications service.
struct NotificationRegisterData {
  std::optional<int> Id;
  NotificationType Type = NotificationType::Simple;
  GameNotification Notification;
  /// Asked with the day before each sending; absent means yes.
  std::function<bool(DateTime day)> Condition;
  TimeSpan Time{};
  std::function<void()> OnScheduledAction;
  bool Reschedule = false;
  bool Immediate = false;
  /// The id of every device notification sent for it since it was last cancelled: a Simple one sends one a day.
  std::vector<int> SentIds;

  friend bool operator==(const NotificationRegisterData& a, const NotificationRegisterData& b) { return a.Id == b.Id; }
};

/// A notification handed to the scheduler.
struct PendingNotification {
  std::shared_ptr<GameNotification> Notification;
  bool Reschedule = false;
};

}  // namespace Kelvane::Core
