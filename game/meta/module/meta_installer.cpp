/*
 * Sets up the container for the full farm module: tasks, space league, collections, locations,
 * rewards bar, tutorial and navigation. The camera provider, the navigator input and the base
 * camera come from the scene, and all three must be set before InstallBindings dereferences them.
 * The other services are bound by type and reach one another through their constructors, as when
 * the events sender takes the events listener bound just above it.
 */
#include "game/meta/module/meta_installer.hpp"

#include "engine/render/camera.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/meta/areas/areas_events_state_service.hpp"
#include "game/meta/camera/meta_camera_stack.hpp"
#include "game/meta/collections/collections_installer.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/locations/meta_location_view_provider.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"
#include "game/meta/locations/space_location_view.hpp"
#include "game/meta/main_screen/navigator_input.hpp"
#include "game/meta/module/meta_camera_provider.hpp"
#include "game/meta/module/meta_ftue_events_sender.hpp"
#include "game/meta/module/meta_navigation_provider.hpp"
#include "game/meta/module/meta_starter.hpp"
#include "game/meta/module/tutorial_manager.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_meta_manager.hpp"
#include "game/meta/rewards_bar/rewards_progress_bar_timer.hpp"
#include "game/meta/space_league/leaderboard_progress.hpp"
#include "game/meta/space_league/space_league_config_provider.hpp"
#include "game/meta/space_league/space_league_timer.hpp"
#include "game/meta/tasks/currency_count_protection.hpp"
#include "game/meta/tasks/meta_locations_data.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"

namespace Kelvane::Zovavod {
void MetaInstaller::Describe(Type<MetaInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_cameraProvider", &MetaInstaller::_cameraProvider);
  type.Field("_navigatorInput", &MetaInstaller::_navigatorInput);
  type.Field("_baseCamera", &MetaInstaller::_baseCamera);
}

void MetaInstaller::InstallBindings(Container& container) {
  // The stars are mended first, before anything shows them.
  container.Bind<CurrencyCountProtection>().Also<IInitializable>();
  container.Bind<TasksController>();
  container.Bind<SpaceLeagueConfigProvider>().Also<ISpaceLeagueConfigProvider>();
  container.Bind<SpaceLeagueTimer>().Also<ISpaceLeagueTimer, IDisposable>();
  container.Bind<LeaderboardProgress>().Also<ILeaderboardProgress, IInitializable>();
  // The collections bring their own list of bindings, which goes into this same container, so
  // their services and the module's can use each other.
  BindCollectionsOfModule(container);
  container.Bind<MetaLocationsData>();
  container.Bind<AreasEventsStateService>().As<AreasEventsStateService, IInitializable, IDisposable>();
  container.Bind<RewardsProgressBarTimer>().Also<IDisposable>();
  container.Bind<RewardsProgressBarMetaManager>().Also<IInitializable>().NonLazy();
  container.BindInstance(*_cameraProvider).As<ICameraProvider>();
  // One camera fills both places of the stack, since the same camera draws the locations and the
  // canvas.
  container.BindShared(std::make_shared<MetaCameraStack>(*_baseCamera, *_baseCamera));
  container.Bind<SpaceLeagueSourceProvider>();
  container.Bind<MetaLocationViewProvider>();
  container.Bind<LocationsManager>();
  container.Bind<MetaLocationsSwitcher>();
  container.Bind<MetaStarter>().As<Core::IInitializableAsync, Core::IBeginable, IDisposable>().NonLazy();
  container.Bind<MetaEventsListener>().WithBases();
  // Bound only for its initialization: it listens to events and reports them, and no binding here
  // offers it under its own type.
  container.Bind<MetaFtueEventsSender>().As<IInitializable>();
  // The navigation provider takes this controller as a pointer and tests it for null before each
  // use.
  container.Bind<TutorialController>();
  container.Bind<TutorialManager>().WithBases().NonLazy();
  container.BindInstance(*_navigatorInput);
  // One provider serves both page links and, through the second interface, navigation to event
  // locations.
  container.Bind<MetaNavigationProvider>().Also<IEventLocationNavigator>().NonLazy();
}

}  // namespace Kelvane::Zovavod
