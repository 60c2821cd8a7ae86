#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane {
class Container;
}

namespace Kelvane::Zovavod {

class AssetsProvider;
class EventLocationView;
class LocationsConfigProvider;
class RegularLocationView;
class SpaceLeagueSourceProvider;
class SpaceLocationView;

/// Turns a location id into a live view: its template, loaded through the asset provider, placed at the top of the
/// farm's scene.
class MetaLocationViewProvider final : public Object {
 public:
  MetaLocationViewProvider(LocationsConfigProvider& locationsConfigProvider, AssetsProvider& assetsProvider,
                           SpaceLeagueSourceProvider& spaceLeagueSource, Container& container)
      : _locationsConfigProvider(locationsConfigProvider),
        _assetsProvider(assetsProvider),
        _spaceLeagueSource(spaceLeagueSource),
        _container(container) {}

  /// Null when no source holds the id, or its template does not load or build as a location, which is logged.
  Task<RegularLocationView*> GetLocation(std::string locationId);
  Task<EventLocationView*> GetEventLocation(std::string eventId);
  /// Null when the space league's source names no template; the template is held until `UnloadSpaceLocation`.
  Task<SpaceLocationView*> GetSpaceLocation();
  /// Releases one hold of the template.
  void UnloadLocation(const std::string& locationId);
  void UnloadEventLocation(const std::string& eventId);
  void UnloadSpaceLocation();

  Task<bool> TryCacheWithPopup(std::vector<std::string> keys, bool isGameStart);
  Task<bool> IsCached(std::string key);

 private:
  template <class View>
  Task<View*> Get(Utilities::AssetReference reference);

  LocationsConfigProvider& _locationsConfigProvider;
  AssetsProvider& _assetsProvider;
  SpaceLeagueSourceProvider& _spaceLeagueSource;
  Container& _container;
  std::optional<Utilities::AssetReference> _spaceTemplate;
};

}  // namespace Kelvane::Zovavod
