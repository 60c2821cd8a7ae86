// The chest operations of the popups controller, for the farm's chests.

#include "game/meta/chest/chest_popup.hpp"
#include "game/popups/claim/continue_button_popup.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {
// Loads the continue button and the chest one after the other, then hands both to RunChestPopup,
// which sets them up, shows them and waits for the end. Nothing is shown until both have loaded.
Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowChestPopup(Vec2 startPosition,
                                                                                  std::vector<BonusRewardData> rewards,
                                                                                  Action onContinueClicked,
                                                                                  Action onRewardItemFlied,
                                                                                  ChestAnimationPlacement placement) {
  const Ref<ContinueButtonPopup> buttons = co_await Load<ContinueButtonPopup>(PopupsProviderKeys::ContinueButton);
  const Ref<ChestPopup> chest = co_await Load<ChestPopup>(PopupsProviderKeys::Chest);
  co_return co_await RunChestPopup(buttons, chest, startPosition, std::move(rewards), std::move(onContinueClicked),
                                   std::move(onRewardItemFlied), placement);
}

// Differs from the plain chest in its popup type and color. The empty action passed on means that
// this variant has no callback for the continue click.
Task<PopupResult<PopupsController::PlainResult>> PopupsController::ShowColoredChestPopup(
    Vec2 startPosition, ChestColor color, std::vector<BonusRewardData> rewards, Action onRewardItemFlied,
    ChestAnimationPlacement placement) {
  const Ref<ContinueButtonPopup> buttons = co_await Load<ContinueButtonPopup>(PopupsProviderKeys::ContinueButton);
  const Ref<ColoredChestPopup> chest = co_await Load<ColoredChestPopup>(PopupsProviderKeys::ColoredChest);
  // The color is set before RunChestPopup, which works on the base type and shows the chest.
  chest->SetColor(color);
  co_return co_await RunChestPopup(buttons, chest.Get(), startPosition, std::move(rewards), {},
                                   std::move(onRewardItemFlied), placement);
}

Task<PopupResult<PopupsController::PlainResult>> PopupsController::RunChestPopup(
    Ref<ContinueButtonPopup> buttons, Ref<ChestPopup> chest, Vec2 startPosition, std::vector<BonusRewardData> rewards,
    Action onContinueClicked, Action onRewardItemFlied, ChestAnimationPlacement placement) {
  // The start position, rewards and continue button are all handed over before anything is shown,
  // so the chest opens with its full setup.
  chest->SetStartConditions(startPosition, placement);
  chest->SetRewards(rewards);
  chest->SetContinue(buttons, std::move(onContinueClicked));
  // The subscription is tied to the chest's hiding, so the caller's action does not outlive this
  // showing. An empty action is not subscribed at all.
  if (onRewardItemFlied) Core::TakeUntilHide(chest->RewardItemFlied().Subscribe(onRewardItemFlied), *chest);
  buttons->Show();
  // The registration lasts as long as this named object, to the end of the coroutine. A discarded
  // temporary would end it at once.
  const Disposable registration = RegisterPopup(PopupType::Chest, *chest);
  const PopupResult<PlainResult> result = co_await chest->ShowAndWaitForResult();
  // The result can arrive before the chest has gone, so the coroutine waits for the hidden state
  // too; the caller resumes, and the registration ends, only after that.
  co_await chest->WaitForState(Core::PanelState::Hide);
  co_return result;
}

}  // namespace Kelvane::Zovavod
