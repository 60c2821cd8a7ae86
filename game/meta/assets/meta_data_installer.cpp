/*
 * Binds the farm's asset provider, its background updater and the shown location's state, with the
 * provider also reachable through the `IHeldAssets` interface.
 */
#include "game/meta/assets/meta_data_installer.hpp"

#include "engine/di/container.hpp"
#include "game/data/meta/location_view_state.hpp"
#include "game/meta/assets/assets_provider.hpp"
#include "game/meta/assets/meta_assets_updater.hpp"

namespace Kelvane::Zovavod {

void BindMetaData(Container& container) {
  container.Bind<AssetsProvider>().Also<IHeldAssets>();
  container.Bind<MetaAssetsUpdater>();
  container.Bind<LocationViewStateInfo>();
}

}  // namespace Kelvane::Zovavod
