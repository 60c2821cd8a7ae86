#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.hpp"

namespace Kelvane::Zovavod {

class AssetsProvider;
class LocationsConfigProvider;
class MetaProgress;
class TimeLimitedEventsConfig;

/// The card sets as the farm's downloads see them.
class ICardSetsContent {
 public:
  virtual ~ICardSetsContent() = default;
  virtual bool IsCollectionsEnabled() const = 0;
  /// The group labels of the sets whose content must be on the device, or soon will, when pre-downloading.
  virtual std::vector<std::string> GetKeysToDownload(bool isPreDownloading) const = 0;
};

/// Fetches the farm's content ahead of need: the locations documents at start, then in the background the card sets
/// that the player will soon reach, the next locked location and an event's location. Background downloads that have
/// not started wait while it is paused, which a switch to a location does while it downloads in front of the player.
class MetaAssetsUpdater final : public Object {
 public:
  MetaAssetsUpdater(AssetsProvider& assetsProvider, MetaProgress& metaProgress,
                    LocationsConfigProvider& locationsConfigProvider, TimeLimitedEventsConfig& tleConfig,
                    ICardSetsContent* cardSets);

  /// The documents of every source and of the popups, side by side.
  Task<> DownloadConfigs();
  Task<> DownloadEventConfigs();
  /// In the background: the card sets, then the removal of bundles that no catalogue names.
  void TryDownloadResources();
  /// The card sets the player will soon reach, one at a time; at once when off or already running.
  Task<> TryDownloadNextCollections();
  /// In the background, without waiting for a pause to end.
  void TryDownloadNextLocation();
  Task<> TryDownloadEventLocation(std::string eventId);
  /// The label of the first location after the current one that is not finished.
  std::optional<std::string> TryGetNextLockedLocationLabel() const;

  bool IsPaused = false;
  bool IsCollectionsDownloading() const { return _isCollectionsDownloading; }

 private:
  Task<> RunResources();
  Task<> DownloadLabel(std::string label);
  Task<> WaitWhilePaused();

  AssetsProvider& _assetsProvider;
  MetaProgress& _metaProgress;
  LocationsConfigProvider& _locationsConfigProvider;
  TimeLimitedEventsConfig& _tleConfig;
  ICardSetsContent* _cardSets;
  bool _isCollectionsDownloading = false;
};

}  // namespace Kelvane::Zovavod
