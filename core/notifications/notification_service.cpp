/*
 * Turns registered templates into device notifications and keeps `_pending`, the list of what was
 * handed over or queued, in step with the app's focus. Sending copies a template into a fresh
 * notification, schedules it and records its id in the registration, so that a later pass can
 * cancel what an earlier one sent. Gaining focus withdraws and replans the Simple registrations;
 * losing it plans the Flexible ones, hands over the queue in queue mode and saves the scheduled
 * entries to the file, which the next foregrounding reads. `Initialize` has to come first, since
 * creating, scheduling and cancelling a notification throw without it.
 */
#include "core/notifications/notification_service.hpp"

#include <algorithm>

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/common/engine_events_facade.hpp"
#include "core/consent/gdpr.hpp"
#include "core/consent/google_consent.hpp"
#include "core/localization/localizer.hpp"
#include "core/modules/module_history.hpp"
#include "core/profile/common_profile.hpp"
#include "core/system_view/system_view.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {
namespace {

// Process-wide, as on the device: one for registrations, one for queued notifications that have no id.
int NextRegistrationId = 0;
int NextQueuedId = 0;

/// The same day so many months later, or the month's last day when it is shorter.
DateTime AddMonths(DateTime day, int months) {
  using namespace std::chrono;
  const year_month_day date = day.CalendarDay();
  const year_month later = year_month(date.year(), date.month()) + std::chrono::months(months);
  // 31 January plus one month lands in February, so the day is cut to 28 or 29 instead of forming
  // a date that does not exist.
  const auto last = year_month_day_last(later.year(), month_day_last(later.month())).day();
  const year_month_day result(later.year(), later.month(), std::min(date.day(), last));
  return DateTime(result, day.Kind()) + day.TimeOfDay();
}

std::string Translated(ILocalizer* localizer, const std::string& key) {
  // A text without a translation comes back as it stands, which lets callers pass either a key or
  // plain text. The localizer itself may be null.
  if (!localizer || key.empty() || !localizer->HasTranslate(key)) return key;
  return localizer->Translate(key);
}

// False without a delivery time, so such a notification is neither handed to the platform at once
// nor restored from the file.
bool IsLater(const GameNotification& notification, DateTime moment) {
  return notification.DeliveryTime && *notification.DeliveryTime > moment;
}

}  // namespace

void NotificationService::Describe(Type<NotificationService>& type) {
  type.Bases<Service>();
  // The permission request follows both consent questions.
  RequireService<GoogleConsent, Gdpr, AnalyticsService>(type);
}

Task<> NotificationService::InitializeAsync() {
  Initialize(
      {NotificationChannel{.Id = std::string(ChannelId), .Name = "Default Channel", .Description = "Notifications"}});
  _mode = _config.OperatingMode;
  _autoBadging = _config.AutoBadge;
  // Where no request is needed, access counts as granted, which skips both branches below and
  // leads straight to the focus subscription.
  if (!IsNotificationRequestRequired()) _profile.NotificationAccessGranted.Set(NotificationAccessState::Granted);
  const NotificationAccessState state = _profile.NotificationAccessGranted.Value();
  // With `RequestOnStart` off the state stays NotAsked, and the prompt is left to a later call
  // such as `RequestNotificationManual`.
  if (state == NotificationAccessState::NotAsked && _config.RequestOnStart) {
    co_await RequestNotification();
  } else if (state == NotificationAccessState::Declined) {
    // Allowed in the system's settings since.
    if (co_await AskPlatform(/*request=*/false) == NotificationAccessState::Granted)
      _profile.NotificationAccessGranted.Set(NotificationAccessState::Granted);
  }
  // Without access the app's focus is not followed, so neither leaving nor returning plans
  // anything; loaded modules still do.
  if (_profile.NotificationAccessGranted.Value() == NotificationAccessState::Granted) SubscribeToFocus();
}

