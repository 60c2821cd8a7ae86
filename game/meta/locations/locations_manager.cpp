/*
 * Works out which location the player is on, from the location lists and the saved progress, and
 * loads and unloads the controllers and views that show it. The regular, event and space locations
 * and the two previews each have their own slot. A load empties the slots it replaces, fills its
 * own, waits for the view, then sets up and initialises the controller in that order. The main
 * loads also make their controller the current one, which `HasIntro` asks; previews do not.
 */
#include "game/meta/locations/locations_manager.hpp"

#include "engine/base/log.hpp"
#include "engine/di/container.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/location_view.hpp"
#include "game/meta/locations/meta_location_view_provider.hpp"
#include "game/meta/locations/space_location_controller.hpp"

namespace Kelvane::Zovavod {

// The lookups below that find no setup leave `IsExist` unset and give at most the id.
LocationInfo LocationInfo::Of(const LocationSetup& setup) {
  return {.IsExist = true, .Id = setup.Id, .GroupLabel = setup.GroupLabel, .Reference = setup.LocationTemplate};
}

LocationsManager::LocationsManager(Container& container, MetaProgress& metaProgress,
                                   TimeLimitedEventsProgress& eventsProgress,
                                   LocationsConfigProvider& locationsConfigProvider,
                                   MetaLocationViewProvider& viewProvider, MetaConfig& metaConfig,
                                   SpaceLeagueProgress& spaceLeagueProgress)
    : _container(container),
      _metaProgress(metaProgress),
      _eventsProgress(eventsProgress),
      _locationsConfigProvider(locationsConfigProvider),
      _viewProvider(viewProvider),
      _metaConfig(metaConfig),
      _spaceLeagueProgress(spaceLeagueProgress) {}

// Not a pure query: a player without a current location is put on the first of the list, and that
// is saved. With locations a and b and an empty saved id, a becomes current, in progress, its
// intro not shown.
LocationInfo LocationsManager::GetCurrentLocationInfo() {
  const LocationsSource* source = _locationsConfigProvider.LocationsSource();
  if (!source) return {};
  std::string id = _metaProgress.CurrentLocation.Id;
  if (id.empty() && !source->Locations.empty()) {
    id = source->Locations.front().Id;
    _metaProgress.SetLocationProgress(
        {.ConfigId = source->Id, .Id = id, .State = LocationState::InProgress, .IsIntroShown = false});
    _metaProgress.Save();
  }
  const LocationSetup* setup = source->GetLocationSetup(id);
  if (!setup) {
    // The saved progress stays as it is, for a later list that holds the location again.
    Log::Warning(fmt::format("[Locations] No location \"{}\" to show", id));
    return {.Id = id};
  }
  return LocationInfo::Of(*setup);
}

// The event's id doubles as its location's id. The first call for an event starts and saves its
// progress, even when no setup for it is found afterwards.
LocationInfo LocationsManager::GetEventLocationInfo(const std::string& eventId) {
  EventProgressData& progress = _eventsProgress.GetEventProgress(eventId);
  if (progress.CurrentLocation.Id.empty()) {
    _eventsProgress.SetLocationProgress(eventId, {.Id = eventId, .State = LocationState::InProgress});
    _eventsProgress.Save();
  }
  const LocationsSource* source = _locationsConfigProvider.EventsLocationsSource();
  const LocationSetup* setup = source ? source->GetLocationSetup(eventId) : nullptr;
  return setup ? LocationInfo::Of(*setup) : LocationInfo{.Id = eventId};
}

LocationInfo LocationsManager::GetNextLocationInfo() const {
  const LocationsSource* source = _locationsConfigProvider.LocationsSource();
  const std::string& current = _metaProgress.CurrentLocation.Id;
  if (!source) return {.Id = current};
  const int index = source->GetLocationIndex(current);
  // The size is cast before the subtraction, so an empty list gives -1 rather than a huge unsigned
  // number. Of three locations, index 1 passes and gives the third; index 2 stops here and gives
  // the current id alone.
  if (index >= int(source->Locations.size()) - 1) return {.Id = current};
  return LocationInfo::Of(source->Locations[size_t(index + 1)]);
}

LocationInfo LocationsManager::GetLocationInfoByNumber(int number) const {
  const LocationsSource* source = _locationsConfigProvider.LocationsSource();
  // Numbers count from 1: of three locations, 1 gives the first, while 0 and 4 give an empty info.
  if (!source || number < 1 || number > int(source->Locations.size())) return {};
  return LocationInfo::Of(source->Locations[size_t(number - 1)]);
}

int LocationsManager::GetCurrentLocationNumber() const {
  const LocationsSource* source = _locationsConfigProvider.LocationsSource();
  return source ? source->GetLocationIndex(_metaProgress.CurrentLocation.Id) + 1 : 0;
}

Task<> LocationsManager::LoadCurrentLocation() {
  // Space mode takes precedence over the regular location. `false` keeps the saved progress, which
  // `LoadLocationById` would otherwise start anew.
  if (_spaceLeagueProgress.IsSpaceModeOn.Value())
    co_await LoadSpaceLocation(SpaceLocationState::Opened);
  else
    co_await LoadLocationById(_metaProgress.CurrentLocation.Id, false);
}

Task<> LocationsManager::LoadSpaceLocation(SpaceLocationState state) {
  UnloadSpaceLocation();
  UnloadEventLocation();
  const auto controller = _container.Create<SpaceLocationController>();
  _spaceLocation = controller;
  SpaceLocationView* view = co_await _viewProvider.GetSpaceLocation();
  controller->Setup(state);
  controller->Initialize(view);
  controller->SetVisible(false);
  _currentLocation = controller;
}

Task<> LocationsManager::LoadLocationById(std::string id, bool saveProgress) {
  if (saveProgress) SaveLocationProgress(id);
  UnloadRegularLocation();
  UnloadSpaceLocation();
  UnloadEventLocation();
  const auto controller = _container.Create<RegularLocationController>();
  _regularLocation = controller;
  RegularLocationView* view = co_await _viewProvider.GetLocation(id);
  // The id is set before `Initialize` because the controller is keyed by it; unloading later
  // passes the same id to the view provider.
  controller->Setup(id);
  controller->Initialize(view);
  _currentLocation = controller;
}

Task<> LocationsManager::LoadEventLocation(std::string eventId) {
  UnloadRegularLocation();
  UnloadSpaceLocation();
  UnloadEventLocation();
  const auto controller = _container.Create<EventLocationController>();
  _eventLocation = controller;
  EventLocationView* view = co_await _viewProvider.GetEventLocation(eventId);
  controller->Setup(eventId);
  controller->Initialize(view);
  _currentLocation = controller;
}

// The preview loads beside the main location: it replaces only an older preview, starts hidden and
// leaves `_currentLocation` alone, so `HasIntro` does not answer for it.
Task<> LocationsManager::LoadPreviewLocationById(std::string id) {
  if (const auto old = std::exchange(_previewLocation, nullptr)) {
    old->DeInitialize();
    _viewProvider.UnloadLocation(old->LocationId());
  }
  const auto controller = _container.Create<RegularLocationController>();
  _previewLocation = controller;
  RegularLocationView* view = co_await _viewProvider.GetLocation(id);
  controller->Setup(id);
  controller->Initialize(view);
  controller->SetVisible(false);
}

Task<> LocationsManager::LoadEventPreviewLocation(std::string eventId) {
  if (const auto old = std::exchange(_eventPreviewLocation, nullptr)) {
    old->DeInitialize();
    _viewProvider.UnloadEventLocation(old->EventId());
  }
  const auto controller = _container.Create<EventLocationController>();
  _eventPreviewLocation = controller;
  EventLocationView* view = co_await _viewProvider.GetEventLocation(eventId);
  controller->Setup(eventId);
  controller->Initialize(view);
  controller->SetVisible(false);
}

void LocationsManager::UnloadRegularLocation() {
  // Emptying the slot first makes a repeated unload do nothing. The controller releases the view
  // before the provider is told to unload it.
  if (const auto controller = std::exchange(_regularLocation, nullptr)) {
    controller->DeInitialize();
    _viewProvider.UnloadLocation(controller->LocationId());
  }
}

void LocationsManager::UnloadPreviewLocation() {
  if (const auto controller = std::exchange(_previewLocation, nullptr)) {
    // Hiding comes first because the meta camera lets go of the view's camera there. The cutscene
    // is stopped while the controller still has its view, which `DeInitialize` gives up.
    controller->SetVisible(false);
    controller->StopCutscene();
    controller->DeInitialize();
    _viewProvider.UnloadLocation(controller->LocationId());
  }
}

void LocationsManager::UnloadEventPreviewLocation() {
  if (const auto controller = std::exchange(_eventPreviewLocation, nullptr)) {
    controller->SetVisible(false);
    controller->StopCutscene();
    controller->DeInitialize();
    _viewProvider.UnloadEventLocation(controller->EventId());
  }
}

void LocationsManager::UnloadEventLocation() {
  if (const auto controller = std::exchange(_eventLocation, nullptr)) {
    controller->SetVisible(false);
    controller->DeInitialize();
    _viewProvider.UnloadEventLocation(controller->EventId());
  }
}

void LocationsManager::UnloadSpaceLocation() {
  if (const auto controller = std::exchange(_spaceLocation, nullptr)) {
    controller->SetVisible(false);
    controller->DeInitialize();
    _viewProvider.UnloadSpaceLocation();
  }
}

bool LocationsManager::IsAllLocationsBuilt() const {
  const LocationsSource* source = _locationsConfigProvider.LocationsSource();
  if (!source || source->Locations.empty()) return false;
  // A built last location counts as all being built; the earlier ones are not checked. With a, b
  // and c, a built c gives true and a built b gives false.
  return source->Locations.back().Id == _metaProgress.CurrentLocation.Id &&
         _metaProgress.CurrentLocation.State == LocationState::Built;
}

bool LocationsManager::IsAllEventLocationsBuilt(const std::string& eventId) const {
  const LocationsSource* source = _locationsConfigProvider.EventsLocationsSource();
  // Can hold only for the event at the end of the list. `HasEventProgress` is asked before the
  // progress is fetched, so an event without any simply gives false.
  if (!source || source->Locations.empty() || source->Locations.back().Id != eventId) return false;
  return _eventsProgress.HasEventProgress(eventId) &&
         _eventsProgress.GetEventProgress(eventId).CurrentLocation.State == LocationState::Built;
}

Task<bool> LocationsManager::TryCacheWithPopup(std::vector<std::string> labels, bool isGameStart) {
  return _viewProvider.TryCacheWithPopup(std::move(labels), isGameStart);
}

void LocationsManager::SaveLocationProgress(const std::string& id) {
  // The last bought task and the available ids go with the location being left, so they are
  // cleared along with its progress; one save then writes it all.
  _metaProgress.ClearLastBoughtTask();
  _metaProgress.ClearLastAvailableTaskIds();
  _metaProgress.SetLocationProgress(
      {.ConfigId = _metaConfig.LocationsConfig ? _metaConfig.LocationsConfig->Id : std::string(),
       .Id = id,
       .State = LocationState::InProgress,
       .IsIntroShown = false});
  _metaProgress.Save();
}

// An intro is due only if the location has one, no task is completed and it was not shown yet. One
// completed task rules it out even while `IsIntroShown` is false. The current event, if there is
// one, decides whose progress is read.
bool LocationsManager::HasIntro() const {
  if (!_currentLocation || !_currentLocation->HasIntro()) return false;
  const std::string& event = _eventsProgress.CurrentEvent.Value();
  const LocationProgressModel& location =
      event.empty() ? _metaProgress.CurrentLocation : _eventsProgress.GetEventProgress(event).CurrentLocation;
  return location.CompletedTasks.empty() && !location.IsIntroShown;
}

// Chooses by the current event as `HasIntro` does, so that the flag lands in the progress that is
// read there.
void LocationsManager::SetIntroShown() {
  // Saved at once, so that a quit right after an intro does not play it again.
  if (_eventsProgress.CurrentEvent.Value().empty()) {
    _metaProgress.SetLocationIntroShown();
    _metaProgress.Save();
  } else {
    _eventsProgress.SetLocationIntroShown();
    _eventsProgress.Save();
  }
}

// Goes through all five slots and skips the empty ones, so it does not matter which locations are
// loaded.
void LocationsManager::Dispose() {
  UnloadRegularLocation();
  UnloadEventLocation();
  // The app-wide assets provider holds the space base's template until it is let go of, as the other locations' are.
  if (const auto space = std::exchange(_spaceLocation, nullptr)) {
    space->DeInitialize();
    _viewProvider.UnloadSpaceLocation();
  }
  UnloadPreviewLocation();
  UnloadEventPreviewLocation();
}

}  // namespace Kelvane::Zovavod
