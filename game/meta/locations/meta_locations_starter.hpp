#pragma once

#include "core/modules/module_token.hpp"

namespace Kelvane::Zovavod {

class LocationsManager;
class MetaLocationsSwitcher;

/// Places the player's current location in the farm when the farm starts, and shows its buildings.
class MetaLocationsStarter final : public Object, public Core::IInitializableAsync {
 public:
  MetaLocationsStarter(MetaLocationsSwitcher& switcher, LocationsManager& locations)
      : _switcher(switcher), _locations(locations) {}

  Task<> InitializeAsync() override;

 private:
  MetaLocationsSwitcher& _switcher;
  LocationsManager& _locations;
};

}  // namespace Kelvane::Zovavod