void NotificationService::Initialize(std::vector<NotificationChannel> channels) {
  // A second run would double the subscriptions made below.
  if (_initialized) throw Error("NotificationsManager already initialized.");
  _platform = &_platformLayer;
  _platform->CreateChannels(std::move(channels));
  _pending.clear();
  _subscriptions.Add(_platform->OnReceived().Subscribe(
      [this](const std::shared_ptr<GameNotification>& notification) { OnNotificationReceived(notification); }));
  // A module may bring registrations of its own, so each load replans the whole Simple window
  // rather than adding to it.
  _subscriptions.Add(
      _moduleHistory.OnModuleLoaded().Subscribe([this](Container*) { ScheduleRegisteredSimpleNotifications(); }));
  _subscriptions.Add(FrameLoop::Current().Every(FramePhase::Update, [this] { Tick(); }));
  _file.emplace(Host::Current().DataFolder() / DefaultFilename);
  // Set before the foregrounding pass, whose cancelling calls throw without it. That pass also
  // reads `_file`, hence its creation just above.
  _initialized = true;
  OnForegrounding(true);
}

void NotificationService::SubscribeToFocus() {
  // Reached both at start and after a manual request; the guard keeps one focus event from being
  // handled twice.
  if (_focus) return;
  _focus = _engineEvents.OnEventFired().Subscribe([this](EngineEventType event) {
    if (event == EngineEventType::FocusGain || event == EngineEventType::FocusLost)
      OnAppFocus(event == EngineEventType::FocusGain);
  });
}

void NotificationService::RequireInitialized() const {
  if (!_initialized) throw Error("Must call Initialize() first.");
}

// Registration

NotificationRegisterData& NotificationService::RegisterSimpleNotification(std::string title, std::string body,
                                                                          TimeSpan time, std::string data,
                                                                          Condition condition, Callback onScheduled) {
  return RegisterNotificationInternal(NotificationType::Simple, std::move(title), std::move(body), time,
                                      std::move(data), std::move(condition), std::move(onScheduled), std::nullopt,
                                      false, {}, false);
}

NotificationRegisterData& NotificationService::RegisterFlexibleNotification(std::string title, std::string body,
                                                                            TimeSpan time, std::string data,
                                                                            Condition condition, Callback onScheduled) {
  return RegisterNotificationInternal(NotificationType::Flexible, std::move(title), std::move(body), time,
                                      std::move(data), std::move(condition), std::move(onScheduled), std::nullopt,
                                      false, {}, false);
}

NotificationRegisterData& NotificationService::RegisterImmediateNotification(std::string title, std::string body,
                                                                             TimeSpan time, std::string data,
                                                                             Condition condition,
                                                                             Callback onScheduled) {
  // A Flexible registration with the immediate flag: it is due `time` from now, and the planning
  // passes for both types skip it afterwards.
  return RegisterNotificationInternal(NotificationType::Flexible, std::move(title), std::move(body), time,
                                      std::move(data), std::move(condition), std::move(onScheduled), std::nullopt,
                                      false, {}, true);
}

NotificationRegisterData& NotificationService::RegisterNotificationInternal(
    NotificationType type, std::string title, std::string body, TimeSpan time, std::string data, Condition condition,
    Callback onScheduled, std::optional<int> badgeNumber, bool reschedule, std::string channelId, bool immediate) {
  // Texts are translated once, at registration, and the template keeps the result, so a later
  // change of language does not reach it.
  GameNotification notification{.Title = Translated(_localizer, title),
                                .Body = Translated(_localizer, body),
                                .Group = channelId.empty() ? std::string(ChannelId) : channelId,
                                .BadgeNumber = badgeNumber,
                                .SmallIcon = _config.SmallIconName,
                                .LargeIcon = _config.LargeIconName};
  SetIntent(notification, std::string(NotificationIntent::LocalType), std::move(data));
  // Held through a pointer, so the reference returned to the caller stays valid while the vector
  // grows, until the registration is removed.
  auto& registration = *_registrations.emplace_back(
      std::make_unique<NotificationRegisterData>(NotificationRegisterData{.Id = NextRegistrationId++,
                                                                          .Type = type,
                                                                          .Notification = std::move(notification),
                                                                          .Condition = std::move(condition),
                                                                          .Time = time,
                                                                          .OnScheduledAction = std::move(onScheduled),
                                                                          .Reschedule = reschedule,
                                                                          .Immediate = immediate}));
  if (immediate) {
    SendNotification(registration, Time::LocalNow());
    if (registration.OnScheduledAction) registration.OnScheduledAction();
  }
  return registration;
}

