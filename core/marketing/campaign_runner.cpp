/*
 * Builds the default requests on the two steps that a runner implements, finding a campaign and
 * running it. The screen id here comes from the field alone, not from attributes.
 */
#include "core/marketing/campaign_runner.hpp"

namespace Kelvane::Core {

std::string GetScreenIdFor(const CampaignHandle* handle) {
  const auto* creative = handle ? dynamic_cast<const Tovrik::ICampaignWithCreative*>(handle->Campaign.get()) : nullptr;
  return creative ? creative->Screen.ScreenId : std::string();
}

Task<CampaignResult> ICampaignRunner::RequestCampaign(const std::string& spot, const SpotParameters& parameters,
                                                      CancellationToken token) {
  const std::optional<CampaignHandle> handle = CampaignFor(spot, parameters, /*silent=*/false);
  return handle ? RunCampaign(*handle, std::move(token)) : FromResult(CampaignResult::None);
}

Task<CampaignResult> ICampaignRunner::RequestSessionStartCampaign() {
  // Set before the request, so SessionStarted is already true during the search and stays so
  // without a campaign.
  _sessionStarted = true;
  return RequestCampaign("session_start");
}

}  // namespace Kelvane::Core
