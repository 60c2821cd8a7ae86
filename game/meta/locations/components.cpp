/*
 * Adds the location views, both kinds of building, the space location's haptics and the parts of
 * the area download popups to the component registry, so that templates can refer to them.
 */
#include "game/meta/locations/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/meta/assets/download_popups.hpp"
#include "game/meta/locations/buildings.hpp"
#include "game/meta/locations/location_view.hpp"
#include "game/meta/locations/space_location_view.hpp"

namespace Kelvane::Zovavod {

void RegisterLocationComponents(ComponentRegistry& registry) {
  registry.Add<RegularLocationView, EventLocationView, TimelineBuilding, AnimatorBuilding>();
  registry.Add<SpaceLocationView, SpaceLocationHapticProvider>();
  registry.Add<AreaLoader, AreaLoaderProgress, NoConnectionPopup, NoConnectionRetryButton, NoConnectionCloseButton>();
}

}  // namespace Kelvane::Zovavod
