/*
 * Finds a location's template reference, instantiates the template under the active scene's root
 * and hands out the view component on that root. The regular, event and space getters differ in
 * where the reference comes from and share `Get` for the rest. A view that is handed out leaves
 * its template held, so it needs one matching unload later. The regular and event unloads look the
 * id up again, while the space one uses the reference that `GetSpaceLocation` stored.
 */
#include "game/meta/locations/meta_location_view_provider.hpp"

#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/meta/assets/assets_provider.hpp"
#include "game/meta/locations/location_view.hpp"
#include "game/meta/locations/space_location_view.hpp"

namespace Kelvane::Zovavod {

template <class View>
Task<View*> MetaLocationViewProvider::Get(Utilities::AssetReference reference) {
  const std::shared_ptr<const Template> loaded = co_await _assetsProvider.TryLoad<Template>(reference);
  if (!loaded) {
    Log::Error(fmt::format("{}: the location's document does not load", reference.Address));
    co_return nullptr;
  }
  // A document that reads but does not build costs only its own location, as one that does not load does.
  Node* root = nullptr;
  try {
    root = &Instantiate(*loaded, World::Current().ActiveScene().Root(), {.InjectFrom = &_container});
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
  // `root` is still null when the build threw, so the component is looked up only on a finished
  // tree.
  View* view = root ? root->GetComponent<View>() : nullptr;
  if (root && !view) {
    Log::Error(fmt::format("{}: the root of a location has no {}", reference.Address, TypeOf<View>().Name()));
    root->Destroy();
  }
  // Reached without a view both after a failed build and after a missing component. The hold taken
  // by the load is returned here because the caller gets nothing to unload later.
  if (!view) _assetsProvider.TryUnload(reference);
  co_return view;
}

// The reference is copied into `Get` as the call is made, so `setup` is not used again once
// loading has begun.
Task<RegularLocationView*> MetaLocationViewProvider::GetLocation(std::string locationId) {
  const LocationsSource* source = _locationsConfigProvider.LocationsSource();
  const LocationSetup* setup = source ? source->GetLocationSetup(locationId) : nullptr;
  if (!setup) co_return nullptr;
  co_return co_await Get<RegularLocationView>(setup->LocationTemplate);
}

Task<EventLocationView*> MetaLocationViewProvider::GetEventLocation(std::string eventId) {
  const LocationsSource* source = _locationsConfigProvider.EventsLocationsSource();
  const LocationSetup* setup = source ? source->GetLocationSetup(eventId) : nullptr;
  if (!setup) co_return nullptr;
  co_return co_await Get<EventLocationView>(setup->LocationTemplate);
}

Task<SpaceLocationView*> MetaLocationViewProvider::GetSpaceLocation() {
  const Utilities::AssetReference reference = _spaceLeagueSource.Source().LocationTemplate;
  // Stored before the load, so the unload targets this same template even if the source names
  // another by then. An empty reference is stored too, and `UnloadSpaceLocation` filters it out.
  _spaceTemplate = reference;
  if (reference.IsEmpty()) co_return nullptr;
  SpaceLocationView* view = co_await Get<SpaceLocationView>(reference);
  // A template that did not build is no longer held.
  if (!view) _spaceTemplate.reset();
  co_return view;
}

void MetaLocationViewProvider::UnloadSpaceLocation() {
  // Taking the reference out makes a second call do nothing, so one hold is not released twice.
  if (const auto reference = std::exchange(_spaceTemplate, std::nullopt); reference && !reference->IsEmpty())
    _assetsProvider.TryUnload(*reference);
}

void MetaLocationViewProvider::UnloadLocation(const std::string& locationId) {
  const LocationsSource* source = _locationsConfigProvider.LocationsSource();
  if (const LocationSetup* setup = source ? source->GetLocationSetup(locationId) : nullptr)
    _assetsProvider.TryUnload(setup->LocationTemplate);
}

void MetaLocationViewProvider::UnloadEventLocation(const std::string& eventId) {
  const LocationsSource* source = _locationsConfigProvider.EventsLocationsSource();
  if (const LocationSetup* setup = source ? source->GetLocationSetup(eventId) : nullptr)
    _assetsProvider.TryUnload(setup->LocationTemplate);
}

Task<bool> MetaLocationViewProvider::TryCacheWithPopup(std::vector<std::string> keys, bool isGameStart) {
  return _assetsProvider.TryDownloadWithPopup(std::move(keys), isGameStart);
}

Task<bool> MetaLocationViewProvider::IsCached(std::string key) { return _assetsProvider.IsCached(std::move(key)); }

}  // namespace Kelvane::Zovavod
