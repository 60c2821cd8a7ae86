/*
 * Opens the celebration with its translated header and, in the same step, starts a detached wait
 * that has the purchases handler follow up the finished offer once this popup is hidden.
 */
#include "game/offers/custom_endless_promo_success_popup.hpp"

#include "core/localization/localizer.hpp"
#include "engine/describe/type.hpp"
#include "game/campaigns/endless_purchases_handler.hpp"

namespace Kelvane::Zovavod::EndlessPromo {

void CustomEndlessPromoSuccessPopup::Describe(Type<CustomEndlessPromoSuccessPopup>& type) {
  type.Bases<SelfClosingCelebration>();
}

void CustomEndlessPromoSuccessPopup::Construct(Core::VibrationService& vibrationService, Core::ILocalizer& localizer,
                                               EndlessPurchasesHandler& endlessPurchasesHandler) {
  _vibrationService = &vibrationService;
  _localizer = &localizer;
  _endlessPurchasesHandler = &endlessPurchasesHandler;
}

void CustomEndlessPromoSuccessPopup::Initialize() {
  Open(_localizer->Translate(_headerKey), _vibrationService);
  // Forgotten, not awaited: the call has to outlast Initialize, which returns while the popup is
  // still opening.
  _endlessPurchasesHandler->TryCallFinishedCampaignWhenHidden(Ref<Core::Panel>(*this), nullptr).Forget();
}

}  // namespace Kelvane::Zovavod::EndlessPromo
