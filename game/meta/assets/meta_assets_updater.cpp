/*
 * Fetches content ahead of need: location configs, card collections, the next location and event
 * locations. Everything goes through `AssetsProvider::TryDownload`, whose results are dropped
 * here, so a failed download does not stop the steps after it. Collections and event locations
 * wait while `IsPaused` is set, which holds back the next download but does not interrupt one that
 * is running.
 */
#include "game/meta/assets/meta_assets_updater.hpp"

#include "engine/async/waits.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/meta/assets/assets_provider.hpp"

namespace Kelvane::Zovavod {

MetaAssetsUpdater::MetaAssetsUpdater(AssetsProvider& assetsProvider, MetaProgress& metaProgress,
                                     LocationsConfigProvider& locationsConfigProvider,
                                     TimeLimitedEventsConfig& tleConfig, ICardSetsContent* cardSets)
    : _assetsProvider(assetsProvider),
      _metaProgress(metaProgress),
      _locationsConfigProvider(locationsConfigProvider),
      _tleConfig(tleConfig),
      _cardSets(cardSets) {}

// Creates a download for each source and one for the popup source before awaiting the first, then
// returns when all have ended, whether they succeeded or not.
Task<> MetaAssetsUpdater::DownloadConfigs() {
  const auto config = LocationsConfig::Load();
  std::vector<Task<DownloadResult>> downloads;
  for (const Utilities::AssetReference& source : config->LocationsSources())
    downloads.push_back(_assetsProvider.TryDownload(source.Address));
  downloads.push_back(_assetsProvider.TryDownload(config->LocationsPopupSource().Address));
  for (const Task<DownloadResult>& download : downloads) co_await download;
}

Task<> MetaAssetsUpdater::DownloadEventConfigs() {
  const auto config = EventLocationsConfig::Load();
  const Task<DownloadResult> source = _assetsProvider.TryDownload(config->LocationsSource().Address);
  const Task<DownloadResult> popups = _assetsProvider.TryDownload(config->LocationsPopupSource().Address);
  co_await source;
  co_await popups;
}

void MetaAssetsUpdater::TryDownloadResources() { RunResources().Forget(); }

// Removal comes after the collections, so the two do not work on the cache at the same time within
// a run. It also takes place when the collections step returns early.
Task<> MetaAssetsUpdater::RunResources() {
  co_await TryDownloadNextCollections();
  co_await _assetsProvider.RemoveMissedBundles();
}

Task<> MetaAssetsUpdater::TryDownloadNextCollections() {
  if (!_cardSets || !_cardSets->IsCollectionsEnabled() || _isCollectionsDownloading) co_return;
  // Set before the first await, so a second call made while this one is suspended returns at once
  // instead of fetching the same labels.
  _isCollectionsDownloading = true;
  // However the run ends, a later one may start.
  const Disposable done([this] { _isCollectionsDownloading = false; });
  const std::vector<std::string> labels = _cardSets->GetKeysToDownload(/*isPreDownloading=*/true);
  for (const std::string& label : labels) {
    // Checked before each label, so a pause in the middle of the list takes effect at the next
    // one. Labels are fetched one at a time.
    co_await WaitWhilePaused();
    co_await _assetsProvider.TryDownload(label);
  }
}

// Takes the first location in config order that is neither current nor finished: with A finished,
// B current and C and D still to come, it gives C's label. Empty when there is no current
// location, no source, or nothing left.
std::optional<std::string> MetaAssetsUpdater::TryGetNextLockedLocationLabel() const {
  const std::string& current = _metaProgress.CurrentLocation.Id;
  const LocationsSource* source = _locationsConfigProvider.LocationsSource();
  if (current.empty() || !source) return std::nullopt;
  for (const LocationSetup& location : source->Locations)
    if (location.Id != current && !_metaProgress.IsLocationFinished(location.Id)) return location.GroupLabel;
  return std::nullopt;
}

// Starts at once, without looking at `IsPaused`, and does nothing when no location is left.
void MetaAssetsUpdater::TryDownloadNextLocation() {
  if (std::optional<std::string> label = TryGetNextLockedLocationLabel()) DownloadLabel(std::move(*label)).Forget();
}

// Takes the label by value so that the coroutine owns it after its caller has returned.
Task<> MetaAssetsUpdater::DownloadLabel(std::string label) { co_await _assetsProvider.TryDownload(std::move(label)); }

Task<> MetaAssetsUpdater::TryDownloadEventLocation(std::string eventId) {
  if (!_tleConfig.IsModeAvailable(eventId)) co_return;
  const LocationsSource* source = _locationsConfigProvider.EventsLocationsSource();
  const LocationSetup* location = source ? source->GetLocationSetup(eventId) : nullptr;
  if (!location) co_return;
  // Copied before the wait, so the download does not rely on `location` still being valid after a
  // long pause.
  const std::string label = location->GroupLabel;
  co_await WaitWhilePaused();
  co_await _assetsProvider.TryDownload(label);
}

// Looks at the flag once a frame, and returns without waiting a frame when it is not set.
Task<> MetaAssetsUpdater::WaitWhilePaused() {
  while (IsPaused) co_await NextFrame();
}

}  // namespace Kelvane::Zovavod
