#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/endless/endless_promo_presenter.hpp"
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

/// What the game's looks of every endless bundle share, over the framework's presenter `Base`: a card generator's
/// payout counted as cards, the hint of a locked place that a tap beside the places or a product's press hides, the
/// copies that fly out of a taken place, the cards claimed in their own popup, and closing after a store purchase
/// asking that purchase's follow-up spot.
template <class Base>
class CustomEndlessPromoPresenter : public Base {
 public:
  static void Describe(Type<CustomEndlessPromoPresenter>& type);
  void Construct(EndlessPurchasesHandler& endlessPurchasesHandler, LastClicksProvider& lastClicksProvider,
                 AppliedRewardsProvider& rewardsProvider, PurchasesRewardClaimer& purchasesClaimer,
                 Collections::CollectionsPurchaseHandler& collectionsPurchase, PopupsController& popupsController);
  /// A card generator's payout counts as "collection_cards", with its cards.
  std::pair<std::string, int> FilterProductData(std::string type, int amount) override;

  void HideByCloseButton() override;

 protected:
  void Initialize() override;
  Task<> OnProductClicked(Core::ProductDef product) override;

  EndlessPromoClaimingAnimation& Claiming();
  /// Ends once no card claim runs.
  Task<> WaitForCardsClaiming();

  Vec2 _claimingItemMaxSize{150, 200};
  Ref<EndlessPromoTextAnimation> _textAnimation;
  /// A tap beside the places hides the hint.
  Ref<Button> _backgroundButton;
  /// Where the flying copies go, above the creative.
  Ref<Node> _flyingParent;
  std::shared_ptr<EndlessPromoCardsClaimer> _cardsClaimer;
  /// From the start of a card claim until its popup has closed.
  bool _isCardsClaiming = false;

 private:
  EndlessPurchasesHandler* _endlessPurchasesHandler = nullptr;
  AppliedRewardsProvider* _rewardsProvider = nullptr;
  LastClicksProvider* _lastClicksProvider = nullptr;
  std::optional<EndlessPromoClaimingAnimation> _claimingAnimation;
};

}  // namespace Kelvane::Zovavod::EndlessPromo