void NotificationService::UnregisterNotification(int id) {
  std::erase_if(_registrations, [id](const std::unique_ptr<NotificationRegisterData>& data) { return data->Id == id; });
}

void NotificationService::ClearRegisteredNotifications() {
  CancelAllNotifications();
  _registrations.clear();
}

// Planning

void NotificationService::SendNotification(NotificationRegisterData& data, DateTime day) {
  // The condition is given the day being planned, so a Simple registration can turn down single
  // days of the window. A refused day leaves the recorded ids and the last delivery time as they
  // were.
  if (data.Condition && !data.Condition(day)) return;
  // Each sending needs an object of its own: `_pending` shares ownership of it, and filling the
  // same one again would alter the days already planned.
  const std::shared_ptr<GameNotification> notification = CreateNotification();
  if (!notification) return;
  const GameNotification& model = data.Notification;
  notification->Title = model.Title;
  notification->Body = model.Body;
  notification->Group = model.Group;
  notification->SmallIcon = model.SmallIcon;
  notification->LargeIcon = model.LargeIcon;
  notification->Intent = model.Intent;
  notification->BadgeNumber = BadgeNumber;
  // Simple builds on the given day: midnight of 10 March plus 18 hours is 10 March, 18:00.
  // Flexible builds on the present moment: sent at 14:20 with 2 hours, it is due at 16:20.
  notification->DeliveryTime =
      (data.Type == NotificationType::Simple ? day.WithKind(DateTimeKind::Local) : Time::LocalNow()) + data.Time;
  data.Notification.DeliveryTime = notification->DeliveryTime;
  if (auto pending = ScheduleNotification(notification)) {
    // The returned entry is a copy, so the flag has to be set on the one inside `_pending`, found
    // by the notification pointer they share.
    const auto entry = std::ranges::find(_pending, pending->Notification, &PendingNotification::Notification);
    if (entry != _pending.end()) entry->Reschedule = data.Reschedule;
  }
  // Read after scheduling, since that step can assign the id. The template remembers the latest id
  // alone, while `SentIds` collects each one for cancelling.
  data.Notification.Id = notification->Id;
  if (notification->Id) data.SentIds.push_back(*notification->Id);
}

void NotificationService::ScheduleRegisteredSimpleNotifications() {
  // Earlier days are withdrawn first; otherwise each module load and each return to the app would
  // put a second window beside the old one.
  CancelAllExceptImmediateNotifications();
  const DateTime today = Time::LocalNow().Date();
  const DateTime last = AddMonths(today, _config.MonthCountToSchedule);
  // Both ends count: with one month from 10 March the loop runs to 10 April, 32 days in all.
  for (DateTime day = today; day <= last; day += std::chrono::days(1)) {
    // Walked by index because a condition or callback may register more, which can move the
    // vector's storage. `data` survives that, as the registration itself lives behind a pointer.
    for (size_t index = 0; index < _registrations.size(); ++index) {
      NotificationRegisterData& data = *_registrations[index];
      if (data.Type != NotificationType::Simple) continue;
      SendNotification(data, day);
      if (data.OnScheduledAction) data.OnScheduledAction();
    }
  }
}

void NotificationService::ScheduleRegisteredFlexibleNotifications() {
  // This moment serves the conditions alone; `SendNotification` reads the clock again for the
  // delivery time.
  const DateTime now = Time::LocalNow();
  for (size_t index = 0; index < _registrations.size(); ++index) {
    NotificationRegisterData& data = *_registrations[index];
    // Immediate ones went out when they were registered and would otherwise be sent again at each
    // loss of focus.
    if (data.Type != NotificationType::Flexible || data.Immediate) continue;
    SendNotification(data, now);
    if (data.OnScheduledAction) data.OnScheduledAction();
  }
}

// The device

std::shared_ptr<GameNotification> NotificationService::CreateNotification() {
  RequireInitialized();
  return _platform ? _platform->CreateNotification() : nullptr;
}

