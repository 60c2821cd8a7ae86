#pragma once

#include <string>

#include "engine/async/task.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class BlurController;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class LocationsManager;
class MetaAssetsUpdater;
class PopupsController;
struct LocationInfo;

/// Every switch of the farm's location goes through here: its content is fetched behind the area loader, the switch
/// is covered by the blur, the unlock is logged and the new area's number announced. One switch runs at a time; a
/// request while one runs is turned down.
class MetaLocationsSwitcher final : public Object {
 public:
  MetaLocationsSwitcher(Core::BlurController& blurController, PopupsController& popupsController,
                        LocationsManager& locationsManager, Core::AnalyticsService& analyticsService,
                        MetaAssetsUpdater& metaAssetsUpdater)
      : _blurController(blurController),
        _popupsController(popupsController),
        _locationsManager(locationsManager),
        _analyticsService(analyticsService),
        _metaAssetsUpdater(metaAssetsUpdater) {}

  /// The current area's number after each switch.
  Observable<int> AreaSwitched() const { return _areaSwitched; }
  bool IsSwitching() const { return _isSwitching; }

  /// At the start of the farm: retries the download until it succeeds.
  Task<> GoToCurrentLocation();
  Task<> GoToEventLocation(std::string eventId, bool isGameStart);
  /// Loads the space location hidden with its doors closed, under the blur; its template needs no download popup.
  Task<> GoToSpaceLocation();
  /// True when the location was switched.
  Task<bool> TryGoToNextLocation(bool viaPopup, bool saveProgress);
  Task<bool> TryGoToLocationByNumber(int number, bool saveProgress);
  /// True when the location's content is on the device.
  Task<bool> TryCacheLocationByNumber(int number);
  Task<bool> TryCacheEventLocation(std::string eventId);
  Task<bool> TryCacheNextLocation();

 private:
  Task<bool> TryLoadLocation(LocationInfo info, bool viaPopup, bool saveProgress);
  Task<bool> TryCacheLocation(LocationInfo info, bool isGameStart);

  Core::BlurController& _blurController;
  PopupsController& _popupsController;
  LocationsManager& _locationsManager;
  Core::AnalyticsService& _analyticsService;
  MetaAssetsUpdater& _metaAssetsUpdater;
  Subject<int> _areaSwitched;
  bool _isSwitching = false;
};

}  // namespace Kelvane::Zovavod
