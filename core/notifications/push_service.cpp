/*
 * Contains a desktop push library that is driven by hand and the service that uses such a library.
 * The service waits for the permission to become granted, then sets the log level, installs its
 * two hooks and initialises the library. From then on control comes back through the hooks: one
 * decides whether an arriving notification is shown, the other passes an opened one on to deep
 * links and analytics.
 */
#include "core/notifications/push_service.hpp"

#include <nlohmann/json.hpp>

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/config/config_service.hpp"
#include "core/deep_links/deep_link_campaigns_service.hpp"
#include "core/notifications/notifications_config.hpp"
#include "core/profile/common_profile.hpp"
#include "core/vendors/firebase_services.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {

void DesktopPushSdk::SetLogLevel(LogLevel level) {
  Host::Current().JournalOf("push").Write({{"call", "setLogLevel"}, {"level", static_cast<int>(level)}});
}

void DesktopPushSdk::Initialize(const std::string& appId) {
  _initialized = true;
  Host::Current().JournalOf("push").Write({{"call", "initialize"}, {"app_id", appId}});
}

bool DesktopPushSdk::Deliver(PushNotification notification) {
  auto shown = std::make_shared<PushNotification>(std::move(notification));
  // The hook's answer replaces the notification, and null keeps it from showing. With no hook
  // installed it counts as shown.
  if (_willShow) shown = _willShow(shown);
  Host::Current().JournalOf("push").Write({{"call", "delivered"}, {"shown", shown != nullptr}});
  return shown != nullptr;
}

void DesktopPushSdk::Open(const PushNotification& notification) {
  Host::Current().JournalOf("push").Write({{"call", "opened"}, {"launch_url", notification.LaunchUrl}});
  // Before a hook is installed, and after Terminate has cleared it, opening is only journalled.
  if (_opened) _opened(notification);
}

void OneSignalService::Describe(Type<OneSignalService>& type) {
  type.Bases<Service>();
  RequireService<ConfigService, FirebaseMessagingInitializer>(type);
  // Needed only where it is bound, which is why _deepLinks may be null and is tested before use.
  RequireServiceIfBound<DeepLinkCampaignsService>(type);
}

Task<> OneSignalService::InitializeAsync() {
  // The library starts from the subscription, so initialisation does not wait for the player's
  // answer.
  AddDisposer(_profile.NotificationAccessGranted.Subscribe([this](NotificationAccessState state) {
    if (state == NotificationAccessState::Granted) Start();
  }));
  return {};
}

void OneSignalService::Start() {
  _sdk.SetLogLevel(_config.EnableLogging ? IPushSdk::LogLevel::Verbose : IPushSdk::LogLevel::Error);
  // Both hooks are in place before Initialize, so a notification that the library reports while
  // starting already finds them.
  _sdk.SetWillShowHook([this](std::shared_ptr<PushNotification> notification) {
    return OnNotificationWillShow(std::move(notification));
  });
  _sdk.SetOpenedHook([this](const PushNotification& notification) { OnNotificationOpened(notification); });
  // Every platform other than Android gets the iOS id, the desktop included.
  _sdk.Initialize(Host::Current().Platform() == RuntimePlatform::Android ? _config.OneSignalAndroidId
                                                                         : _config.OneSignalIosId);
}

std::shared_ptr<PushNotification> OneSignalService::OnNotificationWillShow(std::shared_ptr<PushNotification>) {
  return nullptr;
}

void OneSignalService::OnNotificationOpened(const PushNotification& notification) {
  // The link is passed on even when it is empty.
  if (_deepLinks) _deepLinks->OnDeepLinkActivated(notification.LaunchUrl);
  _analytics.LogEvent(NotificationOpenedEvent(NotificationOpenedEvent::NotificationSourceType::Push, "push"));
}

void OneSignalService::Terminate() {
  // The hooks capture this, and the library is only referenced here and may outlive the service,
  // so they are cleared before it ends.
  _sdk.SetWillShowHook({});
  _sdk.SetOpenedHook({});
  Service::Terminate();
}

}  // namespace Kelvane::Core
