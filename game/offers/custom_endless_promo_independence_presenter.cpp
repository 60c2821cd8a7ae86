#include "game/offers/custom_endless_promo_independence_presenter.hpp"

#include "core/audio/audio_service.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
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
                                                        LastClicksProvider& lastClicksProvider) {
  _endlessPurchasesHandler = &endlessPurchasesHandler;
  _lastClicksProvider = &lastClicksProvider;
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
  if (!place || !_flyingParent) return {};
  const auto shown = Boosters.find(place);
  if (shown == Boosters.end() || shown->second.empty()) return {};
  if (_textAnimation) _textAnimation->TryHide();
  std::vector<Ref<Node>> items;
  for (Tovrik::IProductItemView* item : shown->second) items.emplace_back(item->SceneObject());
  Audio().PlaySound(OtherSoundsCategory::RewardClaim).Forget();
  return Claiming().PlayClaiming(Ref<RectTransform>(place->Transform()), std::move(items), _flyingParent, token);
}

Task<> CustomEndlessPromoIndependencePresenter::WaitForLockPressAnimation(Tovrik::IProductPlaceView* place,
                                                                          CancellationToken) {
  if (!place || !_textAnimation) return {};
  Button* button = place->GetButton();
  _textAnimation->ShowAt(button ? button->GetNode().Position() : place->Transform().GetNode().Position());
  return {};
}

}  // namespace Kelvane::Zovavod::EndlessPromo