// Decides between handing the notification over now and just listing it. In queue mode anything
// with a delivery time waits in `_pending` until the app loses focus; in other modes one that is
// still to come goes to the platform at once. Both kinds end up in `_pending`, and so does one
// whose time has passed or is not set.
std::optional<PendingNotification> NotificationService::ScheduleNotification(
    std::shared_ptr<GameNotification> notification) {
  RequireInitialized();
  if (!notification || !_platform) return std::nullopt;
  const bool queueOnly = HasFlag(_mode, OperatingMode::Queue) && notification->DeliveryTime;
  if (!queueOnly && IsLater(*notification, Time::LocalNow())) {
    _platform->Schedule(*notification);
  } else if (!notification->Id) {
    // Nothing went to the platform on this path, so the id that later cancelling and matching rely
    // on has to come from here.
    notification->Id = NextQueuedId++;
  }
  return _pending.emplace_back(PendingNotification{.Notification = std::move(notification)});
}

void NotificationService::CancelNotification(int id) {
  RequireInitialized();
  if (!_platform) return;
  // Asked even when no entry matches, because `OnForegrounding` empties `_pending` before it
  // cancels by id.
  _platform->Cancel(id);
  const auto entry = std::ranges::find_if(
      _pending, [id](const PendingNotification& pending) { return pending.Notification->Id == id; });
  if (entry != _pending.end()) _pending.erase(entry);
}

void NotificationService::CancelRegistration(NotificationRegisterData& data) {
  // The exchange empties the list in the same step, so the next planning pass starts collecting
  // afresh.
  for (const int id : std::exchange(data.SentIds, {})) CancelNotification(id);
  // The template's id can outlive the list, because `CancelAllNotifications` empties `SentIds`
  // alone.
  if (data.Notification.Id) CancelNotification(*data.Notification.Id);
}

void NotificationService::CancelAllNotifications() {
  RequireInitialized();
  if (!_platform) return;
  _platform->CancelAll();
  _pending.clear();
  // These ids no longer stand for anything on the device; if kept, the next replanning would
  // cancel them one by one.
  for (const auto& data : _registrations) data->SentIds.clear();
}

void NotificationService::CancelAllExceptImmediateNotifications() {
  // Every id that a registration sent, not only its last: a Simple one sends one for each day.
  for (const auto& data : _registrations) {
    // A registration that has not sent anything yet has no id and is passed over.
    if (!data->Immediate && data->Notification.Id) CancelRegistration(*data);
  }
}

void NotificationService::DismissNotification(int id) {
  RequireInitialized();
  if (_platform) _platform->Dismiss(id);
}

void NotificationService::DismissAllNotifications() {
  RequireInitialized();
  if (_platform) _platform->DismissAll();
}

std::shared_ptr<GameNotification> NotificationService::GetLastNotification() {
  RequireInitialized();
  return _platform ? _platform->LastNotification() : nullptr;
}

// The permission

int NotificationService::GetAndroidDeviceApiLevel() {
  try {
    return static_cast<int>(Host::Current().Java().Class("android.os.Build$VERSION")->Get("SDK_INT").As<int64_t>());
  } catch (const JavaError&) {
    // Level 0 lies below `PermissionApiLevel`, so a failed read makes
    // `IsNotificationRequestRequired` answer no.
    return 0;
  }
}

bool NotificationService::IsNotificationRequestRequired() const {
  const RuntimePlatform platform = Host::Current().Platform();
  // The editor is settled here, before the level is read through Java.
  if (platform == RuntimePlatform::Editor) return false;
  // Android asks for the notification permission at run time from API level 33 on; below it there
  // is no prompt to show.
  return GetAndroidDeviceApiLevel() >= PermissionApiLevel;
}

Task<NotificationAccessState> NotificationService::AskPlatform(bool request) {
  // The answer comes through a callback, perhaps some frames later. The callback and the wait
  // share ownership of this slot, so a late reply still has somewhere to write even if the
  // coroutine has gone.
  auto answer = std::make_shared<std::optional<NotificationAccessState>>();
  const auto take = [answer](NotificationAccessState state) { *answer = state; };
  if (request) {
    _platform->RequestPermission(take);
  } else {
    _platform->PermissionState(take);
  }
  co_await WaitUntil([answer] { return answer->has_value(); });
  co_return **answer;
}

