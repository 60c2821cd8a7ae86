/*
 * Moves the farm between locations by having the manager fetch a location's content and then load
 * it under a blur. Switches to the next or a numbered area run through `TryLoadLocation`, which
 * `_isSwitching` keeps to one at a time and which can ask the player first. The current and event
 * locations go through `TryCacheLocation` instead, which pauses the background downloads
 * meanwhile. Once an area or space switch has ended, the updater is told to try the location after
 * it.
 */
#include "game/meta/locations/meta_locations_switcher.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/system_view/screen_blur.hpp"
#include "game/analytics/meta_analytics_events.hpp"
#include "game/meta/assets/meta_assets_updater.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/locations/space_location_view.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

Task<bool> MetaLocationsSwitcher::TryCacheLocation(LocationInfo info, bool isGameStart) {
  if (!info.IsExist) co_return false;
  _metaAssetsUpdater.IsPaused = true;
  // Also when the download fails, the background ones may go on.
  const Disposable resume([this] { _metaAssetsUpdater.IsPaused = false; });
  co_return co_await _locationsManager.TryCacheWithPopup({info.GroupLabel}, isGameStart);
}

// False means that the location does not exist, another switch is running, the download failed or
// the popup was not confirmed; in each case the current location stays.
Task<bool> MetaLocationsSwitcher::TryLoadLocation(LocationInfo info, bool viaPopup, bool saveProgress) {
  if (!info.IsExist || _isSwitching) co_return false;
  // Set before the first wait, so a second request made during the download or the popup is
  // already turned down. `switched` clears it on every way out.
  _isSwitching = true;
  const Disposable switched([this] { _isSwitching = false; });
  if (!co_await _locationsManager.TryCacheWithPopup({info.GroupLabel}, false)) co_return false;
  if (viaPopup && (co_await _popupsController.ShowNewAreaPopup(info.Id)).Result != PopupsController::PlainResult::Ok)
    co_return false;
  {
    const Disposable blur = co_await _popupsController.ShowBlurTransfer();
    co_await _locationsManager.LoadLocationById(info.Id, saveProgress);
    if (IMetaLocationController* current = _locationsManager.CurrentLocation()) current->ShowIdles();
  }
  // Read after the load, so it is the new location's number: going on from area 3 to the next one
  // announces 4. It is announced while `_isSwitching` is still set.
  const int number = _locationsManager.GetCurrentLocationNumber();
  if (viaPopup) _analyticsService.LogEvent(AreaUnlockedEvent(number));
  _areaSwitched.OnNext(number);
  co_return true;
}

Task<> MetaLocationsSwitcher::GoToCurrentLocation() {
  const LocationInfo info = _locationsManager.GetCurrentLocationInfo();
  if (co_await TryCacheLocation(info, true)) co_await _locationsManager.LoadCurrentLocation();
  // Runs even when the content was not fetched. By now `TryCacheLocation` has ended and lifted its
  // pause on the updater.
  _metaAssetsUpdater.TryDownloadNextLocation();
}

Task<> MetaLocationsSwitcher::GoToEventLocation(std::string eventId, bool isGameStart) {
  const LocationInfo info = _locationsManager.GetEventLocationInfo(eventId);
  // Covers the download as well as the load, and lifts when the method ends, also when nothing was
  // loaded.
  const Disposable blur = _blurController.Blur();
  if (co_await TryCacheLocation(info, isGameStart)) co_await _locationsManager.LoadEventLocation(eventId);
}

Task<> MetaLocationsSwitcher::GoToSpaceLocation() {
  {
    const Disposable blur = _blurController.Blur();
    co_await _locationsManager.LoadSpaceLocation(SpaceLocationState::Closed);
  }
  _metaAssetsUpdater.TryDownloadNextLocation();
}

Task<bool> MetaLocationsSwitcher::TryGoToNextLocation(bool viaPopup, bool saveProgress) {
  // The result is kept so that the next download is requested after a refused switch too.
  const bool switched = co_await TryLoadLocation(_locationsManager.GetNextLocationInfo(), viaPopup, saveProgress);
  _metaAssetsUpdater.TryDownloadNextLocation();
  co_return switched;
}

Task<bool> MetaLocationsSwitcher::TryGoToLocationByNumber(int number, bool saveProgress) {
  // The popup is always asked for here, so a switch by number needs the player's confirmation and
  // logs the unlock.
  const bool switched = co_await TryLoadLocation(_locationsManager.GetLocationInfoByNumber(number), true, saveProgress);
  _metaAssetsUpdater.TryDownloadNextLocation();
  co_return switched;
}

Task<bool> MetaLocationsSwitcher::TryCacheLocationByNumber(int number) {
  return TryCacheLocation(_locationsManager.GetLocationInfoByNumber(number), false);
}

Task<bool> MetaLocationsSwitcher::TryCacheEventLocation(std::string eventId) {
  return TryCacheLocation(_locationsManager.GetEventLocationInfo(eventId), false);
}

Task<bool> MetaLocationsSwitcher::TryCacheNextLocation() {
  return TryCacheLocation(_locationsManager.GetNextLocationInfo(), false);
}

}  // namespace Kelvane::Zovavod
