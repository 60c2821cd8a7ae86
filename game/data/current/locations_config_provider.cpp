/*
 * Builds the lists of locations that the game plays from the source documents, the saved progress,
 * the remote order and prices, and a cache of tasks kept in the save. The main list holds the
 * finished locations, then the current one, then the rest of the chosen source. A location in play
 * keeps the tasks and prices of the cache, so a new document or remote price does not change it
 * midway, while one not yet begun is made afresh. Each build also replaces the cache, which the
 * next build reads. InitializeAsync must run before the lists are asked for.
 */
#include "game/data/current/locations_config_provider.hpp"

#include <algorithm>
#include <set>

#include "engine/base/format.hpp"
#include "engine/base/log.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_locations_cache.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {
namespace {

using Sources = LocationsConfigProvider::Sources;

// The result points into `sources`, which keeps ownership; null when no source has the id.
const LocationsSource* SourceById(const Sources& sources, std::string_view id) {
  for (const auto& source : sources) {
    if (source->Id == id) return source.get();
  }
  return nullptr;
}

/// The source that "first_areas" names, else "default", else the first.
const LocationsSource* ChooseSource(const Sources& sources, const RemoteLocationsConfig* remote) {
  if (remote) {
    if (const LocationsSource* named = SourceById(sources, remote->Id)) return named;
    Log::Warning(fmt::format("[Locations] No source \"{}\"; playing \"{}\"", remote->Id,
                             LocationsConfigProvider::DefaultConfigName));
  }
  if (const LocationsSource* fallback = SourceById(sources, LocationsConfigProvider::DefaultConfigName))
    return fallback;
  // Null only when no source was loaded, so callers have to check for it.
  return sources.empty() ? nullptr : sources.front().get();
}

/// The location in the preferred source, else in the first source that has it.
const LocationSetup* FindLocation(const Sources& sources, const LocationsSource* preferred, const std::string& id) {
  if (preferred) {
    if (const LocationSetup* location = preferred->GetLocationSetup(id)) return location;
  }
  for (const auto& source : sources) {
    if (const LocationSetup* location = source->GetLocationSetup(id)) return location;
  }
  return nullptr;
}

/// Each task once: the cache is read from a save. Its prices are never below 0.
std::vector<CachedTaskSetup> SoundTasks(const std::vector<CachedTaskSetup>& tasks) {
  std::vector<CachedTaskSetup> sound;
  std::set<std::string> seen;
  for (const CachedTaskSetup& task : tasks) {
    // The first entry of an id wins: of tasks a, b, a, the first a and b are kept.
    if (task.Id.empty() || !seen.insert(task.Id).second) continue;
    sound.push_back(task);
  }
  return sound;
}

bool IsValidFor(const std::vector<CachedTaskSetup>& cached, const LocationSetup& location) {
  // Compares ids only; prices and blocking tasks may differ. Cached a, b does not fit a location
  // with a, b, c because of the count, and a, x does not fit a, b because of x. The cached ids
  // must be distinct, which SoundTasks sees to, or a repeated id could make up the count.
  return cached.size() == location.Tasks.size() && std::ranges::all_of(cached, [&](const CachedTaskSetup& task) {
           return location.GetTaskSetupById(task.Id) != nullptr;
         });
}

/// Whether `from` waits, through the blocking tasks, for `to`.
bool Waits(const LocationSetup& location, const std::string& from, const std::string& to) {
  // Every id is queued once at most, so the search ends even if the waits form a ring.
  std::set<std::string> seen{from};
  std::vector<std::string> pending{from};
  while (!pending.empty()) {
    const TaskSetup* task = location.GetTaskSetupById(pending.back());
    pending.pop_back();
    if (!task) continue;
    for (const std::string& blocking : task->BlockingTasks) {
      if (blocking == to) return true;
      if (seen.insert(blocking).second) pending.push_back(blocking);
    }
  }
  return false;
}

/// No task blocked by one that the location does not hold, by itself or by a task that waits for it: a document and a
/// save are read from outside, and such a value would lock the location for good; a price, too, is never below 0. Of a
/// cycle, the wait that closes it in the order of the tasks is dropped.
LocationSetup Sound(LocationSetup location) {
  for (TaskSetup& task : location.Tasks) {
    std::erase_if(task.BlockingTasks,
                  [&](const std::string& id) { return id == task.Id || location.GetTaskSetupById(id) == nullptr; });
  }
  // Waits are taken in one at a time, each only if the task it names does not already wait for this one.
  std::vector<std::vector<std::string>> waits(location.Tasks.size());
  // All waits are taken out before any is put back, so Waits sees only those already accepted, and
  // these never form a cycle. The position in the vector is the task's index.
  for (TaskSetup& task : location.Tasks) std::swap(waits[&task - location.Tasks.data()], task.BlockingTasks);
  for (size_t index = 0; index < location.Tasks.size(); ++index) {
    TaskSetup& task = location.Tasks[index];
    for (const std::string& blocking : waits[index]) {
      if (Utilities::Contains(task.BlockingTasks, blocking)) continue;
      // Take a waiting for b and b waiting for a, in that order. For a, b has no waits yet, so the
      // wait is kept; for b, a already waits for b, so this one is dropped and b can be done
      // first.
      if (Waits(location, blocking, task.Id)) {
        Log::Warning(
            fmt::format("[Locations] {}: the task \"{}\" waits for \"{}\", which waits for it; it no longer does",
                        location.Id, task.Id, blocking));
        continue;
      }
      task.BlockingTasks.push_back(blocking);
    }
  }
  return location;
}

/// The cached tasks, with the pictures and texts of the location's tasks of the same ids.
LocationSetup FromCache(const std::vector<CachedTaskSetup>& cached, const LocationSetup& location) {
  LocationSetup result{
      .Id = location.Id, .GroupLabel = location.GroupLabel, .LocationTemplate = location.LocationTemplate};
  for (const CachedTaskSetup& task : cached) {
    // Price, item and blocking tasks come from the cache: a task saved at 3 stars stays at 3 even
    // if the document now says 5. A cached task that the location no longer has is kept, with no
    // hint and no picture.
    const TaskSetup* authored = location.GetTaskSetupById(task.Id);
    result.Tasks.push_back({.Id = task.Id,
                            .IdItem = task.IdItem,
                            .CostInStars = task.CostInStars,
                            .HintKey = authored ? authored->HintKey : std::string(),
                            .Sprite = authored ? authored->Sprite : Utilities::AssetReference(),
                            .BlockingTasks = task.BlockingTasks});
  }
  return Sound(std::move(result));
}

// Hint and sprite are left out, as FromCache takes them from the source again.
std::vector<CachedTaskSetup> ToCache(const std::vector<TaskSetup>& tasks) {
  std::vector<CachedTaskSetup> cached;
  for (const TaskSetup& task : tasks)
    cached.push_back(
        {.Id = task.Id, .BlockingTasks = task.BlockingTasks, .CostInStars = task.CostInStars, .IdItem = task.IdItem});
  return cached;
}

/// At the remote prices, where there are any.
LocationSetup Afresh(const LocationSetup& location, const RemoteLocationsConfig* remote) {
  const RemoteLocation* priced = remote ? remote->FindLocation(location.Id) : nullptr;
  LocationSetup result = location;
  for (TaskSetup& task : result.Tasks) {
    // A location or task that the remote config does not list keeps its authored price.
    if (const RemoteLocationTask* price = priced ? priced->FindTask(task.Id) : nullptr) task.CostInStars = price->Stars;
  }
  return Sound(std::move(result));
}

/// The locations of the source, those that "first_areas" ranks first in its order, then the rest as authored.
std::vector<const LocationSetup*> Ordered(const LocationsSource& source, const RemoteLocationsConfig* remote) {
  const auto keyOf = [&](int index) {
    const int ranked = remote ? Utilities::FindIndex(
                                    remote->Locations,
                                    [&](const RemoteLocation& entry) { return entry.Id == source.Locations[index].Id; })
                              : -1;
    // Unranked locations come after all ranked ones, as their keys start at the number of remote
    // entries. With the source a, b, c and the remote order c, a, the keys are a 1, b 2 + 1 = 3
    // and c 0, which gives c, a, b.
    return ranked >= 0 ? ranked : int(remote ? remote->Locations.size() : 0) + index;
  };
  std::vector<int> indices(source.Locations.size());
  for (int index = 0; index < int(indices.size()); ++index) indices[index] = index;
  std::ranges::stable_sort(indices, {}, keyOf);
  std::vector<const LocationSetup*> ordered;
  // These point into the source, which must outlive the list.
  for (const int index : indices) ordered.push_back(&source.Locations[index]);
  return ordered;
}

}  // namespace