Task<NotificationAccessState> NotificationService::RequestAccess() { return AskPlatform(/*request=*/true); }

Task<> NotificationService::RequestNotification() {
  co_await _systemView.ShowBackground();
  co_await NextFrame();
  const NotificationAccessState answer = co_await RequestAccess();
  _profile.NotificationAccessGranted.Set(answer);
  _analytics.LogEvent(NotificationPermissionEvent(
      answer == NotificationAccessState::Granted ? PermissionAction::Allowed : PermissionAction::NotAllowed));
}

Task<NotificationAccessState> NotificationService::RequestNotificationManual() {
  // The prompt belongs to the NotAsked state; after a refusal the stored answer is returned
  // without asking again.
  if (_profile.NotificationAccessGranted.Value() == NotificationAccessState::NotAsked) {
    co_await RequestNotification();
    if (_profile.NotificationAccessGranted.Value() == NotificationAccessState::Granted) SubscribeToFocus();
  }
  // Takes down the background that `RequestNotification` put up, and runs even when no question
  // was asked.
  co_await _systemView.HideBackground();
  co_return _profile.NotificationAccessGranted.Value();
}

// The app's life

void NotificationService::OnAppFocus(bool hasFocus) {
  if (!_initialized || !_platform) return;
  if (hasFocus) {
    _inForeground = true;
    OnForegrounding(false);
    // `OnForegrounding` has just cancelled the Simple days, so they are planned again, counted
    // from today.
    ScheduleRegisteredSimpleNotifications();
    return;
  }
  _inForeground = false;
  // Comes before the queue pass, so that the fresh Flexible entries are handed over and saved with
  // the rest.
  ScheduleRegisteredFlexibleNotifications();
  _platform->OnBackground();
  const DateTime now = Time::LocalNow();
  if (HasFlag(_mode, OperatingMode::Queue)) {
    // With the limit at 2 seconds, an entry due in 1.5 seconds is dropped, as is one already
    // overdue, while one due in 5 seconds stays. Entries that the device has accepted are left
    // alone.
    std::erase_if(_pending, [&](const PendingNotification& pending) {
      const GameNotification& notification = *pending.Notification;
      return !notification.Scheduled && notification.DeliveryTime &&
             *notification.DeliveryTime - now < MinimumNotificationTime;
    });
    // One entry with a badge of its own is enough to turn automatic numbering off for the whole
    // list.
    const bool noBadges = std::ranges::none_of(
        _pending, [](const PendingNotification& pending) { return pending.Notification->BadgeNumber.has_value(); });
    if (noBadges && _autoBadging) {
      // Numbers have to follow the order of delivery: entries due at 9:00, 12:00 and 18:00 get 1,
      // 2 and 3. Those without a time sort to the end and get no number.
      std::ranges::stable_sort(_pending, [](const PendingNotification& a, const PendingNotification& b) {
        return a.Notification->DeliveryTime.value_or(DateTime::Max()) <
               b.Notification->DeliveryTime.value_or(DateTime::Max());
      });
      int badge = 1;
      for (const PendingNotification& pending : _pending) {
        if (pending.Notification->DeliveryTime && !pending.Notification->Scheduled)
          pending.Notification->BadgeNumber = badge++;
      }
    }
    for (auto pending = _pending.rbegin(); pending != _pending.rend(); ++pending) {
      // Entries without a delivery time go out here too. The flag keeps accepted ones from being
      // scheduled twice.
      if (!pending->Notification->Scheduled) _platform->Schedule(*pending->Notification);
    }
    // The numbers served the hand-over alone. Left in place they would be saved below, come back
    // with the file and count as set by hand at the next loss of focus.
    if (noBadges && _autoBadging) {
      for (const PendingNotification& pending : _pending) {
        if (pending.Notification->DeliveryTime) pending.Notification->BadgeNumber.reset();
      }
    }
  }
  std::vector<GameNotification> saved;
  const bool clears = HasFlag(_mode, OperatingMode::ClearOnForegrounding);
  for (const PendingNotification& pending : _pending) {
    const GameNotification& notification = *pending.Notification;
    if (!notification.Scheduled) continue;
    // Clearing on return cancels everything on the device, so an entry is worth saving just when
    // it will be scheduled again. That takes the reschedule mode, the entry's own flag and a
    // delivery time.
    if (clears &&
        !(HasFlag(_mode, OperatingMode::RescheduleAfterClearing) && pending.Reschedule && notification.DeliveryTime))
      continue;
    saved.push_back(notification);
  }
  _file->Save(saved);
}

