#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane {
class Container;
}

namespace Kelvane::Zovavod {

class EventLocationController;
class IMetaLocationController;
class LocationsConfigProvider;
class MetaConfig;
class MetaLocationViewProvider;
class MetaProgress;
class RegularLocationController;
class SpaceLocationController;
class SpaceLeagueProgress;
class TimeLimitedEventsProgress;
struct LocationSetup;
enum class SpaceLocationState : int32_t;

/// Names a location for loading: whether there is one, its id, the label of its downloadable content and its template.
struct LocationInfo {
  static LocationInfo Of(const LocationSetup& setup);

  bool IsExist = false;
  std::string Id;
  std::string GroupLabel;
  Utilities::AssetReference Reference;
};

/// Keeps the farm's loaded locations in their slots, makes their controllers, answers which location is where in the
/// list, and starts a location's progress.
class LocationsManager final : public Object {
 public:
  LocationsManager(Container& container, MetaProgress& metaProgress, TimeLimitedEventsProgress& eventsProgress,
                   LocationsConfigProvider& locationsConfigProvider, MetaLocationViewProvider& viewProvider,
                   MetaConfig& metaConfig, SpaceLeagueProgress& spaceLeagueProgress);
  ~LocationsManager() override { Dispose(); }

  /// The location that the home page shows; null before the first load. Unloading leaves it; the next load replaces it.
  IMetaLocationController* CurrentLocation() const { return _currentLocation.get(); }
  RegularLocationController* RegularLocation() const { return _regularLocation.get(); }
  EventLocationController* EventLocation() const { return _eventLocation.get(); }
  SpaceLocationController* SpaceLocation() const { return _spaceLocation.get(); }
  RegularLocationController* PreviewLocation() const { return _previewLocation.get(); }
  EventLocationController* EventPreviewLocation() const { return _eventPreviewLocation.get(); }

  /// Starts the first location of the list when none is current. Does not exist when no source holds the current id.
  LocationInfo GetCurrentLocationInfo();
  LocationInfo GetEventLocationInfo(const std::string& eventId);
  /// After the current one; the first when the current is not in the list. Does not exist after the last.
  LocationInfo GetNextLocationInfo() const;
  /// From 1.
  LocationInfo GetLocationInfoByNumber(int number) const;
  /// From 1; 0 when the current location is not in the list.
  int GetCurrentLocationNumber() const;

  /// The space location with its doors open while space mode is on, else the regular current one.
  Task<> LoadCurrentLocation();
  /// Loaded hidden, the doors in that state, beside a regular location that stays; the caller shows it.
  Task<> LoadSpaceLocation(SpaceLocationState state);
  Task<> LoadLocationById(std::string id, bool saveProgress);
  Task<> LoadEventLocation(std::string eventId);
  Task<> LoadPreviewLocationById(std::string id);
  Task<> LoadEventPreviewLocation(std::string eventId);
  void UnloadRegularLocation();
  void UnloadPreviewLocation();
  void UnloadEventPreviewLocation();
  void UnloadEventLocation();
  void UnloadSpaceLocation();

  bool IsAllLocationsBuilt() const;
  /// That event's own location, last of the event list and built.
  bool IsAllEventLocationsBuilt(const std::string& eventId) const;
  Task<bool> TryCacheWithPopup(std::vector<std::string> labels, bool isGameStart);
  /// Starts the location afresh with the remote configuration's id.
  void SaveLocationProgress(const std::string& id);

  bool HasIntro() const;
  void SetIntroShown();

  /// Unloads every location, the previews included.
  void Dispose();

 private:
  Container& _container;
  MetaProgress& _metaProgress;
  TimeLimitedEventsProgress& _eventsProgress;
  LocationsConfigProvider& _locationsConfigProvider;
  MetaLocationViewProvider& _viewProvider;
  MetaConfig& _metaConfig;
  SpaceLeagueProgress& _spaceLeagueProgress;

  std::shared_ptr<IMetaLocationController> _currentLocation;
  std::shared_ptr<RegularLocationController> _regularLocation;
  std::shared_ptr<EventLocationController> _eventLocation;
  std::shared_ptr<SpaceLocationController> _spaceLocation;
  std::shared_ptr<RegularLocationController> _previewLocation;
  std::shared_ptr<EventLocationController> _eventPreviewLocation;
};

}  // namespace Kelvane::Zovavod
