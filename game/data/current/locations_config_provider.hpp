#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.hpp"
#include "game/data/meta/locations_source.hpp"

namespace Kelvane::Zovavod {

class MetaConfig;
class MetaLocationsCache;
class MetaProgress;
class SpaceLeagueProgress;
class TimeLimitedEventsProgress;
struct CachedLocationsSource;
struct RemoteLocationsConfig;

/// The locations that the game plays: the authored sets in the order and at the prices that the remote value
/// "first_areas" gives, with the tasks and prices of the current location as they were when it was started.
class LocationsConfigProvider {
 public:
  static constexpr std::string_view DefaultConfigName = "default";

  using Sources = std::vector<std::shared_ptr<const Zovavod::LocationsSource>>;

  LocationsConfigProvider(MetaProgress& progress, TimeLimitedEventsProgress& events, SpaceLeagueProgress& spaceLeague,
                          MetaLocationsCache& cache, MetaConfig& config)
      : _progress(progress), _events(events), _spaceLeague(spaceLeague), _cache(cache), _config(config) {}

  /// Loads the shipped documents and builds the lists, once a run. A document that is missing or refused is logged
  /// and costs only itself: the regular list falls back to the default source, the event list is left empty.
  Task<> InitializeAsync();

  /// Absent until it has been initialised.
  const Zovavod::LocationsSource* LocationsSource() const { return _locations ? &*_locations : nullptr; }
  const Zovavod::LocationsSource* EventsLocationsSource() const {
    return _eventLocations ? &*_eventLocations : nullptr;
  }
  const LocationPopupSetupsSource* LocationsPopupSource() const { return _popups.get(); }
  const LocationPopupSetupsSource* EventsLocationsPopupSource() const { return _eventPopups.get(); }
  /// The list has grown while the player was in the space league.
  bool IsNewLocationsExists() const { return _isNewLocationsExists; }

  void UpdateNewLocationsState();
  /// The current location's tasks that are not bought, in their order; none before a location has been started.
  std::optional<std::vector<TaskSetup>> GetMetaAllNonCompletedTasks() const;
  bool IsEventLocationOpened(const std::string& eventId) const;

  /// The effective list. A saved id that no source holds costs only that location: the source of "first_areas"
  /// falls back to "default", a location is looked for in every source, and the cache keeps what it cannot place.
  static Zovavod::LocationsSource BuildLocations(const Sources& sources, CachedLocationsSource& cache,
                                                 const MetaProgress& progress, const RemoteLocationsConfig* remote);
  static Zovavod::LocationsSource BuildEventLocations(const Zovavod::LocationsSource& source,
                                                      CachedLocationsSource& cache,
                                                      const std::function<bool(const std::string&)>& isOpened);

 private:
  MetaProgress& _progress;
  TimeLimitedEventsProgress& _events;
  SpaceLeagueProgress& _spaceLeague;
  MetaLocationsCache& _cache;
  MetaConfig& _config;

  std::optional<Zovavod::LocationsSource> _locations;
  std::optional<Zovavod::LocationsSource> _eventLocations;
  std::shared_ptr<const LocationPopupSetupsSource> _popups;
  std::shared_ptr<const LocationPopupSetupsSource> _eventPopups;
  bool _isNewLocationsExists = false;
};

}  // namespace Kelvane::Zovavod
