#include "game/offers/custom_endless_promo_chain_presenter.hpp"

#include "core/endless/endless_promo_constants.hpp"
#include "core/endless/endless_promo_progress_panel.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/campaigns/endless_purchases_handler.hpp"
#include "sdk/bundle/product_places.hpp"

namespace Kelvane::Zovavod::EndlessPromo {

namespace {

/// Between the starts of two items that fly out of a place.
constexpr float ItemsInterval = 0.175f;

}  // namespace

void CustomEndlessPromoChainPresenter::Describe(Type<CustomEndlessPromoChainPresenter>& type) {
  type.Bases<Core::EndlessPromoChainPresenter>();
  type.Field("_claimingItemMaxSize", &CustomEndlessPromoChainPresenter::_claimingItemMaxSize);
  type.Field("_textAnimation", &CustomEndlessPromoChainPresenter::_textAnimation);
  type.Field("_rewardSwapAnimation", &CustomEndlessPromoChainPresenter::_rewardSwapAnimation);
  type.Field("_flyingParent", &CustomEndlessPromoChainPresenter::_flyingParent);
  type.Field("_backgroundButton", &CustomEndlessPromoChainPresenter::_backgroundButton);
}

void CustomEndlessPromoChainPresenter::Construct(EndlessPurchasesHandler& endlessPurchasesHandler,
                                                 LastClicksProvider& lastClicksProvider) {
  _endlessPurchasesHandler = &endlessPurchasesHandler;
  _lastClicksProvider = &lastClicksProvider;
}

void CustomEndlessPromoChainPresenter::Initialize() {
  Core::EndlessPromoChainPresenter::Initialize();
  if (_backgroundButton) {
    KeepWhileShown(_backgroundButton->OnClick().Subscribe([this] {
      if (_textAnimation) _textAnimation->TryHide();
    }));
  }
}

void CustomEndlessPromoChainPresenter::HideByCloseButton() {
  if (_endlessPurchasesHandler)
    _endlessPurchasesHandler->TryCallFinishedCampaignWhenHidden(Ref<Core::Panel>(*this), _lastClicksProvider).Forget();
  Core::EndlessPromoChainPresenter::HideByCloseButton();
}

Task<> CustomEndlessPromoChainPresenter::OnProductClicked(Core::ProductDef product) {
  if (_textAnimation) _textAnimation->TryHide();
  return Core::EndlessPromoChainPresenter::OnProductClicked(std::move(product));
}

void CustomEndlessPromoChainPresenter::DeInitialize() {
  _isRewardSet = false;
  if (_textAnimation) _textAnimation->TryHide();
  Core::EndlessPromoChainPresenter::DeInitialize();
}

Task<> CustomEndlessPromoChainPresenter::SetRewardTooltip(Ref<Core::EndlessPromoTooltipItem> tooltip,
                                                          Core::EndlessPromoStageData stage) {
  if (!tooltip) return {};
  // The first reward is set as the bar opens; each later one swaps in.
  if (!std::exchange(_isRewardSet, true) || !_rewardSwapAnimation)
    return Core::EndlessPromoChainPresenter::SetRewardTooltip(tooltip, std::move(stage));
  _rewardSwapAnimation->Play(tooltip->GetNode(), [this, tooltip, stage] {
    Core::EndlessPromoChainPresenter::SetRewardTooltip(tooltip, stage).Forget();
  });
  return {};
}

Task<> CustomEndlessPromoChainPresenter::OnProgressStageFill(std::vector<Core::PayoutDef>, CancellationToken token) {
  Core::EndlessPromoProgressPanel* bar = nullptr;
  if (UniversalElementsContainer())
    UniversalElementsContainer()->TryGetElement(Core::EndlessPromoConstants::ProgressBarComponent, bar);
  Core::EndlessPromoTooltipItem* tooltip = bar ? bar->RewardTooltip() : nullptr;
  if (!tooltip || !_flyingParent) return {};
  auto& rect = tooltip->GetNode().GetOrAddComponent<RectTransform>();
  return Claiming().PlayClaiming(Ref<RectTransform>(rect), {Ref<Node>(tooltip->GetNode())}, _flyingParent, token);
}

EndlessPromoClaimingAnimation& CustomEndlessPromoChainPresenter::Claiming() {
  if (!_claimingAnimation) _claimingAnimation.emplace(_claimingItemMaxSize);
  return *_claimingAnimation;
}

Task<> CustomEndlessPromoChainPresenter::WaitForPurchasedAnimation(Tovrik::IProductPlaceView* place,
                                                                   CancellationToken token) {
  if (!place || !_flyingParent) return {};
  const auto shown = Boosters.find(place);
  if (shown == Boosters.end() || shown->second.empty()) return {};
  std::vector<Ref<Node>> items;
  for (Tovrik::IProductItemView* item : shown->second) items.emplace_back(item->SceneObject());
  // The chain moves on while they fly.
  Claiming()
      .PlayClaimingWithInterval(Ref<RectTransform>(place->Transform()), 1, std::move(items), _flyingParent,
                                ItemsInterval, token)
      .Forget();
  return {};
}

Task<> CustomEndlessPromoChainPresenter::WaitForLockPressAnimation(Tovrik::IProductPlaceView* place,
                                                                   CancellationToken) {
  if (place && _textAnimation) _textAnimation->ShowAt(place->Transform().GetNode().Position());
  return {};
}

}  // namespace Kelvane::Zovavod::EndlessPromo
