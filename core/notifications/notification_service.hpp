/*
 * Keeps templates, pending entries and focus state in one place, so that registering, planning and
 * cancelling work on the same lists. Registering stores a template in `_registrations`, planning
 * turns it into an entry of `_pending`, and the focus handlers pass entries on to the platform and
 * the file. Two observables report how an entry ended, by delivery or by expiry. Calls that
 * create, schedule, cancel or dismiss a notification throw until the service is initialized.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/notifications/game_notification.hpp"
#include "core/notifications/notifications_config.hpp"
#include "core/notifications/notifications_platform.hpp"
#include "core/notifications/pending_notifications_file.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class CommonProfile;
class IEngineEventsFacade;
class ILocalizer;
class IModuleHistory;
class SystemView;

/// Plans the game's local notifications on the device. Features register templates; the Simple ones are planned for
/// every day of a window whenever a module has loaded or the app comes back, the Flexible ones when it leaves. It asks
/// for the permission where the device needs that, reports openings, and keeps what it left scheduled in a file.
class NotificationService final : public Service {
 public:
  static constexpr int BadgeNumber = 1;
  static constexpr std::string_view ChannelId = "game_channel0";
  static constexpr std::string_view DefaultFilename = "notifications.bin";
  // An entry not yet scheduled and due sooner than this is dropped when the app loses focus in
  // queue mode.
  static constexpr TimeSpan MinimumNotificationTime = std::chrono::seconds(2);
  static constexpr int PermissionApiLevel = 33;

  using Condition = std::function<bool(DateTime day)>;
  using Callback = std::function<void()>;

  // `localizer` may be null, and texts are then used as given. The other arguments are held by
  // reference and have to outlive the service.
  NotificationService(ILocalizer* localizer, SystemView& systemView, NotificationsConfig& config,
                      CommonProfile& profile, AnalyticsService& analytics, IModuleHistory& moduleHistory,
                      IEngineEventsFacade& engineEvents, INotificationsPlatform& platform)
      : _localizer(localizer),
        _systemView(systemView),
        _config(config),
        _profile(profile),
        _analytics(analytics),
        _moduleHistory(moduleHistory),
        _engineEvents(engineEvents),
        _platformLayer(platform) {}
  static void Describe(Type<NotificationService>& type);
  std::string LogTag() const override { return "Notifications"; }

  // Registration. Titles and bodies are localisation keys or plain texts; `data` identifies the notification.
  NotificationRegisterData& RegisterSimpleNotification(std::string title, std::string body, TimeSpan time,
                                                       std::string data, Condition condition = {},
                                                       Callback onScheduled = {});
  // Each loss of focus sends it anew; the return to the app withdraws what was sent.
  NotificationRegisterData& RegisterFlexibleNotification(std::string title, std::string body, TimeSpan time,
                                                         std::string data, Condition condition = {},
                                                         Callback onScheduled = {});
  /// Registers and sends at once; it stays until the next start.
  NotificationRegisterData& RegisterImmediateNotification(std::string title, std::string body, TimeSpan time,
                                                          std::string data, Condition condition = {},
                                                          Callback onScheduled = {});
  // An empty `channelId` stands for `ChannelId`. `reschedule` marks what is to be scheduled again
  // after the device has been cleared on return.
  NotificationRegisterData& RegisterNotificationInternal(NotificationType type, std::string title, std::string body,
                                                         TimeSpan time, std::string data, Condition condition,
                                                         Callback onScheduled, std::optional<int> badgeNumber,
                                                         bool reschedule, std::string channelId, bool immediate);
  /// Cancels what the registration has on the device, then forgets it.
  void UnregisterNotification(int id);
  void ClearRegisteredNotifications();
  const std::vector<std::unique_ptr<NotificationRegisterData>>& RegisteredNotifications() const {
    return _registrations;
  }

  // First withdraws what the registrations that are not immediate have sent, Flexible ones
  // included.
  void ScheduleRegisteredSimpleNotifications();
  void ScheduleRegisteredFlexibleNotifications();
  // `day` is what the condition judges, and for a Simple registration also the base of the
  // delivery time.
  void SendNotification(NotificationRegisterData& data, DateTime day);

  std::shared_ptr<GameNotification> CreateNotification();
  // Absent for a null notification. The result is a copy of the new entry, so changing its
  // `Reschedule` does not touch the list.
  std::optional<PendingNotification> ScheduleNotification(std::shared_ptr<GameNotification> notification);
  void CancelNotification(int id);
  /// Every device notification of the registration.
  void CancelRegistration(NotificationRegisterData& data);
  // Immediate notifications go as well; the registrations stay and can be planned again.
  void CancelAllNotifications();
  void CancelAllExceptImmediateNotifications();
  void DismissNotification(int id);
  void DismissAllNotifications();
  std::shared_ptr<GameNotification> GetLastNotification();
  // A view of the live list, which planning, focus changes and ticks alter, so iterators into it
  // do not last.
  const std::vector<PendingNotification>& Pending() const { return _pending; }

  // Leaves the profile untouched; `RequestNotification` is the one that stores and logs the
  // answer.
  Task<NotificationAccessState> RequestAccess();
  Task<> RequestNotification();
  Task<NotificationAccessState> RequestNotificationManual();
  bool IsNotificationRequestRequired() const;
  static int GetAndroidDeviceApiLevel();

  void OnAppFocus(bool hasFocus);
  void OnForegrounding(bool isInitial);
  void OnNotificationReceived(const std::shared_ptr<GameNotification>& notification);

  // Fires while the entry is still listed, whereas expiry removes it first.
  Observable<PendingNotification> LocalNotificationDelivered() const { return _delivered; }
  Observable<PendingNotification> LocalNotificationExpired() const { return _expired; }
  bool Initialized() const { return _initialized; }

 protected:
  void Terminate() override;

 private:
  Task<> InitializeAsync() override;
  void Initialize(std::vector<NotificationChannel> channels);
  void RequireInitialized() const;
  void SubscribeToFocus();
  void Tick();
  Task<NotificationAccessState> AskPlatform(bool request);

  ILocalizer* _localizer;
  SystemView& _systemView;
  NotificationsConfig& _config;
  CommonProfile& _profile;
  AnalyticsService& _analytics;
  IModuleHistory& _moduleHistory;
  IEngineEventsFacade& _engineEvents;
  INotificationsPlatform& _platformLayer;
  // Null until `Initialize` points it at `_platformLayer`.
  INotificationsPlatform* _platform = nullptr;

  OperatingMode _mode = OperatingMode::NoQueue;
  bool _autoBadging = true;
  // Deliveries that arrive while this is false are ignored.
  bool _inForeground = true;
  bool _initialized = false;
  std::vector<std::unique_ptr<NotificationRegisterData>> _registrations;
  // Not each entry is on the device: those waiting in the queue, and those whose time had passed
  // when they were added, are listed too.
  std::vector<PendingNotification> _pending;
  // Empty until `Initialize`, which takes the data folder from the host.
  std::optional<PendingNotificationsFile> _file;
  DisposableSet _subscriptions;
  // Kept apart from `_subscriptions` because it starts once access is granted, and being empty
  // tells `SubscribeToFocus` that focus is not followed yet.
  Disposable _focus;
  Subject<PendingNotification> _delivered;
  Subject<PendingNotification> _expired;
};

}  // namespace Kelvane::Core