void NotificationService::OnForegrounding(bool isInitial) {
  if (const auto last = _platform->LastNotification()) {
    const NotificationIntent intent = GetIntent(*last);
    // An absent type compares unequal, so a notification with a foreign or unreadable intent is
    // not reported as a local opening.
    if (intent.Type == NotificationIntent::LocalType) {
      _analytics.LogEvent(
          NotificationOpenedEvent(NotificationOpenedEvent::NotificationSourceType::Local, intent.Data.value_or("")));
    }
  }
  _pending.clear();
  _platform->DismissAll();
  if (isInitial) {
    CancelAllNotifications();
  } else {
    // Works from the ids kept in the registrations, as `_pending` is already empty.
    CancelAllExceptImmediateNotifications();
  }
  _platform->OnForeground();
  const std::optional<std::vector<GameNotification>> saved = _file->Load();
  const DateTime now = Time::LocalNow();
  if (HasFlag(_mode, OperatingMode::ClearOnForegrounding)) {
    CancelAllNotifications();
    if (!HasFlag(_mode, OperatingMode::RescheduleAfterClearing) || !saved) return;
    for (const GameNotification& notification : *saved) {
      if (!IsLater(notification, now)) continue;
      if (auto pending = ScheduleNotification(std::make_shared<GameNotification>(notification))) {
        const auto entry = std::ranges::find(_pending, pending->Notification, &PendingNotification::Notification);
        // The file holds plain notifications without this flag. In this mode just the flagged ones
        // are saved, so being in the list is enough to set it again.
        if (entry != _pending.end()) entry->Reschedule = true;
      }
    }
    return;
  }
  if (!saved) return;
  for (const GameNotification& notification : *saved) {
    // Listed again without a call to the platform; those already due are left out.
    if (IsLater(notification, now))
      _pending.push_back(PendingNotification{.Notification = std::make_shared<GameNotification>(notification)});
  }
}

void NotificationService::Tick() {
  if (!HasFlag(_mode, OperatingMode::Queue) || _pending.empty()) return;
  const DateTime now = Time::LocalNow();
  // Runs backwards so that erasing does not shift what is still to be visited: taking C out of A,
  // B, C leaves A and B in their places.
  for (size_t index = _pending.size(); index-- > 0;) {
    // A copy, because the entry is erased before the observers hear of it; they already find
    // `_pending` without it.
    const PendingNotification pending = _pending[index];
    if (pending.Notification->DeliveryTime && *pending.Notification->DeliveryTime <= now) {
      _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(index));
      _expired.OnNext(pending);
    }
  }
}

void NotificationService::OnNotificationReceived(const std::shared_ptr<GameNotification>& notification) {
  if (!_inForeground || !notification) return;
  // Matched by id, and a notification that is not on the list is not reported.
  const auto entry = std::ranges::find_if(
      _pending, [&](const PendingNotification& pending) { return pending.Notification->Id == notification->Id; });
  if (entry == _pending.end()) return;
  const PendingNotification delivered = *entry;
  _delivered.OnNext(delivered);
  // Observers may have changed `_pending` in the meantime, which would invalidate the iterator, so
  // the entry is looked up again by its pointer.
  std::erase_if(_pending,
                [&](const PendingNotification& pending) { return pending.Notification == delivered.Notification; });
}

void NotificationService::Terminate() {
  // These callbacks capture `this`, so they are released before the base class does its part.
  _subscriptions.Clear();
  _focus = {};
  _inForeground = false;
  Service::Terminate();
}

}  // namespace Kelvane::Core