Task<> LocationsConfigProvider::InitializeAsync() {
  const auto config = LocationsConfig::Load();
  Sources sources;
  for (const Utilities::AssetReference& reference : config->LocationsSources()) {
    // A document that does not load is skipped, and the others are still used.
    if (auto source = LoadLocationsDocument<Zovavod::LocationsSource>(reference.Address))
      sources.push_back(std::move(source));
  }
  // The default document is tried only when nothing else loaded, and not when the config already
  // names that address.
  if (sources.empty() && config->LocationsSource().Address != LocationsConfig::DefaultSourceAddress) {
    if (auto fallback = LoadLocationsDocument<Zovavod::LocationsSource>(LocationsConfig::DefaultSourceAddress))
      sources.push_back(std::move(fallback));
  }
  // The result holds copies of the locations, as `sources` ends with this method.
  _locations = BuildLocations(sources, _cache.CachedLocationsSource, _progress,
                              _config.LocationsConfig ? &*_config.LocationsConfig : nullptr);
  // Counts the locations just built, so it has to come after them.
  UpdateNewLocationsState();

  const auto eventConfig = EventLocationsConfig::Load();
  const auto events = LoadLocationsDocument<Zovavod::LocationsSource>(eventConfig->LocationsSource().Address);
  // Without an event document an empty source takes its place, so the event list is set but has no
  // locations.
  _eventLocations = BuildEventLocations(events ? *events : Zovavod::LocationsSource(), _events.CachedLocationsSource,
                                        [this](const std::string& id) { return IsEventLocationOpened(id); });
  _popups = LoadLocationsDocument<LocationPopupSetupsSource>(config->LocationsPopupSource().Address);
  _eventPopups = LoadLocationsDocument<LocationPopupSetupsSource>(eventConfig->LocationsPopupSource().Address);
  return {};
}

