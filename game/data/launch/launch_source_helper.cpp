/*
 * Works out whether a notification opened the app. Construct listens for focus and starts a task
 * that waits for the notifications to load, and both paths end in CheckLastNotification. Once a
 * notification is found, `LaunchSource` stays on Notification here, which stops the checks on
 * later returns.
 */
#include "game/data/launch/launch_source_helper.hpp"

#include "core/common/engine_events_facade.hpp"
#include "core/notifications/notification_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/data/zovavod_pass/zovavod_pass_config.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<LaunchSource>& values) {
  values.Add(LaunchSource::Icon, "Icon", "icon");
  values.Add(LaunchSource::Notification, "Notification", "notification");
  values.Add(LaunchSource::Other, "Other", "other");
}

void LaunchSourceHelper::Construct(Core::NotificationService& notifications, Core::CommonProfile& profile,
                                   Core::IEngineEventsFacade& engineEvents) {
  _notifications = &notifications;
  _profile = &profile;
  _focus = engineEvents.OnEventFired().Subscribe([this](Core::EngineEventType event) {
    if (event == Core::EngineEventType::FocusGain) OnFocus();
  });
  CheckOnceStarted().Forget();
}

Task<> LaunchSourceHelper::CheckOnceStarted() {
  co_await _notifications->LoadAwaiter();
  CheckLastNotification();
}

void LaunchSourceHelper::OnFocus() {
  if (LaunchSource != LaunchSource::Notification &&
      _profile->NotificationAccessGranted.Value() == Core::NotificationAccessState::Granted)
    CheckLastNotification();
}

void LaunchSourceHelper::CheckLastNotification() {
  // Focus can come before the service is ready; that call does nothing, and the check started by
  // Construct follows after loading.
  if (!_notifications || !_notifications->Initialized()) return;
  const std::shared_ptr<Core::GameNotification> notification = _notifications->GetLastNotification();
  if (!notification) return;
  // Set before the link, so that whoever reacts to `DeepLinkSet` already sees the new source.
  LaunchSource = LaunchSource::Notification;
  const Core::NotificationIntent intent = Core::GetIntent(*notification);
  const bool ofThePass = intent.Data == ZovavodPassConfig::ZovavodPassFinishedLocalKey ||
                         intent.Data == ZovavodPassConfig::ZovavodPassStartedLocalKey;
  if (intent.Type == Core::NotificationIntent::LocalType && ofThePass)
    SetDeepLinkParam(std::string(AppKey) + std::string(ZovavodPassKey));
}

// The link is stored before the signal, so subscribers can read it at once. It replaces one that
// is still pending.
void LaunchSourceHelper::SetDeepLinkParam(std::string link) {
  LastDeepLinkParam = std::move(link);
  _deepLinkSet.OnNext();
}

}  // namespace Kelvane::Zovavod
