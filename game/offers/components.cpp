#include "game/offers/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/offers/custom_endless_promo_chain_presenter.hpp"
#include "game/offers/custom_endless_promo_independence_presenter.hpp"
#include "game/offers/custom_endless_promo_success_popup.hpp"
#include "game/offers/endless_promo_animations.hpp"
#include "game/offers/inter_inform_popup.hpp"
#include "game/offers/promo_panels.hpp"

namespace Kelvane::Zovavod {

void RegisterOffersComponents(ComponentRegistry& registry) {
  using namespace EndlessPromo;
  registry.Add<CustomEndlessPromoChainPresenter, CustomEndlessPromoIndependencePresenter,
               CustomEndlessPromoSuccessPopup, EndlessPromoTextAnimation, EndlessPromoRewardSwapAnimation>();
  registry.Add<PromoBoostersPanel, PromoNoAdsPanel, PromoTLEPanel, InterInformPopup>();
}

}  // namespace Kelvane::Zovavod
