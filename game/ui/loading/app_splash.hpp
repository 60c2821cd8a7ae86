#pragma once

#include "core/panels/panel.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class CommonProfile;
class ILocalizer;
class NotificationService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// Covers the app until its first module has loaded. Once consent is given it says so, and then shows a tip.
class AppSplash final : public Core::Panel {
 public:
  static void Describe(Type<AppSplash>& type);
  void Construct(Core::CommonProfile& commonProfile, Core::ILocalizer& localizer,
                 Core::NotificationService& notifications, Core::IPlatformNavigationStack& navigationStack);

 protected:
  void Initialize() override;

 private:
  /// Once the questions of the start have been asked: consent, then the permission to notify.
  Task<> PlayAfterPermissions();
  Task<> WaitAndShowLoading();
  void ShowLoading(bool shown);

  Ref<Text> _loadingText;
  Ref<Node> _loadingDots;
  Core::CommonProfile* _commonProfile = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  Core::NotificationService* _notifications = nullptr;
};

}  // namespace Kelvane::Zovavod
