/*
 * Fills the app's container with the debug tools at boot and arranges the same for modules loaded
 * later. InstallDebugTools binds the pages, config drawers and services, while LevelToolsInstaller
 * listens for loaded modules and has InstallLevelTools add tools to a module's own container.
 * Pages are bound as IDebugEntry, which is how the menu finds them. SceneReloader saves, unloads
 * the scenes and passes InstallDebugTools to the next boot, so the tools are there again after a
 * restart.
 */
#include "tools/debug/debug_installer.hpp"

#include "core/app/bindings.hpp"
#include "core/app/bootstrapper.hpp"
#include "core/common/user_info.hpp"
#include "core/config/config_service.hpp"
#include "core/haptics/vibration_service.hpp"
#include "core/localization/localizer.hpp"
#include "core/localization/string_tables.hpp"
#include "core/modules/module_history.hpp"
#include "core/network/network_service.hpp"
#include "core/network/network_time_service.hpp"
#include "core/panels/panel_helper.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "engine/scene/world.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/scene/spawner.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "game/starter/boot.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tools/debug/configs/analytics_config_drawer.hpp"
#include "tools/debug/configs/attribution_config_drawer.hpp"
#include "tools/debug/configs/audio_config_drawer.hpp"
#include "tools/debug/configs/balance_config_drawer.hpp"
#include "tools/debug/configs/collections_config_drawer.hpp"
#include "tools/debug/configs/common_config_drawer.hpp"
#include "tools/debug/configs/configs_entry.hpp"
#include "tools/debug/configs/locations_rewards_config_drawer.hpp"
#include "tools/debug/configs/meta_config_drawer.hpp"
#include "tools/debug/configs/rewards_progress_bar_config_drawer.hpp"
#include "tools/debug/configs/space_league_config_drawer.hpp"
#include "tools/debug/configs/time_limited_events_config_drawer.hpp"
#include "tools/debug/configs/zovavod_pass_config_drawer.hpp"
#include "tools/debug/core_game/debug_hotkey.hpp"
#include "tools/debug/core_game/debug_profile.hpp"
#include "tools/debug/core_game/debug_swiper.hpp"
#include "tools/debug/core_game/zovavod_session_entry.hpp"
#include "tools/debug/debug_console.hpp"
#include "tools/debug/debug_menu.hpp"
#include "tools/debug/debug_menu_opener.hpp"
#include "tools/debug/gui/immediate_gui.hpp"
#include "tools/debug/meta/chests_entry.hpp"
#include "tools/debug/meta/collections_entry.hpp"
#include "tools/debug/meta/locations_entry.hpp"
#include "tools/debug/meta/locations_preview.hpp"
#include "tools/debug/meta/meta_menu.hpp"
#include "tools/debug/meta/rewards_bar_entry.hpp"
#include "tools/debug/meta/ui_meta_debug_tweaks.hpp"
#include "tools/debug/pages/ads_entry.hpp"
#include "tools/debug/pages/attribution_entry.hpp"
#include "tools/debug/pages/build_info_drawer.hpp"
#include "tools/debug/pages/daily_entry.hpp"
#include "tools/debug/pages/diagnostic_entry.hpp"
#include "tools/debug/pages/localization_entry.hpp"
#include "tools/debug/pages/notifications_entry.hpp"
#include "tools/debug/pages/panels_entry.hpp"
#include "tools/debug/pages/profile_entry.hpp"
#include "tools/debug/pages/profile_moq_debug_entry.hpp"
#include "tools/debug/pages/scene_entry.hpp"
#include "tools/debug/pages/tovrik_entry.hpp"
#include "tools/debug/pages/vibrations_entry.hpp"
#include "tools/debug/stats_overlay.hpp"
#include "tools/debug/test_components.hpp"
#include "tools/debug/tovrik/debug_tovrik_analytics_service.hpp"
#include "tools/debug/tovrik/tovrik_default_moq.hpp"

namespace Kelvane::Tools {
namespace {

/// Starts over inside the same process: unloads every scene and boots again.
class SceneReloader final : public IAppReloader {
 public:
  explicit SceneReloader(Core::ProfileService& profiles) : _profiles(profiles) {}

  void ReloadApp() override {
    _profiles.SaveAll(true);
    // Entered only while the task is started, so that Reload belongs to the root scope and not to
    // the app that it takes down.
    const Scope::Entry outlivesTheApp(Scope::Root());
    Reload().Forget();
  }

 private:
  // Static, so that the coroutine holds no pointer to the reloader or its profiles while the app
  // they belong to is being unloaded.
  static Task<> Reload() {
    co_await World::Current().UnloadAllScenes();
    // The SDK's host object went with the scenes; the new boot starts the SDK afresh.
    Tovrik::TovrikManager::Shutdown();
    Zovavod::Boot(InstallDebugTools);
  }

