/*
 * Reports the e-mail popup's showings and, once its purchase is applied, stores the typed address
 * before the thanks appear. One flag, reset before each showing, tells a sent address from a plain
 * close.
 */
#include "core/creatives/email_processor.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/profile/common_profile.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

void EmailProcessor::PreprocessShow() {
  _sent = false;
  _analytics.LogEvent(EmailPopupShownEvent());
}

void EmailProcessor::PostprocessHide(CampaignResult result) {
  if (result != CampaignResult::Applied && !_sent) _analytics.LogEvent(EmailPopupClosedEvent());
}

Task<> EmailProcessor::ProcessPurchase(CreativePanel&, const ProductDef&, const Tovrik::ICampaign&,
                                       CampaignResult campaignResult) {
  if (campaignResult != CampaignResult::Applied) return {};
  return Send();
}

Task<> EmailProcessor::Send() {
  const Ref<EmailPopup> popup(GetEmailPopup());
  if (!popup) co_return;
  const std::string email = popup->Email();
  Tovrik::TovrikManager::SetUserEmail(email);
  _commonProfile.Email.Set(email);
  _analytics.LogEvent(EmailPopupSentEvent());
  // Set before the wait, which lasts until the panel has hidden, so that hide is not also logged
  // as a close.
  _sent = true;
  co_await popup->SetPurchasedState();
}

}  // namespace Kelvane::Core
