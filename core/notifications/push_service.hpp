#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/services/service.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class CommonProfile;
class DeepLinkCampaignsService;
class NotificationsConfig;

/// A push notification as the library hands it over.
struct PushNotification {
  std::string Title;
  std::string Body;
  /// Empty when it leads nowhere in particular.
  std::string LaunchUrl;
};

/// The push-notification library, by the operations the game uses. Its hooks are called on the main thread.
class IPushSdk {
 public:
  /// None 0 to Verbose 6.
  enum class LogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };
  /// Gives back the notification to show it, or nothing to keep it from showing.
  using WillShowHook = std::function<std::shared_ptr<PushNotification>(std::shared_ptr<PushNotification>)>;
  using OpenedHook = std::function<void(const PushNotification&)>;

  virtual ~IPushSdk() = default;
  virtual void SetLogLevel(LogLevel level) = 0;
  virtual void SetWillShowHook(WillShowHook hook) = 0;
  virtual void SetOpenedHook(OpenedHook hook) = 0;
  virtual void Initialize(const std::string& appId) = 0;
};

/// Stands in for the library: it journals what it is told as "push", and a test or the driver can deliver a
/// notification while the app runs or open one.
class DesktopPushSdk final : public IPushSdk {
 public:
  void SetLogLevel(LogLevel level) override;
  void SetWillShowHook(WillShowHook hook) override { _willShow = std::move(hook); }
  void SetOpenedHook(OpenedHook hook) override { _opened = std::move(hook); }
  void Initialize(const std::string& appId) override;

  /// Whether it would be shown: only when no hook keeps it back.
  bool Deliver(PushNotification notification);
  void Open(const PushNotification& notification);
  bool IsInitialized() const { return _initialized; }

 private:
  WillShowHook _willShow;
  OpenedHook _opened;
  bool _initialized = false;
};

/// Starts the push-notification library once the player allows notifications, keeps its notifications from showing
/// while the game is in front, and reports the ones the player opens; an opened one's link counts as a deep link.
class OneSignalService final : public Service {
 public:
  OneSignalService(AnalyticsService& analytics, NotificationsConfig& config, CommonProfile& profile, IPushSdk& sdk,
                   DeepLinkCampaignsService* deepLinks)
      : _analytics(analytics), _config(config), _profile(profile), _sdk(sdk), _deepLinks(deepLinks) {}
  static void Describe(Type<OneSignalService>& type);
  std::string LogTag() const override { return "OneSignal"; }

  std::shared_ptr<PushNotification> OnNotificationWillShow(std::shared_ptr<PushNotification> notification);
  void OnNotificationOpened(const PushNotification& notification);

 protected:
  void Terminate() override;

 private:
  Task<> InitializeAsync() override;
  void Start();

  AnalyticsService& _analytics;
  NotificationsConfig& _config;
  CommonProfile& _profile;
  IPushSdk& _sdk;
  DeepLinkCampaignsService* _deepLinks;
};

}  // namespace Kelvane::Core
