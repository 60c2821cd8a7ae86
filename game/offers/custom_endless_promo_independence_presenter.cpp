/*
 * Plays a purchase in a bundle that has no progress bar to keep in step with.
 * WaitForPurchasedAnimation decides whether cards show before or after the rewards fly and awaits
 * both, so its caller goes on when all of it is over. ClaimCards raises the shared
 * _isCardsClaiming flag, for which a closing panel waits in DoActonBeforeHideWithResult.
 */
#include "game/offers/custom_endless_promo_independence_presenter.hpp"

#include "core/audio/audio_service.hpp"
#include "core/panels/panel_state.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/campaigns/endless_promo_cards_claimer.hpp"
#include "game/campaigns/endless_purchases_handler.hpp"
#include "sdk/bundle/product_places.hpp"

namespace Kelvane::Zovavod::EndlessPromo {

void CustomEndlessPromoIndependencePresenter::Describe(Type<CustomEndlessPromoIndependencePresenter>& type) {
  type.Bases<CustomEndlessPromoPresenter<Core::EndlessPromoIndependencePresenter>>();
}

// The flag falls by a scope guard even if the claim throws, so a closing panel is not left
// waiting. Whether to come back is asked when the cards finish, not when they start.
Task<> CustomEndlessPromoIndependencePresenter::ClaimCards() {
  _isCardsClaiming = true;
  const Disposable claimed([this] { _isCardsClaiming = false; });
  co_await _cardsClaimer->TryClaim([this] { TemporaryHide(); },
                                   [this] {
                                     if (!CloseAfterPurchase()) Restore();
                                   });
}

Task<> CustomEndlessPromoIndependencePresenter::DoActonBeforeHideWithResult() {
  if (CloseAfterPurchase() && State().Value() == Core::PanelState::Show) co_await WaitForCardsClaiming();
}

// The claimer is made in Construct, hence the test before it is cleared.
void CustomEndlessPromoIndependencePresenter::DeInitialize() {
  if (_textAnimation) _textAnimation->TryHide();
  if (_cardsClaimer) _cardsClaimer->Clear();
  CustomEndlessPromoPresenter::DeInitialize();
}

Task<> CustomEndlessPromoIndependencePresenter::WaitForPurchasedAnimation(Tovrik::IProductPlaceView* place,
                                                                          CancellationToken token) {
  if (!place) co_return;
  const auto shown = Boosters.find(place);
  const bool hasItems = shown != Boosters.end() && !shown->second.empty();
  // Both answers are taken once, before any claim, so at most one of the two ClaimCards calls
  // below runs. Asking again after the first claim could give another answer.
  const bool hasCards = _cardsClaimer->HasCards();
  const bool isCardsOnly = _cardsClaimer->IsCardsOnly();
  // A purchase's cards are shown even by a creative that has no item for them.
  if (!hasItems && !hasCards) co_return;
  if (_textAnimation) _textAnimation->TryHide();
  // With cards alone there is nothing to wait for; with other rewards the panel has to stay
  // visible until they have flown.
  if (hasCards && isCardsOnly) co_await ClaimCards();
  std::vector<Ref<Node>> items;
  if (hasItems) items = FlyingRewards(shown->second, Items);
  if (!items.empty() && _flyingParent) {
    Audio().PlaySound(OtherSoundsCategory::RewardClaim).Forget();
    co_await Claiming().PlayClaiming(Ref<RectTransform>(place->Transform()), std::move(items), _flyingParent, token);
  }
  if (hasCards && !isCardsOnly) co_await ClaimCards();
}

// Places the text over the button, or over the place itself if it has none. The returned task does
// not wait for the text to disappear.
Task<> CustomEndlessPromoIndependencePresenter::WaitForLockPressAnimation(Tovrik::IProductPlaceView* place,
                                                                          CancellationToken) {
  if (!place || !_textAnimation) return {};
  Button* button = place->GetButton();
  _textAnimation->ShowAt(button ? button->GetNode().Position() : place->Transform().GetNode().Position());
  return {};
}

}  // namespace Kelvane::Zovavod::EndlessPromo
