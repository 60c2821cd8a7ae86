/*
 * Simulates a phone's notifications in memory. A scheduled notification waits in one list until a
 * check on each frame finds its time reached and moves it to the list of shown ones, from which a
 * tap or a dismissal removes it. Permission answers are posted to the frame loop, so a caller
 * never gets its answer inside its own call.
 */
#include "core/notifications/notifications_platform.hpp"

#include <nlohmann/json.hpp>

#include "engine/async/frame_loop.hpp"
#include "engine/async/time.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

// The callback captures this and uses both lists and _received. They are declared before _ticking,
// so they exist before the first tick and are destroyed after the subscription.
DesktopNotificationsPlatform::DesktopNotificationsPlatform()
    : _ticking(FrameLoop::Current().Every(FramePhase::Update, [this] { ShowDue(); })) {}

void DesktopNotificationsPlatform::Note(std::string_view call, const GameNotification* notification) {
  // The ordered variant keeps the keys in the order of insertion, so "call" stays first in the
  // entry.
  nlohmann::ordered_json entry = {{"call", call}};
  if (notification) {
    if (notification->Id) entry["id"] = *notification->Id;
    entry["title"] = notification->Title;
    entry["body"] = notification->Body;
    // Missing intent data is written as an empty string, whereas a missing id or time leaves its
    // key out.
    entry["data"] = GetIntent(*notification).Data.value_or("");
    if (notification->DeliveryTime) entry["time"] = notification->DeliveryTime->ToIso8601();
  }
  Host::Current().JournalOf("notifications").Write(entry);
}

void DesktopNotificationsPlatform::CreateChannels(std::vector<NotificationChannel> channels) {
  for (const NotificationChannel& channel : channels) {
    Host::Current()
        .JournalOf("notifications")
        .Write({{"call", "createChannel"}, {"id", channel.Id}, {"name", channel.Name}});
  }
}

std::shared_ptr<GameNotification> DesktopNotificationsPlatform::CreateNotification() {
  return std::make_shared<GameNotification>();
}

void DesktopNotificationsPlatform::Schedule(GameNotification& notification) {
  // The id and the flag are set on the caller's object before the copy goes into the list, so both
  // carry them, and the caller learns the id that Cancel takes.
  if (!notification.Id) notification.Id = _nextId++;
  notification.Scheduled = true;
  // Scheduling an id again replaces the waiting entry: id 5 scheduled twice is shown once, at the
  // later call's time.
  std::erase_if(_scheduled, [&](const GameNotification& other) { return other.Id == notification.Id; });
  _scheduled.push_back(notification);
  Note("schedule", &notification);
}

void DesktopNotificationsPlatform::Cancel(int id) {
  // Only a cancellation that removed something is journalled; an unknown id passes silently.
  if (std::erase_if(_scheduled, [id](const GameNotification& other) { return other.Id == id; }) > 0)
    Host::Current().JournalOf("notifications").Write({{"call", "cancel"}, {"id", id}});
}

void DesktopNotificationsPlatform::Dismiss(int id) {
  std::erase_if(_shown, [id](const GameNotification& other) { return other.Id == id; });
}

void DesktopNotificationsPlatform::CancelAll() {
  _scheduled.clear();
  Note("cancelAll");
}

void DesktopNotificationsPlatform::DismissAll() { _shown.clear(); }

void DesktopNotificationsPlatform::RequestPermission(std::function<void(NotificationAccessState)> onAnswer) {
  Note("requestPermission");
  _granted = true;
  FrameLoop::Post([onAnswer] { onAnswer(NotificationAccessState::Granted); });
}

void DesktopNotificationsPlatform::PermissionState(std::function<void(NotificationAccessState)> onAnswer) {
  // The state is taken now, not when the posted answer runs.
  const auto state = _granted ? NotificationAccessState::Granted : NotificationAccessState::NotAsked;
  FrameLoop::Post([onAnswer, state] { onAnswer(state); });
}

void DesktopNotificationsPlatform::ShowDue() {
  const DateTime now = Time::LocalNow();
  std::vector<GameNotification> due;
  // The predicate also collects what it removes. A notification without a delivery time is never
  // due and stays until it is cancelled or replaced.
  std::erase_if(_scheduled, [&](const GameNotification& notification) {
    if (!notification.DeliveryTime || *notification.DeliveryTime > now) return false;
    due.push_back(notification);
    return true;
  });
  // One step of the clock can pass several times at once. If 12:05 was scheduled before 12:01 and
  // it is now 12:10, the one for 12:01 is still shown first.
  std::ranges::sort(due, {}, [](const GameNotification& notification) { return *notification.DeliveryTime; });
  for (GameNotification& notification : due) {
    Note("shown", &notification);
    _shown.push_back(notification);
    // Subscribers run while the loop walks the local list, so one that schedules or cancels in
    // response does not disturb the iteration.
    if (Host::Current().IsFocused()) _received.OnNext(std::make_shared<GameNotification>(notification));
  }
}

bool DesktopNotificationsPlatform::Tap(const std::string& data) {
  // New ones are appended, so searching from the back finds the newest match.
  const auto tapped = std::find_if(_shown.rbegin(), _shown.rend(), [&](const GameNotification& notification) {
    return data.empty() || GetIntent(notification).Data == data;
  });
  if (tapped == _shown.rend()) return false;
  // Copied before the erase invalidates the iterator, and set before the focus changes below, so
  // that code reacting to the app's return can already read it.
  _last = std::make_shared<GameNotification>(*tapped);
  // The base of a reverse iterator points one element further on; stepping once before taking it
  // gives the forward iterator to the tapped element itself.
  _shown.erase(std::next(tapped).base());
  Note("tapped", _last.get());
  // The shade covers the app for a moment even when it is in front.
  Host& host = Host::Current();
  if (host.IsFocused()) host.SetFocused(false);
  host.SetFocused(true);
  return true;
}

}  // namespace Kelvane::Core
