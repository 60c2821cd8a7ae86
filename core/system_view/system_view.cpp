/*
 * Loads, shows and hides the panels that cover start-up, loading and waiting, each through its own
 * panel holder. StaticLogoHider sets off the first step, the change from static logo to app
 * splash, as its own initialization. After that HideLoading takes down whichever cover is up, the
 * app splash before the loading screen, and then releases unused assets.
 */
#include "core/system_view/system_view.hpp"

#include "core/common/user_info.hpp"
#include "core/config/config_service.hpp"
#include "core/localization/string_table_localizer.hpp"
#include "core/network/network_service.hpp"
#include "core/saves/profile_service.hpp"
#include "core/system_view/loading_panel.hpp"
#include "engine/assets/assets.hpp"

namespace Kelvane::Core {

/// The campaign runner, which the splash waits for; it stands above the system panels.
class TovrikService;

SystemView::SystemView(Named<IPanelOf<Panel>, Ids::StaticSplashId> staticSplash,
                       Named<IPanelOf<Panel>, Ids::AppSplashId> appSplash,
                       Named<IPanelOf<Panel>, Ids::ConsentBackgroundId> consentBackground,
                       Named<IPanelOf<Panel>, Ids::LoadingId> loading, Named<IPanelOf<Panel>, Ids::SpinId> spinner)
    : StaticSplash(staticSplash),
      AppSplash(appSplash),
      ConsentBackground(consentBackground),
      Loading(loading),
      Spinner(spinner) {}

void SystemView::Describe(Type<SystemView>& type) { type.Bases<Service>(); }

Task<> SystemView::ReleaseStaticLogo() {
  const Ref<Panel> splash = co_await AppSplash.LoadPanel();
  splash->InstantShow = true;
  // The app splash is fully up before the logo goes, so that no frame is left uncovered between
  // them.
  co_await splash->ShowAsync();
  if (Panel* logo = StaticSplash.GetPanel()) logo->Hide();
}

Task<> SystemView::ShowLoading(float averageLoadTime) {
  const Ref<Panel> panel = co_await Loading.LoadPanel();
  // A panel of another type is still shown, just without the expected time.
  if (auto* loading = dynamic_cast<LoadingPanel*>(panel.Get())) loading->AverageLoadingTime = averageLoadTime;
  if (InstantLoading) panel->InstantShow = panel->InstantHide = true;
  co_await panel->ShowAsync();
}

Task<> SystemView::HideLoading() {
  // Only one cover goes per call: with both up, the loading screen stays until the next call.
  if (AppSplash.IsShowing()) {
    co_await AppSplash.GetPanel()->HideAsync();
  } else if (Loading.IsShowing()) {
    const Ref<Panel> panel = Loading.GetPanel();
    if (auto* loading = dynamic_cast<LoadingPanel*>(panel.Get())) co_await loading->WaitMinimumDelay();
    // The panel may go away during the wait above, hence the second check of the reference.
    if (panel) co_await panel->HideAsync();
  }
  // Runs even when neither cover was showing.
  Unload();
}

void SystemView::Unload() { Assets::Current().ReleaseUnused(); }

Task<> SystemView::ShowBackground() {
  if (ConsentBackground.IsShowing()) co_return;
  const Ref<Panel> background = co_await ConsentBackground.LoadPanel();
  co_await background->ShowAsync();
}

Task<> SystemView::HideBackground() {
  // Not a coroutine: it passes on the panel's own task, or an empty one when there is nothing to
  // hide.
  return ConsentBackground.IsShowing() ? ConsentBackground.GetPanel()->HideAsync() : Task<>();
}

void StaticLogoHider::Describe(Type<StaticLogoHider>& type) {
  type.Bases<Service>();
  RequireService<UserInfo, TovrikService, SystemView, ConfigService, NetworkService, ProfileService,
                 StringTableLocalizer>(type);
}

}  // namespace Kelvane::Core
