/*
 * Closes the popup as its base does, then asks the campaign service for the configured spot
 * without waiting for the outcome; with no spot or no service it just closes.
 */
#include "core/endless/success_popup.hpp"

#include "core/marketing/campaign_runner.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Core {

void SuccessPopup::Describe(Type<SuccessPopup>& type) {
  type.Bases<Popup>();
  type.Field("_closeCampaignSpot", &SuccessPopup::_closeCampaignSpot);
}

void SuccessPopup::Construct(ICampaignRunner& tovrikService) { _tovrikService = &tovrikService; }

void SuccessPopup::HideByCloseButton() {
  Popup::HideByCloseButton();
  if (!_closeCampaignSpot.empty() && _tovrikService) _tovrikService->RequestCampaign(_closeCampaignSpot).Forget();
}

}  // namespace Kelvane::Core
