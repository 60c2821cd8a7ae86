#pragma once

#include "game/data/events/event_types.hpp"
#include "game/navigation/navigation_provider.hpp"

namespace Kelvane::Core {
class PanelHelper;
}

namespace Kelvane::Zovavod {

class IMainScreen;
class TutorialController;

/// Carries links out on the farm: to its pages, and to settings and contact-us, once the screen is free of popups,
/// campaigns and moving pages.
class MetaNavigationProvider final : public NavigationProvider {
 public:
  MetaNavigationProvider(IMainScreen& mainScreen, Core::PanelHelper& panels, TutorialController* tutorial);

 private:
  Task<> GoTo(NavigationRequest request) override;
  /// No popup shown, no campaign running, and the current page taking input.
  Task<> WaitForScreen();
  Task<> OpenSettingsPage(bool showEmailClient);
  /// The tab of the areas page, shown where the page stands or set for its next show.
  Task<> ShowAreasTab(AreasTabType tab, bool scrollToTop);

  IMainScreen& _mainScreen;
  Core::PanelHelper& _panels;
  TutorialController* _tutorial;
};

}  // namespace Kelvane::Zovavod