LocationsSource LocationsConfigProvider::BuildLocations(const Sources& sources, CachedLocationsSource& cache,
                                                        const MetaProgress& progress,
                                                        const RemoteLocationsConfig* remote) {
  Zovavod::LocationsSource result;
  CachedLocationsSource newCache;
  const Zovavod::LocationsSource* chosen = ChooseSource(sources, remote);
  const std::string& current = progress.CurrentLocation.Id;
  // Looks at the result as it grows, so a location listed by an earlier step is not added again.
  const auto isListed = [&](const std::string& id) { return result.IsLocationExists(id); };

  for (const std::string& id : progress.FinishedLocations) {
    // The current location is left to the step below, which gives it its cached tasks, even if it
    // is also recorded as finished.
    if (id == current || isListed(id)) continue;
    if (const LocationSetup* location = FindLocation(sources, chosen, id)) {
      // Finished locations are taken as authored: they get no remote prices and no cache entry.
      result.Locations.push_back(*location);
    } else {
      Log::Warning(fmt::format("[Locations] The finished location \"{}\" is in no source", id));
    }
  }

  if (current.empty()) {
    if (chosen) result.Id = chosen->Id;
  } else {
    const std::string& configId = progress.CurrentLocation.ConfigId;
    // Progress without a config id belongs to the default source. If the source is not there, the
    // chosen one is searched first.
    const Zovavod::LocationsSource* own = SourceById(sources, configId.empty() ? DefaultConfigName : configId);
    const LocationSetup* location = FindLocation(sources, own ? own : chosen, current);
    const CachedLocationSetup* cached = Utilities::FindBy(cache.Setups, &CachedLocationSetup::Id, current);
    if (!location) {
      Log::Warning(fmt::format("[Locations] The current location \"{}\" is in no source", current));
      // The location cannot be listed, but its saved tasks are carried over, so they are still
      // there if a later build finds it in a source.
      if (cached) newCache.Setups.push_back(*cached);
    } else if (cached) {
      const std::vector<CachedTaskSetup> tasks = SoundTasks(cached->Tasks);
      // The saved tasks may come from another source's version of the location. The first source
      // whose task ids match then supplies the pictures and texts; if none does, the version found
      // first stays, and the saved tasks are used all the same.
      if (!IsValidFor(tasks, *location)) {
        for (const auto& source : sources) {
          const LocationSetup* candidate = source->GetLocationSetup(current);
          if (candidate && IsValidFor(tasks, *candidate)) {
            location = candidate;
            break;
          }
        }
      }
      newCache.Setups.push_back({.Id = location->Id, .Tasks = tasks});
      result.Locations.push_back(FromCache(tasks, *location));
    } else {
      result.Locations.push_back(Afresh(*location, remote));
      // The prices are recorded as just set, remote ones included, and hold from then on. Authored
      // at 2 and priced remotely at 3, a task is cached at 3; a remote price of 4 at the next
      // build no longer changes it.
      newCache.Setups.push_back({.Id = location->Id, .Tasks = ToCache(result.Locations.back().Tasks)});
    }
  }

  if (chosen) {
    for (const LocationSetup* location : Ordered(*chosen, remote)) {
      if (location->Id == current || progress.IsLocationFinished(location->Id) || isListed(location->Id)) continue;
      result.Locations.push_back(Afresh(*location, remote));
      // Cached before it is begun, so if it becomes the current location before the next build,
      // that build keeps the tasks and prices it was listed with.
      newCache.Setups.push_back({.Id = location->Id, .Tasks = ToCache(result.Locations.back().Tasks)});
    }
  }
  // Replaced last, because `cached` points into the old cache. Entries not carried over, such as
  // those of finished locations, are gone after this.
  cache = std::move(newCache);
  return result;
}

