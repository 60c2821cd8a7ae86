// The popups controller's operations for the popups of the farm.
#include <utility>

#include "game/meta/popups/area_popups.hpp"
#include "game/meta/popups/tle_completed_popup.hpp"
#include "game/meta/space_league/leaderboard/leaderboard_popup.hpp"
#include "game/meta/tasks_popup/location_tasks_popup.hpp"
#include "game/meta/tasks_popup/not_enough_stars_popup.hpp"
#include "game/popups/alert_popup.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

// A coroutine because the popup needs configuring between loading and showing. The registration
// and the chest subscription are locals, so both last until the result is in.
Task<PopupResult<LocationTasksResult>> PopupsController::ShowLocationTasksPopup(
    bool showChest, std::function<void(Vec2)> onChestPosition, Action playAction, bool isInstantShow,
    bool skipNotEnoughStarsPopup) {
  const auto popup = co_await Load<LocationTasksPopup>(PopupsProviderKeys::LocationTasks);
  const Disposable registration = RegisterPopup(PopupType::LocationTasks, *popup);
  popup->Configure(showChest, std::move(playAction), skipNotEnoughStarsPopup);
  // Declared outside the condition on purpose: inside it, the subscription would be released at
  // the closing brace, before the popup is even shown.
  Disposable chestPosition;
  if (onChestPosition) {
    // Reports the position at the first Show state only. If the popup goes through Show, Hide and
    // Show again, the callback still runs once.
    chestPosition = popup->State()
                        .Where([](Core::PanelState state) { return state == Core::PanelState::Show; })
                        .Take(1)
                        .Subscribe([popup, onChestPosition] {
                          if (popup) onChestPosition(popup->ChestPosition());
                        });
  }
  co_return co_await popup->ShowAndWaitForResult(isInstantShow);
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowNewAreaPopup(std::string locationId) {
  const auto popup = co_await Load<NewAreaPopup>(PopupsProviderKeys::NewArea);
  const Disposable registration = RegisterPopup(PopupType::NewArea, *popup);
  // The popup gets its location before it is shown, so it never appears without one.
  popup->Configure(locationId);
  co_return co_await popup->ShowAndWaitForResult();
}

Task<PopupResult<NotEnoughStarsResult>> PopupsController::ShowNotEnoughStarsPopup(NotEnoughStarsPopupMode mode,
                                                                                  Action play, bool isInstantShow) {
  const auto popup = co_await Load<NotEnoughStarsPopup>(PopupsProviderKeys::NotEnoughStars);
  const Disposable registration = RegisterPopup(PopupType::NotEnoughStars, *popup);
  // The play action is moved into the popup, so this coroutine must not use it afterwards.
  popup->Configure(mode, std::move(play));
  co_return co_await popup->ShowAndWaitForResult(isInstantShow);
}

// Nothing to configure, so the shared helper's task is returned directly and no coroutine is
// needed here.
Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowAreaCompletedPopup() {
  return ShowRegistered<AreaCompletedPopup>(PopupsProviderKeys::AreaCompleted, PopupType::AreaCompleted);
}

// Uses the general alert class; the provider key and the popup type are what set this popup apart
// from the other alerts here.
Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowCompleteAllAreasPopup() {
  return ShowRegistered<AlertPopup>(PopupsProviderKeys::CompletedAllAreas, PopupType::CompleteAllAreas);
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowTleAreaCompletedPopup() {
  return ShowRegistered<TleCompletedPopup>(PopupsProviderKeys::TleCompleted, PopupType::TleCompleted);
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowTleCompleteAllAreasPopup() {
  return ShowRegistered<AlertPopup>(PopupsProviderKeys::TleCompleteAllAreas, PopupType::TleCompleteAllAreas);
}

Task<PopupResult<LeaderboardResult>> PopupsController::ShowLeaderboardPopup(
    bool leaveSpaceLeagueMode, std::function<void(std::pair<Vec2, ChestColor>)> onChestDataSet) {
  const auto popup = co_await Load<LeaderboardPopup>(PopupsProviderKeys::Leaderboard);
  const Disposable registration = RegisterPopup(PopupType::Leaderboard, *popup);
  // Set before showing, together with the subscription below, so that the popup starts with both
  // in place.
  popup->LeaveSpaceLeagueMode = leaveSpaceLeagueMode;
  Disposable chestData;
  // Unlike the chest position of the tasks popup, this is not limited to one call: each value
  // published while the popup is awaited is passed on.
  if (onChestDataSet) chestData = popup->ChestDataSet().Subscribe(onChestDataSet);
  co_return co_await popup->ShowAndWaitForResult();
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowNewLocationsPopup() {
  return ShowRegistered<AlertPopup>(PopupsProviderKeys::NewLocation, PopupType::NewLocations);
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowEnterSpacePopup(Action onLoaded) {
  const auto popup = co_await Load<AlertPopup>(PopupsProviderKeys::EnterSpace);
  const Disposable registration = RegisterPopup(PopupType::EnterSpaceLeague, *popup);
  // Runs once the popup is loaded and registered but not yet shown, which lets the caller act
  // between the two. If loading throws, it is not called.
  if (onLoaded) onLoaded();
  co_return co_await popup->ShowAndWaitForResult();
}

}  // namespace Kelvane::Zovavod
