/*
 * Sets up the container for a farm with a single home page. Task and location services are bound
 * next to two objects taken from the scene, the home screen and the camera, which must both be set
 * before InstallBindings dereferences them. Navigation requests are answered by a provider that
 * does nothing.
 */
#include "game/meta/meta_installer.hpp"

#include "engine/render/camera.hpp"
#include "game/meta/camera/meta_camera_stack.hpp"
#include "game/meta/home/home_screen.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/locations/meta_location_view_provider.hpp"
#include "game/meta/locations/meta_locations_starter.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"
#include "game/meta/tasks/currency_count_protection.hpp"
#include "game/meta/tasks/meta_locations_data.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "game/navigation/navigation_provider.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The farm has one page, so every link to a page leads to where the player already is.
class HomeNavigationProvider final : public NavigationProvider {
  // Ignores the request and hands back an empty task, so no page changes and nothing is waited
  // for.
  Task<> GoTo(NavigationRequest) override { return {}; }
};

}  // namespace

void MetaInstaller::Describe(Type<MetaInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_homeScreen", &MetaInstaller::_homeScreen);
  type.Field("_camera", &MetaInstaller::_camera);
}

void MetaInstaller::InstallBindings(Container& container) {
  // The stars are mended first, before anything shows them.
  container.Bind<CurrencyCountProtection>().Also<IInitializable>();
  container.Bind<TasksController>();
  container.Bind<MetaLocationsData>();
  // The stack takes two cameras, and here one camera fills both places.
  container.BindShared(std::make_shared<MetaCameraStack>(*_camera, *_camera));
  container.Bind<MetaLocationViewProvider>();
  container.Bind<LocationsManager>();
  container.Bind<MetaLocationsSwitcher>();
  container.Bind<MetaLocationsStarter>().As<Core::IInitializableAsync>();
  // The home screen is bound for both an asynchronous initialization and a begin step, while the
  // starter above has only the first.
  container.BindInstance(*_homeScreen).Also<Core::IInitializableAsync, Core::IBeginable>();
  container.Bind<HomeNavigationProvider>().NonLazy();
}

}  // namespace Kelvane::Zovavod
