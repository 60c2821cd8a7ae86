#pragma once

#include <optional>

#include "core/endless/endless_promo_presenter.hpp"
#include "game/offers/endless_promo_animations.hpp"

namespace Kelvane::Zovavod {
class EndlessPurchasesHandler;
class LastClicksProvider;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Zovavod::EndlessPromo {

/// The game's look of an endless chain: a taken product's rewards fly out of its place, a filled stage's reward flies
/// out of the bar, the bar's reward swaps to the next stage's, and a press on a locked place says so. Closing it after
/// a store purchase asks that purchase's follow-up spot.
class CustomEndlessPromoChainPresenter final : public Core::EndlessPromoChainPresenter {
 public:
  static void Describe(Type<CustomEndlessPromoChainPresenter>& type);
  void Construct(EndlessPurchasesHandler& endlessPurchasesHandler, LastClicksProvider& lastClicksProvider);

  void HideByCloseButton() override;

  Task<> SetRewardTooltip(Ref<Core::EndlessPromoTooltipItem> tooltip, Core::EndlessPromoStageData stage) override;
  Task<> OnProgressStageFill(std::vector<Core::PayoutDef> payouts, CancellationToken token) override;

 protected:
  void Initialize() override;
  void DeInitialize() override;
  Task<> OnProductClicked(Core::ProductDef product) override;
  Task<> WaitForPurchasedAnimation(Tovrik::IProductPlaceView* place, CancellationToken token) override;
  Task<> WaitForLockPressAnimation(Tovrik::IProductPlaceView* place, CancellationToken token) override;

 private:
  EndlessPromoClaimingAnimation& Claiming();

  Vec2 _claimingItemMaxSize{150, 200};
  Ref<EndlessPromoTextAnimation> _textAnimation;
  Ref<EndlessPromoRewardSwapAnimation> _rewardSwapAnimation;
  /// A tap beside the places hides the hint.
  Ref<Button> _backgroundButton;
  /// Where the flying copies go, above the creative.
  Ref<Node> _flyingParent;
  std::optional<EndlessPromoClaimingAnimation> _claimingAnimation;
  EndlessPurchasesHandler* _endlessPurchasesHandler = nullptr;
  LastClicksProvider* _lastClicksProvider = nullptr;
  bool _isRewardSet = false;
};

}  // namespace Kelvane::Zovavod::EndlessPromo