LocationsSource LocationsConfigProvider::BuildEventLocations(const Zovavod::LocationsSource& source,
                                                             CachedLocationsSource& cache,
                                                             const std::function<bool(const std::string&)>& isOpened) {
  Zovavod::LocationsSource result{.Id = source.Id};
  CachedLocationsSource newCache;
  for (const LocationSetup& location : source.Locations) {
    const CachedLocationSetup* cached = Utilities::FindBy(cache.Setups, &CachedLocationSetup::Id, location.Id);
    // Only an opened event keeps its saved tasks; otherwise the location and its cache entry are
    // taken from the document again. Remote prices play no part in events.
    if (cached && isOpened(location.Id)) {
      const std::vector<CachedTaskSetup> tasks = SoundTasks(cached->Tasks);
      newCache.Setups.push_back({.Id = location.Id, .Tasks = tasks});
      result.Locations.push_back(FromCache(tasks, location));
    } else {
      newCache.Setups.push_back({.Id = location.Id, .Tasks = ToCache(location.Tasks)});
      result.Locations.push_back(location);
    }
  }
  cache = std::move(newCache);
  return result;
}

void LocationsConfigProvider::UpdateNewLocationsState() {
  // Counts as 0 when the locations have not been built.
  const int count = _locations ? int(_locations->Locations.size()) : 0;
  // A count from a save below 0 is taken as none recorded.
  if (_progress.LocationsCount <= 0) {
    _progress.SetLocationsCount(count);
    _isNewLocationsExists = false;
    return;
  }
  // In space mode the flag stays up and the old count is kept: with 5 recorded and 7 present, each
  // call finds new locations until one is made outside it, which records 7 and lowers the flag. A
  // smaller count, such as 4, leaves the 5 in place.
  _isNewLocationsExists = count > _progress.LocationsCount;
  if (!_isNewLocationsExists || _spaceLeague.IsSpaceModeOn.Value()) return;
  _progress.SetLocationsCount(count);
  _isNewLocationsExists = false;
}

std::optional<std::vector<TaskSetup>> LocationsConfigProvider::GetMetaAllNonCompletedTasks() const {
  const LocationProgressModel& current = _progress.CurrentLocation;
  const LocationSetup* location =
      _locations && !current.Id.empty() ? _locations->GetLocationSetup(current.Id) : nullptr;
  // No value means that no location is current or that it is not in the list; an empty list means
  // that all its tasks are done.
  if (!location) return std::nullopt;
  std::vector<TaskSetup> open;
  for (const TaskSetup& task : location->Tasks) {
    if (!current.IsTaskCompleted(task.Id)) open.push_back(task);
  }
  return open;
}

bool LocationsConfigProvider::IsEventLocationOpened(const std::string& eventId) const {
  // Decides in BuildEventLocations whether the saved tasks are kept: an event that lacks either
  // its progress or its opening starts from the document's tasks.
  return _events.HasEventProgress(eventId) && _events.IsEventOpened(eventId);
}

}  // namespace Kelvane::Zovavod
