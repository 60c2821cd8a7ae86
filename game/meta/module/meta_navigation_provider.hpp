#pragma once

#include "game/navigation/navigation_provider.hpp"

namespace Kelvane::Core {
class PanelHelper;
}

namespace Kelvane::Zovavod {

class IMainScreen;

/// Carries links out on the farm: to its pages, and to settings and contact-us, once the screen is free of popups,
/// campaigns and moving pages.
class MetaNavigationProvider final : public NavigationProvider {
 public:
  MetaNavigationProvider(IMainScreen& mainScreen, Core::PanelHelper& panels);

 private:
  Task<> GoTo(NavigationRequest request) override;
  /// No popup shown, no campaign running, and the current page taking input.
  Task<> WaitForScreen();
  Task<> OpenSettingsPage(bool showEmailClient);

  IMainScreen& _mainScreen;
  Core::PanelHelper& _panels;
};

}  // namespace Kelvane::Zovavod
