#pragma once

#include <memory>
#include <optional>

#include "core/endless/endless_promo_independence_presenter.hpp"
#include "game/offers/endless_promo_animations.hpp"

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

/// The game's look of an endless bundle taken in any order: a taken product's rewards fly out of its place, its cards
/// show in their own popup while the bundle is hidden, and closing the panel after a store purchase asks that
/// purchase's follow-up spot.
class CustomEndlessPromoIndependencePresenter final : public Core::EndlessPromoIndependencePresenter {
 public:
  static void Describe(Type<CustomEndlessPromoIndependencePresenter>& type);
  void Construct(EndlessPurchasesHandler& endlessPurchasesHandler, LastClicksProvider& lastClicksProvider,
                 AppliedRewardsProvider& rewardsProvider, PurchasesRewardClaimer& purchasesClaimer,
                 Collections::CollectionsPurchaseHandler& collectionsPurchase, PopupsController& popupsController);
  /// A card generator's payout counts as "collection_cards", with its cards.
  std::pair<std::string, int> FilterProductData(std::string type, int amount) override;

  void HideByCloseButton() override;

 protected:
  void Initialize() override;
  void DeInitialize() override;
  Task<> OnProductClicked(Core::ProductDef product) override;
  /// A bundle that closes after the purchase waits for its cards' popup to close.
  Task<> DoActonBeforeHideWithResult() override;
  Task<> WaitForPurchasedAnimation(Tovrik::IProductPlaceView* place, CancellationToken token) override;
  Task<> WaitForLockPressAnimation(Tovrik::IProductPlaceView* place, CancellationToken token) override;

 private:
  EndlessPromoClaimingAnimation& Claiming();
  /// Shows the next cards while the presenter is hidden; it comes back after them unless it closes after the purchase.
  Task<> ClaimCards();
  /// Ends once no card claim runs.
  Task<> WaitForCardsClaiming();

  Vec2 _claimingItemMaxSize{150, 200};
  Ref<EndlessPromoTextAnimation> _textAnimation;
  /// A tap beside the places hides the hint.
  Ref<Button> _backgroundButton;
  /// Where the flying copies go, above the creative.
  Ref<Node> _flyingParent;
  EndlessPurchasesHandler* _endlessPurchasesHandler = nullptr;
  AppliedRewardsProvider* _rewardsProvider = nullptr;
  std::shared_ptr<EndlessPromoCardsClaimer> _cardsClaimer;
  LastClicksProvider* _lastClicksProvider = nullptr;
  std::optional<EndlessPromoClaimingAnimation> _claimingAnimation;
  /// From the start of a card claim until its popup has closed.
  bool _isCardsClaiming = false;
};

}  // namespace Kelvane::Zovavod::EndlessPromo
