/*
 * A campaign is requested again and again until its result is good enough to return or the player
 * closes the error popup shown between tries.
 */
#include "game/campaigns/request_campaign_helper.hpp"

#include "core/system_view/screen_blur.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

void RequestCampaignHelper::Construct(TovrikServiceWrapper& wrapper, PopupsController& popups,
                                      Core::BlurController& blur, PurchasesRewardClaimer& rewardClaimer) {
  _wrapper = &wrapper;
  _rewardClaimer = &rewardClaimer;
  _popups = &popups;
  _blur = &blur;
}

Task<Core::CampaignResult> RequestCampaignHelper::ProcessCampaign(std::optional<Core::CampaignHandle> handle,
                                                                  bool inApp) {
  using enum Core::CampaignResult;
  // A claim popup skipped for this campaign stays skipped for its retries.
  const bool skipClaimPopup = _rewardClaimer->SkipsNextPopup();
  while (true) {
    // The claimer clears its skip flag when a purchase uses it, so the value read before the loop
    // is set again for each try.
    if (skipClaimPopup) _rewardClaimer->SkipSuccessPopupOnce();
    // Lives for one turn of the loop at most; the wrapper gets a pointer to it and can release it
    // sooner.
    Disposable blur = _blur->Blur();
    const Core::CampaignResult result = co_await _wrapper->RequestCampaign(handle, &blur);
    // With inApp, every result but NoInternet goes back to the caller at once; without it, only
    // Applied does and the rest lead to the error popup.
    if (inApp ? result != NoInternet : result == Applied) co_return result;
    if (co_await _popups->ShowRewardErrorPopup(result, /*isLto=*/false) == Core::Popup::Result::Close)
      co_return Aborted;
  }
}

Task<Core::CampaignResult> RequestCampaignHelper::ProcessCampaign(const std::string& spot) {
  // The handle is looked up once, so every retry runs the same one.
  return ProcessCampaign(_wrapper->CampaignFor(spot));
}

}  // namespace Kelvane::Zovavod
