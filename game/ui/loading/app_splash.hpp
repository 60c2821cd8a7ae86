#pragma once

#include "core/panels/panel.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class CommonProfile;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// Covers the app until its first module has loaded. Once consent is given it says so, and then shows a tip.
class AppSplash final : public Core::Panel {
 public:
  static void Describe(Type<AppSplash>& type);
  void Construct(Core::CommonProfile& commonProfile, Core::ILocalizer& localizer,
                 Core::IPlatformNavigationStack& navigationStack);

 protected:
  void Initialize() override;

 private:
  Task<> PlayAmbient();
  Task<> WaitAndShowLoading();
  void ShowLoading(bool shown);

  Ref<Text> _loadingText;
  Ref<Node> _loadingDots;
  Core::CommonProfile* _commonProfile = nullptr;
  Core::ILocalizer* _localizer = nullptr;
};

}  // namespace Kelvane::Zovavod
