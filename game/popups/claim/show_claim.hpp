#pragma once

// How the popups controller runs a claim, for the claims that are defined beside their popups.

#include <optional>
#include <vector>

#include "core/audio/audio_service.hpp"
#include "engine/async/waits.hpp"
#include "game/popups/claim/continue_button_popup.hpp"
#include "game/popups/popups_controller.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {

/// What a claim does beyond loading, showing and awaiting its popup.
struct PopupsController::ClaimSteps {
  bool WaitForLocationChest = false;
  /// Taps are ignored for one frame before it shows.
  bool BlockInput = true;
  /// Started, and awaited until it plays, before the popup shows.
  std::optional<Core::SoundKey> Sound;
  /// Without, the popup below stays stepped aside.
  std::optional<std::vector<PopupType>> RestoreSkipping;
};

template <class TPopup>
Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowClaim(
    PopupsProviderKeys key, ClaimSteps steps, std::function<void(TPopup&, Ref<ContinueButtonPopup>)> setUp) {
  if (steps.WaitForLocationChest) co_await TryWaitForLocationChest();
  // The popup first, so that its buttons, which stand in the system's layer, come over it there too.
  const Ref<TPopup> popup = co_await Load<TPopup>(key, ClaimParent());
  const Ref<ContinueButtonPopup> companion = co_await Load<ContinueButtonPopup>(PopupsProviderKeys::ContinueButton);
  setUp(*popup, companion);
  companion->Show();
  Disposable registration = RegisterPopup(PopupType::ClaimRewards, *popup);
  if (steps.BlockInput) {
    const Disposable block = Utilities::InputUtility::DisableEventSystem();
    co_await Yield(FramePhase::EndOfFrame);
  }
  if (steps.Sound) co_await _audioService.PlaySound(*steps.Sound);
  const PopupResult<PlainResult> result = co_await popup->ShowAndWaitForResult();
  co_await popup->WaitForState(Core::PanelState::Hide);
  registration.Dispose();
  if (steps.RestoreSkipping) RestoreLastPopup(*steps.RestoreSkipping);
  co_return result;
}

}  // namespace Kelvane::Zovavod
