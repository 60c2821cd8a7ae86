#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/template.hpp"
#include "game/offers/chest_icons_container.hpp"
#include "game/offers/custom_endless_promo_presenter.hpp"
#include "game/popups/chest_tooltip/chest_rewards_tooltip.hpp"
#include "game/popups/claim/reward_view.hpp"

namespace Kelvane::Zovavod::EndlessPromo {

/// The game's look of an endless chain: a taken product's rewards fly out of its place, a filled stage's reward flies
/// out of the bar, the bar's reward swaps to the next stage's, and a press on a locked place says so. Cards show in
/// their own popup while the chain is hidden, a purchase's before the bar moves. A chest stage shows its chest, whose
/// info button opens the tooltip of what is inside. Closing it after a store purchase asks that purchase's follow-up
/// spot.
class CustomEndlessPromoChainPresenter final : public CustomEndlessPromoPresenter<Core::EndlessPromoChainPresenter> {
 public:
  static void Describe(Type<CustomEndlessPromoChainPresenter>& type);

  Task<> SetRewardTooltip(Ref<Core::EndlessPromoTooltipItem> tooltip, Core::EndlessPromoStageData stage) override;
  /// The bar moves once a purchase's cards have been shown; false when the chain has gone meanwhile.
  Task<bool> TryWaitBeforeProgressBar() override;
  Task<> OnProgressStageFill(std::vector<Core::PayoutDef> payouts, CancellationToken token) override;

  /// A plain stage's reward icon and "x" amount, or a chest stage's chest with its info button.
  void SetupReward(Core::EndlessPromoTooltipItem& tooltip, const Core::EndlessPromoStageData& stage);
  /// Opens the tooltip of the chest's contents at the pin point; the button is inert until it closes.
  Task<> OnChestInfoClick();

 protected:
  void DeInitialize() override;
  /// A chain that closes after the purchase waits for its cards' popup to close.
  Task<> DoActonBeforeHideWithResult() override;
  Task<> WaitForPurchasedAnimation(Tovrik::IProductPlaceView* place, CancellationToken token) override;
  Task<> WaitForLockPressAnimation(Tovrik::IProductPlaceView* place, CancellationToken token) override;

 private:
  /// The place's rewards but its cards fly out of it.
  Task<> FlyOut(Tovrik::IProductPlaceView* place, CancellationToken token);
  /// Shows the purchase's cards while the presenter is hidden; with `restoreOnFinish` it comes back after them.
  Task<> ClaimCards(bool restoreOnFinish);
  /// The info button and the pin point among the creative's elements, once there are elements.
  void TryRetrieveElements();

  Ref<EndlessPromoRewardSwapAnimation> _rewardSwapAnimation;
  Asset<RewardViewSource> _rewardIcons;
  ChestIconsContainer _chestIcons;
  Asset<Template> _chestRewardsTooltipTemplate;
  /// How much wider than the info button the row is in which a filled stage's rewards fly out, and the time between
  /// their starts.
  float _progressRewardsContainerScale = 2.5f;
  float _progressRewardsInterval = 0.175f;
  Ref<Button> _chestInfoButton;
  Ref<RectTransform> _tooltipPinPoint;
  /// What the chest of the stage shown holds.
  std::vector<ChestRewardPair> _chestRewards;
  Ref<ChestRewardsPopup> _chestRewardsPopup;
  bool _isElementRetrieved = false;
  bool _isRewardSet = false;
  /// Ends the waits and restores of one show.
  CancellationSource _tokenSource;
};

}  // namespace Kelvane::Zovavod::EndlessPromo
