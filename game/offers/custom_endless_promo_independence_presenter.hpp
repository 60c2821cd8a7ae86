#pragma once

#include "core/endless/endless_promo_independence_presenter.hpp"
#include "game/offers/custom_endless_promo_presenter.hpp"

namespace Kelvane::Zovavod::EndlessPromo {

/// The game's look of an endless bundle taken in any order: a taken product's rewards fly out of its place, its cards
/// show in their own popup while the bundle is hidden, and closing the panel after a store purchase asks that
/// purchase's follow-up spot.
class CustomEndlessPromoIndependencePresenter final
    : public CustomEndlessPromoPresenter<Core::EndlessPromoIndependencePresenter> {
 public:
  static void Describe(Type<CustomEndlessPromoIndependencePresenter>& type);

 protected:
  void DeInitialize() override;
  /// A bundle that closes after the purchase waits for its cards' popup to close.
  Task<> DoActonBeforeHideWithResult() override;
  Task<> WaitForPurchasedAnimation(Tovrik::IProductPlaceView* place, CancellationToken token) override;
  Task<> WaitForLockPressAnimation(Tovrik::IProductPlaceView* place, CancellationToken token) override;

 private:
  /// Shows the next cards while the presenter is hidden; it comes back after them unless it closes after the purchase.
  Task<> ClaimCards();
};

}  // namespace Kelvane::Zovavod::EndlessPromo
