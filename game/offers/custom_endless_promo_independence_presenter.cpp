#include "game/offers/custom_endless_promo_independence_presenter.hpp"

#include "core/audio/audio_service.hpp"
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

Task<> CustomEndlessPromoIndependencePresenter::ClaimCards(bool restoreOnFinish) {
  std::function<void()> finished;
  // A bar that has stopped filling closes the bundle by itself.
  if (restoreOnFinish) {
    finished = [this] {
      if (!HasProgressBar() || IsProgressBarInProgress()) Restore();
    };
  }
  co_await _cardsClaimer->TryClaim([this] { TemporaryHide(); }, std::move(finished));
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
  std::vector<Ref<Node>> items;
  if (shown != Boosters.end())
    for (Tovrik::IProductItemView* item : shown->second) items.emplace_back(item->SceneObject());
  const bool hasCards = _cardsClaimer->HasCards();
  const bool isCardsOnly = _cardsClaimer->IsCardsOnly();
  if (items.empty() && !hasCards) co_return;
  if (_textAnimation) _textAnimation->TryHide();
  const bool restore = !CloseAfterPurchase();
  if (hasCards && isCardsOnly) co_await ClaimCards(restore);
  if (!items.empty() && _flyingParent) {
    Audio().PlaySound(OtherSoundsCategory::RewardClaim).Forget();
    co_await Claiming().PlayClaiming(Ref<RectTransform>(place->Transform()), std::move(items), _flyingParent, token);
  }
  if (hasCards && !isCardsOnly) co_await ClaimCards(restore);
}

Task<> CustomEndlessPromoIndependencePresenter::WaitForLockPressAnimation(Tovrik::IProductPlaceView* place,
                                                                          CancellationToken) {
  if (!place || !_textAnimation) return {};
  Button* button = place->GetButton();
  _textAnimation->ShowAt(button ? button->GetNode().Position() : place->Transform().GetNode().Position());
  return {};
}

}  // namespace Kelvane::Zovavod::EndlessPromo
