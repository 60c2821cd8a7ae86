#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/notifications/game_notification.hpp"
#include "core/profile/common_states.hpp"
#include "engine/async/object.hpp"
#include "engine/base/disposable.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane::Core {

/// A channel of the device's notifications.
struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = true;
  bool Lights = false;
  bool Vibrates = true;
  bool HighPriority = false;
  bool PopUp = true;
  bool PublicOnLockScreen = true;
};

/// The device's local notifications: channels, scheduling by the operating system and the permission. Its answers and
/// its received event come on the main thread.
class INotificationsPlatform {
 public:
  virtual ~INotificationsPlatform() = default;

  virtual void CreateChannels(std::vector<NotificationChannel> channels) = 0;
  virtual std::shared_ptr<GameNotification> CreateNotification() = 0;
  /// Gives the notification an id when it has none, and marks it scheduled.
  virtual void Schedule(GameNotification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void Dismiss(int id) = 0;
  virtual void CancelAll() = 0;
  virtual void DismissAll() = 0;
  /// The notification whose tap opened the app or brought it back, if any.
  virtual std::shared_ptr<GameNotification> LastNotification() = 0;
  virtual void OnForeground() = 0;
  virtual void OnBackground() = 0;
  virtual void RequestPermission(std::function<void(NotificationAccessState)> onAnswer) = 0;
  virtual void PermissionState(std::function<void(NotificationAccessState)> onAnswer) = 0;
  /// A notification that the device showed while the app ran.
  virtual Observable<std::shared_ptr<GameNotification>> OnReceived() const = 0;
};

/// Plays a phone's notifications: what is scheduled is shown once the clock (the driver's `clock`) reaches its time,
/// whether or not the app is in front, and a tap on a shown one brings the app back with it as the last notification.
/// Every call and every showing is journalled as "notifications". The permission is granted a frame after it is asked.
class DesktopNotificationsPlatform final : public Object, public INotificationsPlatform {
 public:
  DesktopNotificationsPlatform();

  void CreateChannels(std::vector<NotificationChannel> channels) override;
  std::shared_ptr<GameNotification> CreateNotification() override;
  void Schedule(GameNotification& notification) override;
  void Cancel(int id) override;
  void Dismiss(int id) override;
  void CancelAll() override;
  void DismissAll() override;
  std::shared_ptr<GameNotification> LastNotification() override { return _last; }
  void OnForeground() override {}
  void OnBackground() override {}
  void RequestPermission(std::function<void(NotificationAccessState)> onAnswer) override;
  void PermissionState(std::function<void(NotificationAccessState)> onAnswer) override;
  Observable<std::shared_ptr<GameNotification>> OnReceived() const override { return _received; }

  /// Those scheduled and not yet shown, and those shown and not yet tapped or dismissed.
  const std::vector<GameNotification>& Scheduled() const { return _scheduled; }
  const std::vector<GameNotification>& Shown() const { return _shown; }
  /// As the player's tap on a shown notification: the newest, or the newest whose intent carries that data. False
  /// when there is none.
  bool Tap(const std::string& data = {});

 private:
  void ShowDue();
  static void Note(std::string_view call, const GameNotification* notification = nullptr);

  std::vector<GameNotification> _scheduled;
  std::vector<GameNotification> _shown;
  std::shared_ptr<GameNotification> _last;
  Subject<std::shared_ptr<GameNotification>> _received;
  Disposable _ticking;
  int _nextId = 1;
  bool _granted = false;
};

}  // namespace Kelvane::Core