  Core::ProfileService& _profiles;
};

// Decides by the services in the module's container, not by a module name. The checks are
// independent: a module with both LocationsManager and TasksController gets both groups, and one
// with none of the three services gets nothing.
void InstallLevelTools(Container* module) {
  if (module->Has<Zovavod::LocationsManager>()) {
    module->BindShared(module->Create<LocationsEntry>()).As<IDebugEntry>();
    const auto menu = module->Create<MetaMenu>();
    // Initialized by hand before it is bound, so whoever resolves the entry gets it already
    // initialized.
    menu->Initialize();
    module->BindShared(menu).As<IDebugEntry>();
    module->BindShared(module->Create<UIMetaDebugTweaks>());
    module->Bind<RewardsBarEntry>().As<IDebugEntry>();
  }
  if (module->Has<Zovavod::TasksController>()) {
    module->Bind<ChestsEntry>().As<IDebugEntry>();
    module->Bind<CollectionsEntry>().As<IDebugEntry>();
    module->Bind<DailyEntry>().As<IDebugEntry>();
  }
  // The last group sits behind an early return, so tools for other kinds of module belong above
  // this line.
  if (!module->Has<Zovavod::ILevelState>()) return;
  module->Bind<DebugSwiper>();
  module->BindShared(module->Create<DebugHotkey>());
  module->BindShared(module->Create<ZovavodSessionEntry>()).As<IDebugEntry>();
}

/// Gives every level that loads its cheats and hotkeys, and the farm its chests and daily features.
class LevelToolsInstaller {
 public:
  explicit LevelToolsInstaller(Core::IModuleHistory& modules)
      : _loads(modules.OnModuleLoaded().Subscribe(InstallLevelTools)) {}

 private:
  Disposable _loads;
};

template <class... Page>
void BindPages(Container& app) {
  (app.Bind<Page>().template As<IDebugEntry>(), ...);
}

}  // namespace

void InstallDebugTools(Container& app) {
  World::Current()
      .Registry()
      .Add<UfoTest, TweenAwaitTest, LightCookiesTest, BoundsChangerDebug, LocationsPreview, UILocationsPreview,
           MetaLocationPreview>();
  // The bootstrapper must sit on the root node of the active scene, so this has to run while the
  // boot scene is the active one.
  Node& boot = World::Current().ActiveScene().Root();
  auto& bootstrapper = boot.RequireComponent<Core::Bootstrapper>();
#if ZOVAVOD_DEVELOPMENT
  ListDebugBindableTypes(bootstrapper.TypesToBind());
#endif
  const Ref<Node> versionPanel = bootstrapper.VersionPanel();
  // The gui is a component in the boot scene, so the container is handed the existing object
  // instead of building one. The console and the menu take it by reference.
  app.BindInstance(boot.CreateChild("DebugGui").AddComponent<ImmediateGui>());
  app.Bind<StatsOverlay>().NonLazy();
  // Built without waiting for a first use, because the console hooks the log in its constructor
  // and cannot show what was logged before that.
  app.Bind<DebugConsole>().NonLazy();
  // Where the host reports the editor, the SDK emulates itself and answers from these canned campaigns.
  app.Bind<TovrikDefaultMoq>().As<Tovrik::TovrikEditorMoq>();
  app.Bind<SceneReloader>().As<IAppReloader>();
  app.Bind<DebugMenu>().Also<IInitializable>();
  Core::BindService<DebugTovrikAnalyticsService>(app);
  app.Bind<DebugMenuOpener>(versionPanel).As<ITickable>();
  app.Bind<DiagnosticEntry>(versionPanel).As<IDebugEntry>();
  // The order of this list does not lay out the menu, which sorts by SortingWeight; it could
  // matter only between equal weights.
  BindPages<AdsEntry, LocalizationEntry, BuildInfoDrawer, ConfigsEntry, PanelsEntry, AttributionEntry, VibrationsEntry,
            ProfileEntry, ProfileMoqDebugEntry, TovrikEntry, NotificationsEntry, SceneEntry>(app);
  // Bound as IConfigSectionDrawer and not as IDebugEntry, so the menu does not list these as pages
  // of their own.
  app.Bind<CommonConfigDrawer>().As<IConfigSectionDrawer>();
  app.Bind<AnalyticsConfigDrawer>().As<IConfigSectionDrawer>();
  app.Bind<AudioConfigDrawer>().As<IConfigSectionDrawer>();
  app.Bind<CollectionsConfigDrawer>().As<IConfigSectionDrawer>();
  app.Bind<MetaConfigDrawer>().As<IConfigSectionDrawer>();
  // A static member outside the container: it keeps its value when the app goes and is assigned
  // again at each boot.
  Collections::BaseGeneratorConfig::Drawer = &MetaConfigDrawer::DrawAnyConfig;
  app.Bind<BalanceConfigDrawer>().As<IConfigSectionDrawer>();
  app.Bind<AttributionConfigDrawer>().As<IConfigSectionDrawer>();
  app.Bind<LocationsRewardsConfigDrawer>().As<IConfigSectionDrawer>();
  app.Bind<TimeLimitedEventsConfigDrawer>().As<IConfigSectionDrawer>();
  app.Bind<SpaceLeagueConfigDrawer>().As<IConfigSectionDrawer>();
  app.Bind<ZovavodPassConfigDrawer>().As<IConfigSectionDrawer>();
  app.Bind<BattlePassConfigDrawer>().As<IConfigSectionDrawer>();
  app.Bind<RewardsProgressBarConfigDrawer>().As<IConfigSectionDrawer>();

  Core::BindProfileSection<DebugProfile>(app);
  // The constructor makes the subscription and nothing here asks for the object, so without
  // NonLazy modules could load before anyone listens.
  app.Bind<LevelToolsInstaller>().NonLazy();
}

}  // namespace Kelvane::Tools
