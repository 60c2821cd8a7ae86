/*
 * Hands the registry the component types of the popups, their buttons and the reward views, in one
 * call per group. The types come from the headers included above, so a new component needs both
 * its header here and a place in one of the lists.
 */
#include "game/popups/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/popups/alert_popup.hpp"
#include "game/popups/chest_tooltip/chest_rewards_tooltip.hpp"
#include "game/popups/claim/cards/cards_animation_controller.hpp"
#include "game/popups/claim/claim_comeback_rewards_panel.hpp"
#include "game/popups/claim/continue_button_popup.hpp"
#include "game/popups/claim/reward_animation.hpp"
#include "game/popups/common_rewarded_screen.hpp"
#include "game/popups/in_app_success_popup.hpp"
#include "game/popups/rewarded_error_popup.hpp"
#include "game/popups/zovavod_pass/success_popup.hpp"

namespace Kelvane::Zovavod {

// Only concrete buttons are listed: BaseButtonGeneric is abstract, since its ClosePopup() is pure,
// and BaseButtonForPopups is a template that AlertButton, WinButton, PauseButton and LoseButton
// each fill with a result type.
void RegisterPopupComponents(ComponentRegistry& registry) {
  registry.Add<AlertPopup, InAppSuccessPopup, RewardedErrorPopup, CommonRewardedScreen>();
  registry.Add<ZovavodPassPurchaseSuccessPopup>();
  registry.Add<AlertButton, WinButton, PauseButton, LoseButton>();
  registry.Add<ContinueButtonPopup, TransparentContinueButtonPopup, ContinueButton, ClaimRewardsPopup,
               ClaimComebackRewardsPanel>();
  registry.Add<RewardView, RewardPointsSource, RewardAnimationController>();
  registry.Add<CardRewardView, CardRewardAnimation, CardDuplicateView, DigitalReward, CardsAnimationController>();
  registry.Add<ChestRewardsPopup, ChestRewardsTooltip, ChestRewardIcon, LocationTaskChestRewardsPopupOpenButton>();
}

}  // namespace Kelvane::Zovavod
