#pragma once

#include <string>
#include <string_view>

#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/describe/type_fwd.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane::Core {
class CommonProfile;
class IEngineEventsFacade;
class NotificationService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

enum class LaunchSource { Icon, Notification, Other };
void DescribeEnum(Enum<LaunchSource>& values);

/// How the app was opened, and what the meta screen carries from one visit to the next.
class LaunchSourceHelper final : public Object {
 public:
  static constexpr std::string_view AppKey = "zovavod://";
  static constexpr std::string_view NewsFeedPageKey = "newsfeed";
  static constexpr std::string_view CollectionPageKey = "cards";
  static constexpr std::string_view ModesPageKey = "modes";
  static constexpr std::string_view AreasPageKey = "areas";
  static constexpr std::string_view SettingsPageKey = "settings";
  static constexpr std::string_view EmailClientKey = "settings_email";
  static constexpr std::string_view OpenDemoModeKey = "open_{0}_demo";
  static constexpr std::string_view OpenSpotKey = "open_spot_";
  static constexpr std::string_view OpenSpotMainLto7Key = "open_spot_mainLto7";
  static constexpr std::string_view ZovavodPassKey = "zovavodpass";
  static constexpr std::string_view LevelProgress = "levelprogress?";

  /// Looks at the notification that opened the app once the notifications have started, and at each return while
  /// notifications are allowed, until one has been seen.
  void Construct(Core::NotificationService& notifications, Core::CommonProfile& profile,
                 Core::IEngineEventsFacade& engineEvents);
  void OnFocus();
  /// A notification that opened the app makes it the launch source; the season pass's lead to the pass.
  void CheckLastNotification();

  /// Makes the link pending and says so.
  void SetDeepLinkParam(std::string link);
  Observable<> DeepLinkSet() const { return _deepLinkSet; }

  Zovavod::LaunchSource LaunchSource = LaunchSource::Icon;
  /// The pending deep link; empty for none.
  std::string LastDeepLinkParam;
  bool MainMenuShowed = false;
  bool ShowModesOnStart = false;

 private:
  Task<> CheckOnceStarted();

  Subject<> _deepLinkSet;
  Core::NotificationService* _notifications = nullptr;
  Core::CommonProfile* _profile = nullptr;
  Disposable _focus;
};

}  // namespace Kelvane::Zovavod
