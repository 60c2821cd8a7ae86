// The popups controller's operations for the popups of a level.
#include <utility>

#include "game/core_game/popups/lose_popups.hpp"
#include "game/core_game/popups/pause_popup.hpp"
#include "game/core_game/popups/space_level_popups.hpp"
#include "game/core_game/popups/win_popup.hpp"
#include "game/popups/popups_controller.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {

Task<PopupResult<PauseResult>> PopupsController::ShowPause(Action onHome, Action onRestart, Action onContinue) {
  // Input is held while the popup loads and is registered, then released before the wait for a
  // result, since that wait ends only when the player can press a button.
  Disposable inputLock = Utilities::InputUtility::DisableEventSystem();
  const auto popup = co_await Load<PausePopup>(PopupsProviderKeys::Pause);
  popup->Configure(std::move(onHome), std::move(onRestart), std::move(onContinue));
  // A local of the coroutine, so the popup stays registered until its result has arrived and is
  // released on the way out, also if the wait throws.
  const Disposable registration = RegisterPopup(PopupType::Pause, *popup);
  inputLock.Dispose();
  co_return co_await popup->ShowAndWaitForResult();
}

Task<PopupResult<WinResult>> PopupsController::ShowWin(Action actionsOnContinue) {
  const auto popup = co_await Load<WinPopup>(PopupsProviderKeys::Win);
  popup->Configure(std::move(actionsOnContinue));
  const Disposable registration = RegisterPopup(PopupType::Win, *popup);
  co_return co_await popup->ShowAndWaitForResult();
}

Task<PopupResult<Core::Popup::Result>> PopupsController::ShowSpaceRestartPopup(Action onRestart) {
  // The provider's key is Restart while the registered type is SpaceRestart, so a change to one
  // does not carry over to the other.
  const auto popup = co_await Load<SpaceRestartPopup>(PopupsProviderKeys::Restart);
  popup->Configure(std::move(onRestart));
  const Disposable registration = RegisterPopup(PopupType::SpaceRestart, *popup);
  co_return co_await popup->ShowAndWaitForResult();
}

// Not a coroutine itself: it hands back the task of the method that matches the type. The reason
// is dropped for LosePlayOn, whose popup has fixed texts.
Task<PopupResult<LoseResult>> PopupsController::ShowLoseByType(Action home, Action restart, PopupType type,
                                                               LevelLostReason lostReason) {
  if (type == PopupType::LosePlayOn) return ShowPlayOnRevive(std::move(home), std::move(restart));
  if (type == PopupType::LoseAfterRevive) return ShowLose(lostReason, std::move(home), std::move(restart));
  if (type == PopupType::LoseWithRevive) return ShowLoseRevive(lostReason, std::move(home), std::move(restart));
  // For other types nothing is loaded or registered. The caller gets Restart at once, and neither
  // the home nor the restart action is run.
  return FromResult(PopupResult{LoseResult::Restart});
}

Task<PopupResult<LoseResult>> PopupsController::ShowLose(LevelLostReason lostReason, Action home, Action restart) {
  const auto popup = co_await Load<LoseRestartPopup>(PopupsProviderKeys::LoseRestart);
  popup->Configure(lostReason);
  // Has to come before the popup initializes, because that is when the stored actions are handed
  // to the buttons.
  popup->ConfigureCallbacks(std::move(home), std::move(restart));
  const Disposable registration = RegisterPopup(PopupType::LoseAfterRevive, *popup);
  co_return co_await popup->ShowAndWaitForResult();
}

Task<PopupResult<LoseResult>> PopupsController::ShowLoseRevive(LevelLostReason lostReason, Action home,
                                                               Action restart) {
  const auto popup = co_await Load<LoseRevivePopup>(PopupsProviderKeys::LoseRevive);
  // Sets the title and picture by the reason, but the message is the same for every reason.
  popup->Configure(lostReason);
  popup->ConfigureCallbacks(std::move(home), std::move(restart));
  const Disposable registration = RegisterPopup(PopupType::LoseWithRevive, *popup);
  co_return co_await popup->ShowAndWaitForResult();
}

Task<PopupResult<LoseResult>> PopupsController::ShowPlayOnRevive(Action home, Action restart) {
  const auto popup = co_await Load<LosePlayOnPopup>(PopupsProviderKeys::LosePlayOn);
  popup->ConfigureCallbacks(std::move(home), std::move(restart));
  const Disposable registration = RegisterPopup(PopupType::LosePlayOn, *popup);
  co_return co_await popup->ShowAndWaitForResult();
}

}  // namespace Kelvane::Zovavod
