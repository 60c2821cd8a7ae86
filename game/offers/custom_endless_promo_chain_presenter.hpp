#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/endless/endless_promo_presenter.hpp"
#include "engine/scene/template.hpp"
#include "game/offers/chest_icons_container.hpp"
#include "game/offers/endless_promo_animations.hpp"
#include "game/popups/chest_tooltip/chest_rewards_tooltip.hpp"
#include "game/popups/claim/reward_view.hpp"

namespace Kelvane::Collections {
class CollectionsPurchaseHandler;
}  // namespace Kelvane::Collections

namespace Kelvane::Zovavod {
class AppliedRewardsProvider;
class EndlessPromoCardsClaimer;
class EndlessPurchasesHandler;
class LastClicksProvider;
class PopupsController;
class PurchasesRewardClaimer;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Zovavod::EndlessPromo {

/// The game's look of an endless chain: a taken product's rewards fly out of its place, a filled stage's reward flies
/// out of the bar, the bar's reward swaps to the next stage's, and a press on a locked place says so. Cards show in
/// their own popup while the chain is hidden, a purchase's before the bar moves. A chest stage shows its chest, whose
/// info button opens the tooltip of what is inside. Closing it after a store purchase asks that purchase's follow-up
/// spot.
class CustomEndlessPromoChainPresenter final : public Core::EndlessPromoChainPresenter {
 public:
  static void Describe(Type<CustomEndlessPromoChainPresenter>& type);
  void Construct(EndlessPurchasesHandler& endlessPurchasesHandler, LastClicksProvider& lastClicksProvider,
                 AppliedRewardsProvider& rewardsProvider, PurchasesRewardClaimer& purchasesClaimer,
                 Collections::CollectionsPurchaseHandler& collectionsPurchase, PopupsController& popupsController);
  /// A card generator's payout counts as "collection_cards", with its cards.
  std::pair<std::string, int> FilterProductData(std::string type, int amount) override;

  void HideByCloseButton() override;

  Task<> SetRewardTooltip(Ref<Core::EndlessPromoTooltipItem> tooltip, Core::EndlessPromoStageData stage) override;
  /// The bar moves once a purchase's cards have been shown; false when the chain has gone meanwhile.
  Task<bool> TryWaitBeforeProgressBar() override;
  Task<> OnProgressStageFill(std::vector<Core::PayoutDef> payouts, CancellationToken token) override;

  /// A plain stage's reward icon and "x" amount, or a chest stage's chest with its info button.
  void SetupReward(Core::EndlessPromoTooltipItem& tooltip, const Core::EndlessPromoStageData& stage);
  /// Opens the tooltip of the chest's contents at the pin point; the button is inert until it closes.
  Task<> OnChestInfoClick();

 protected:
  void Initialize() override;
  void DeInitialize() override;
  Task<> OnProductClicked(Core::ProductDef product) override;
  /// A chain that closes after the purchase waits for its cards' popup to close.
  Task<> DoActonBeforeHideWithResult() override;
  Task<> WaitForPurchasedAnimation(Tovrik::IProductPlaceView* place, CancellationToken token) override;
  Task<> WaitForLockPressAnimation(Tovrik::IProductPlaceView* place, CancellationToken token) override;

 private:
  EndlessPromoClaimingAnimation& Claiming();
  /// The place's rewards but its cards fly out of it.
  Task<> FlyOut(Tovrik::IProductPlaceView* place, CancellationToken token);
  /// Shows the purchase's cards while the presenter is hidden; with `restoreOnFinish` it comes back after them.
  Task<> ClaimCards(bool restoreOnFinish);
  /// The info button and the pin point among the creative's elements, once there are elements.
  void TryRetrieveElements();

  Vec2 _claimingItemMaxSize{150, 200};
  Ref<EndlessPromoTextAnimation> _textAnimation;
  Ref<EndlessPromoRewardSwapAnimation> _rewardSwapAnimation;
  Asset<RewardViewSource> _rewardIcons;
  ChestIconsContainer _chestIcons;
  Asset<Template> _chestRewardsTooltipTemplate;
  /// A tap beside the places hides the hint.
  Ref<Button> _backgroundButton;
  /// How much wider than the info button the row is in which a filled stage's rewards fly out, and the time between
  /// their starts.
  float _progressRewardsContainerScale = 2.5f;
  float _progressRewardsInterval = 0.175f;
  /// Where the flying copies go, above the creative.
  Ref<Node> _flyingParent;
  std::optional<EndlessPromoClaimingAnimation> _claimingAnimation;
  EndlessPurchasesHandler* _endlessPurchasesHandler = nullptr;
  AppliedRewardsProvider* _rewardsProvider = nullptr;
  std::shared_ptr<EndlessPromoCardsClaimer> _cardsClaimer;
  LastClicksProvider* _lastClicksProvider = nullptr;
  Ref<Button> _chestInfoButton;
  Ref<RectTransform> _tooltipPinPoint;
  /// What the chest of the stage shown holds.
  std::vector<ChestRewardPair> _chestRewards;
  Ref<ChestRewardsPopup> _chestRewardsPopup;
  bool _isElementRetrieved = false;
  bool _isRewardSet = false;
  /// From the start of a purchase's card claim until its popup has closed.
  bool _isCardsClaiming = false;
  /// Ends the waits and restores of one show.
  CancellationSource _tokenSource;
};

}  // namespace Kelvane::Zovavod::EndlessPromo
