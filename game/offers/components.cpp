/*
 * Adds the component types of the offers to the registry it is given, then passes that registry on
 * to the registration of the pass components.
 */
#include "game/offers/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/offers/boosters_promo_views.hpp"
#include "game/offers/custom_endless_promo_chain_presenter.hpp"
#include "game/offers/custom_endless_promo_independence_presenter.hpp"
#include "game/offers/custom_endless_promo_success_popup.hpp"
#include "game/offers/endless_promo_animations.hpp"
#include "game/offers/free_arrow.hpp"
#include "game/offers/inter_inform_popup.hpp"
#include "game/offers/promo_panels.hpp"
#include "game/offers/system_skins.hpp"
#include "game/offers/zovavod_pass/components.hpp"

namespace Kelvane::Zovavod {

void RegisterOffersComponents(ComponentRegistry& registry) {
  using namespace EndlessPromo;
  // The two presenters share a template base that is not added here; each of them names it in its
  // own Describe.
  registry.Add<CustomEndlessPromoChainPresenter, CustomEndlessPromoIndependencePresenter,
               CustomEndlessPromoSuccessPopup, EndlessPromoTextAnimation, EndlessPromoRewardSwapAnimation>();
  registry.Add<PromoBoostersPanel, PromoNoAdsPanel, PromoTLEPanel, InterInformPopup, CustomBundleCreativePanel>();
  // BaseBoostersPromoView is left out, since its pure virtual Setup means that no instance of it
  // can be made.
  registry
      .Add<SingleRefillButton, SingleBoosterRefillPopup, SingleBoosterRefillWithFreePopup,
           RewardLimitedBoosterRefillPopup, FreeArrowClasses::ArrowController,
           FreeArrowClasses::ArrowAnimationController, Boosters::OneBoosterPromoView, Boosters::TwoBoostersPromoView>();
  registry.Add<Error::CustomErrorPanel, Error::ErrorPanelOkButton, Email::ZovavodEmailPopup,
               AdsCountdown::CustomAdsCountdownPanel, Rate::ZovavodRatePopup>();
  // These components have a list of their own, so one added there needs no change here.
  RegisterZovavodPassComponents(registry);
}

}  // namespace Kelvane::Zovavod
