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
  type.Bases<Core::EndlessPromoIndependencePresenter>();
  type.Field("_claimingItemMaxSize", &CustomEndlessPromoIndependencePresenter::_claimingItemMaxSize);
  type.Field("_textAnimation", &CustomEndlessPromoIndependencePresenter::_textAnimation);
  type.Field("_backgroundButton", &CustomEndlessPromoIndependencePresenter::_backgroundButton);
  type.Field("_flyingParent", &CustomEndlessPromoIndependencePresenter::_flyingParent);
}

void CustomEndlessPromoIndependencePresenter::Construct(EndlessPurchasesHandler& endlessPurchasesHandler,
                                                        LastClicksProvider& lastClicksProvider,
                                                        AppliedRewardsProvider& rewardsProvider,
                                                        PurchasesRewardClaimer& purchasesClaimer,
                                                        Collections::CollectionsPurchaseHandler& collectionsPurchase,
                                                        PopupsController& popupsController) {
  _endlessPurchasesHandler = &endlessPurchasesHandler;
  _lastClicksProvider = &lastClicksProvider;
  _rewardsProvider = &rewardsProvider;
  _cardsClaimer = std::make_shared<EndlessPromoCardsClaimer>(purchasesClaimer, collectionsPurchase, popupsController);
}

std::pair<std::string, int> CustomEndlessPromoIndependencePresenter::FilterProductData(std::string type, int amount) {
  return _rewardsProvider ? _rewardsProvider->FilterProductData(type, amount) : std::pair(std::move(type), amount);
}

Task<> CustomEndlessPromoIndependencePresenter::ClaimCards() {
  _isCardsClaiming = true;
  const Disposable claimed([this] { _isCardsClaiming = false; });
  co_await _cardsClaimer->TryClaim([this] { TemporaryHide(); },
                                   [this] {
                                     if (!CloseAfterPurchase()) Restore();
                                   });
}

Task<> CustomEndlessPromoIndependencePresenter::WaitForCardsClaiming() {
  co_await WaitUntil([this] { return !_isCardsClaiming; });
}

Task<> CustomEndlessPromoIndependencePresenter::DoActonBeforeHideWithResult() {
  if (CloseAfterPurchase() && State().Value() == Core::PanelState::Show) co_await WaitForCardsClaiming();
}

void CustomEndlessPromoIndependencePresenter::Initialize() {
  Core::EndlessPromoIndependencePresenter::Initialize();
  if (_backgroundButton) {
    KeepWhileShown(_backgroundButton->OnClick().Subscribe([this] {
      if (_textAnimation) _textAnimation->TryHide();
    }));
  }
}

void CustomEndlessPromoIndependencePresenter::DeInitialize() {
  if (_textAnimation) _textAnimation->TryHide();
  if (_cardsClaimer) _cardsClaimer->Clear();
  Core::EndlessPromoIndependencePresenter::DeInitialize();
}

void CustomEndlessPromoIndependencePresenter::HideByCloseButton() {
  if (_endlessPurchasesHandler)
    _endlessPurchasesHandler->TryCallFinishedCampaignWhenHidden(Ref<Core::Panel>(*this), _lastClicksProvider).Forget();
  Core::EndlessPromoIndependencePresenter::HideByCloseButton();
}

Task<> CustomEndlessPromoIndependencePresenter::OnProductClicked(Core::ProductDef product) {
  if (_textAnimation) _textAnimation->TryHide();
  return Core::EndlessPromoIndependencePresenter::OnProductClicked(std::move(product));
}

EndlessPromoClaimingAnimation& CustomEndlessPromoIndependencePresenter::Claiming() {
  if (!_claimingAnimation) _claimingAnimation.emplace(_claimingItemMaxSize);
  return *_claimingAnimation;
}

Task<> CustomEndlessPromoIndependencePresenter::WaitForPurchasedAnimation(Tovrik::IProductPlaceView* place,
                                                                          CancellationToken token) {
  if (!place) co_return;
  const auto shown = Boosters.find(place);
  const bool hasItems = shown != Boosters.end() && !shown->second.empty();
  const bool hasCards = _cardsClaimer->HasCards();
  const bool isCardsOnly = _cardsClaimer->IsCardsOnly();
  // A purchase's cards are shown even by a creative that has no item for them.
  if (!hasItems && !hasCards) co_return;
  if (_textAnimation) _textAnimation->TryHide();
  if (hasCards && isCardsOnly) co_await ClaimCards();
  std::vector<Ref<Node>> items;
  if (hasItems) items = FlyingRewards(shown->second, Items);
  if (!items.empty() && _flyingParent) {
    Audio().PlaySound(OtherSoundsCategory::RewardClaim).Forget();
    co_await Claiming().PlayClaiming(Ref<RectTransform>(place->Transform()), std::move(items), _flyingParent, token);
  }
  if (hasCards && !isCardsOnly) co_await ClaimCards();
}

Task<> CustomEndlessPromoIndependencePresenter::WaitForLockPressAnimation(Tovrik::IProductPlaceView* place,
                                                                          CancellationToken) {
  if (!place || !_textAnimation) return {};
  Button* button = place->GetButton();
  _textAnimation->ShowAt(button ? button->GetNode().Position() : place->Transform().GetNode().Position());
  return {};
}

}  // namespace Kelvane::Zovavod::EndlessPromo
