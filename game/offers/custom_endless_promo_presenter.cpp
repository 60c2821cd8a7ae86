/*
 * Holds what the chain and the independence presenters share, as a layer between each of them and
 * its own core base. Construct has to run before a purchase is animated, since the derived classes
 * use the cards claimer without a test there. They raise _isCardsClaiming, and
 * WaitForCardsClaiming here waits for it to fall. The hint text over a locked place is hidden by a
 * click on the background or on a product.
 */
#include "game/offers/custom_endless_promo_presenter.hpp"

#include "core/endless/endless_promo_independence_presenter.hpp"
#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/campaigns/endless_promo_cards_claimer.hpp"
#include "game/campaigns/endless_purchases_handler.hpp"

namespace Kelvane::Zovavod::EndlessPromo {

template <class Base>
void CustomEndlessPromoPresenter<Base>::Describe(Type<CustomEndlessPromoPresenter>& type) {
  type.template Bases<Base>();
  type.Field("_claimingItemMaxSize", &CustomEndlessPromoPresenter::_claimingItemMaxSize);
  type.Field("_textAnimation", &CustomEndlessPromoPresenter::_textAnimation);
  type.Field("_backgroundButton", &CustomEndlessPromoPresenter::_backgroundButton);
  type.Field("_flyingParent", &CustomEndlessPromoPresenter::_flyingParent);
}

// The handler and the two providers are kept as plain pointers, so they must outlive the
// presenter; the claimer is its own object.
template <class Base>
void CustomEndlessPromoPresenter<Base>::Construct(EndlessPurchasesHandler& endlessPurchasesHandler,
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

template <class Base>
std::pair<std::string, int> CustomEndlessPromoPresenter<Base>::FilterProductData(std::string type, int amount) {
  // Without a provider the product passes unchanged, so an amount of 2 stays 2.
  return _rewardsProvider ? _rewardsProvider->FilterProductData(type, amount) : std::pair(std::move(type), amount);
}

template <class Base>
void CustomEndlessPromoPresenter<Base>::Initialize() {
  Base::Initialize();
  if (_backgroundButton) {
    // The subscription lasts for one show and is made again by the next Initialize. The explicit
    // this is needed because the base depends on the template parameter.
    this->KeepWhileShown(_backgroundButton->OnClick().Subscribe([this] {
      if (_textAnimation) _textAnimation->TryHide();
    }));
  }
}

template <class Base>
void CustomEndlessPromoPresenter<Base>::HideByCloseButton() {
  // Started before the base hides the panel and not awaited, so that the follow-up does not hold
  // up the closing.
  if (_endlessPurchasesHandler)
    _endlessPurchasesHandler->TryCallFinishedCampaignWhenHidden(Ref<Core::Panel>(*this), _lastClicksProvider).Forget();
  Base::HideByCloseButton();
}

template <class Base>
Task<> CustomEndlessPromoPresenter<Base>::OnProductClicked(Core::ProductDef product) {
  if (_textAnimation) _textAnimation->TryHide();
  return Base::OnProductClicked(std::move(product));
}

template <class Base>
EndlessPromoClaimingAnimation& CustomEndlessPromoPresenter<Base>::Claiming() {
  // Made on first use, so the item size is read after the fields have been filled in; a later
  // change of that size has no effect.
  if (!_claimingAnimation) _claimingAnimation.emplace(_claimingItemMaxSize);
  return *_claimingAnimation;
}

template <class Base>
Task<> CustomEndlessPromoPresenter<Base>::WaitForCardsClaiming() {
  // Takes no token: it ends when the flag falls, which the scope guards of the derived classes see
  // to.
  co_await WaitUntil([this] { return !_isCardsClaiming; });
}

// The template's methods are defined here and not in the header, so each base in use has to be
// instantiated by name; another presenter base needs a line of its own.
template class CustomEndlessPromoPresenter<Core::EndlessPromoChainPresenter>;
template class CustomEndlessPromoPresenter<Core::EndlessPromoIndependencePresenter>;

}  // namespace Kelvane::Zovavod::EndlessPromo
