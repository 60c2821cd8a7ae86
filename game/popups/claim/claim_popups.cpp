// The claim operations of the popups controller, beside the popups that they show.

#include <optional>

#include "core/audio/audio_service.hpp"
#include "engine/async/waits.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/meta/location_view_state.hpp"
#include "game/data/rewards/collection_reward_data.hpp"
#include "game/popups/claim/claim_comeback_rewards_panel.hpp"
#include "game/popups/claim/claim_rewards_popup.hpp"
#include "game/popups/claim/continue_button_popup.hpp"
#include "game/popups/claim/show_claim.hpp"
#include "game/popups/popups_controller.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {

namespace {

/// While a building goes up or a cutscene plays, a claim collects itself.
std::function<bool()> LocationIsBusy(const LocationViewStateInfo& info) {
  // The closure holds a reference, so info must outlive it, and the state is read anew on each
  // call rather than fixed when the popup is set up.
  return [&info] {
    const LocationViewState state = info.State();
    return state == LocationViewState::ConstructionStarted || state == LocationViewState::CutsceneStarted;
  };
}

}  // namespace

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowClaimRewardsPopup(
    std::vector<BonusRewardData> rewards, bool isInApp) {
  // The rewards are moved into the callback, which owns them until the popup exists and can be
  // filled.
  return ShowClaim<ClaimRewardsPopup>(
      PopupsProviderKeys::ClaimRewards,
      {.WaitForLocationChest = true,
       .Sound = MetaVfxSounds::ShowRewards,
       .RestoreSkipping = std::vector{PopupType::Win}},
      [this, rewards = std::move(rewards), isInApp](ClaimRewardsPopup& popup, Ref<ContinueButtonPopup> companion) {
        popup.SetRewards(rewards, isInApp, /*isZovavodPass=*/false);
        popup.SetContinue(companion, LocationIsBusy(_locationViewStateInfo));
      });
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowClaimZovavodPassRewardsPopup(
    std::vector<BonusRewardData> rewards) {
  // Unlike the other two claims, this one does not ask to wait for the location's chest. Its
  // RestoreSkipping list is empty, where the general claim names Win.
  return ShowClaim<ClaimRewardsPopup>(
      PopupsProviderKeys::ClaimRewards,
      {.Sound = MetaVfxSounds::ShowRewards, .RestoreSkipping = std::vector<PopupType>{}},
      [this, rewards = std::move(rewards)](ClaimRewardsPopup& popup, Ref<ContinueButtonPopup> companion) {
        popup.SetRewards(rewards, /*isInApp=*/false, /*isZovavodPass=*/true);
        popup.SetContinue(companion, LocationIsBusy(_locationViewStateInfo));
      });
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowClaimComebackRewardsPopup(
    std::vector<BonusRewardData> rewards) {
  // Filled like the general claim, since the panel derives from ClaimRewardsPopup, but opened
  // under its own provider key.
  return ShowClaim<ClaimComebackRewardsPanel>(
      PopupsProviderKeys::ClaimComebackRewards,
      {.WaitForLocationChest = true, .Sound = MetaVfxSounds::ShowRewards, .RestoreSkipping = std::vector<PopupType>{}},
      [this, rewards = std::move(rewards)](ClaimComebackRewardsPanel& popup, Ref<ContinueButtonPopup> companion) {
        popup.SetRewards(rewards, /*isInApp=*/false, /*isZovavodPass=*/false);
        popup.SetContinue(companion, LocationIsBusy(_locationViewStateInfo));
      });
}

// Handles one claim per pass and searches the stack afresh each time, so claims that are opened or
// closed during a wait are picked up. It ends only when a search finds none.
Task<> PopupsController::CloseClaimRewardsPopups() {
  while (true) {
    const auto claim = std::ranges::find_if(_popupStack, [](const OpenedPopup& opened) {
      // The cast also matches the comeback panel, as a subclass, and skips an entry whose popup is
      // null or of another class.
      return (opened.Type == PopupType::ClaimRewards || opened.Type == PopupType::ClaimComebackRewards) &&
             dynamic_cast<ClaimRewardsPopup*>(opened.Popup.Get());
    });
    // Only claims of rewards can collect themselves; a claim of cards waits for its player.
    if (claim == _popupStack.end()) co_return;
    // Held as a reference of its own because the stack may change during the waits below, which
    // would leave the iterator invalid.
    const Ref<ClaimRewardsPopup> popup = dynamic_cast<ClaimRewardsPopup*>(claim->Popup.Get());
    const Core::PanelState state = popup->State().Value();
    if (state == Core::PanelState::Show || state == Core::PanelState::Showing) {
      // The loop then searches again instead of assuming that the popup has left the stack.
      co_await popup->AutoHide();
    } else {
      // Not shown yet, or hiding: it is looked at again next frame.
      co_await NextFrame();
    }
  }
}

// A plain function, not a coroutine: the state is checked at the call, not when the task is
// awaited.
Task<> PopupsController::TryWaitForLocationChest() {
  // In any state but ChestStarted there is nothing to wait for, and an empty task is returned.
  if (_locationViewStateInfo.State() != LocationViewState::ChestStarted) return {};
  // Skip(1) drops the first value that the stream delivers, so only a later ChestFinished ends the
  // wait.
  return WaitForValue(_locationViewStateInfo.StateChanged().Skip(1), LocationViewState::ChestFinished);
}

}  // namespace Kelvane::Zovavod
