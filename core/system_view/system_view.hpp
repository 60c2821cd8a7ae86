#pragma once

#include "core/common/binding_ids.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

/// Holds the panels that cover start-up, loading and waiting. Other services reach them only through it.
class SystemView final : public Service {
 public:
  SystemView(Named<IPanelOf<Panel>, Ids::StaticSplashId> staticSplash,
             Named<IPanelOf<Panel>, Ids::AppSplashId> appSplash,
             Named<IPanelOf<Panel>, Ids::ConsentBackgroundId> consentBackground,
             Named<IPanelOf<Panel>, Ids::LoadingId> loading, Named<IPanelOf<Panel>, Ids::SpinId> spinner);
  static void Describe(Type<SystemView>& type);

  /// Replaces the static splash by the app's.
  Task<> ReleaseStaticLogo();
  /// Takes the expected loading time in seconds, 0 when it is not known.
  Task<> ShowLoading(float averageLoadTime);
  /// Hides the app's splash if that is up, and otherwise the loading screen.
  Task<> HideLoading();
  /// Drops the assets that nothing holds.
  void Unload();
  Task<> ShowBackground();
  Task<> HideBackground();

  IPanelOf<Panel>& StaticSplash;
  IPanelOf<Panel>& AppSplash;
  IPanelOf<Panel>& ConsentBackground;
  IPanelOf<Panel>& Loading;
  IPanelOf<Panel>& Spinner;
  /// Once set, as a run of level pictures sets it, the loading screen shows and hides at once.
  bool InstantLoading = false;
};

/// Swaps the splashes once the early services are ready.
class StaticLogoHider final : public Service {
 public:
  explicit StaticLogoHider(SystemView& systemView) : _systemView(systemView) {}
  static void Describe(Type<StaticLogoHider>& type);

 private:
  Task<> InitializeAsync() override { return _systemView.ReleaseStaticLogo(); }

  SystemView& _systemView;
};

}  // namespace Kelvane::Core
