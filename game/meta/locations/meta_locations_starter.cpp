/*
 * Waits until the switch to the current location has ended before showing its idles, and shows
 * none when no location is current.
 */
#include "game/meta/locations/meta_locations_starter.hpp"

#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"

namespace Kelvane::Zovavod {

Task<> MetaLocationsStarter::InitializeAsync() {
  co_await _switcher.GoToCurrentLocation();
  if (IMetaLocationController* current = _locations.CurrentLocation()) current->ShowIdles();
}

}  // namespace Kelvane::Zovavod
