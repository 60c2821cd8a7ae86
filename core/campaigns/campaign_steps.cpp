/*
 * Answers the ad steps where no ads mediator is available: both report a failed impression to the
 * SDK and complete at once, showing nothing. The campaign must not be null, since the report reads
 * its type.
 */
#include "core/campaigns/campaign_steps.hpp"

#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

Task<CampaignResult> NoAdCampaigns::ShowInterCampaign(std::string,
                                                      std::shared_ptr<const Tovrik::InterstitialCampaign> campaign,
                                                      CancellationToken) {
  Tovrik::TovrikManager::TrackImpressionFailFor(campaign->Type, "Ads mediator not available");
  return FromResult(CampaignResult::None);
}

Task<CampaignResult> NoAdCampaigns::GetRewardedVideoProduct(ProductDef, std::string,
                                                            std::shared_ptr<const Tovrik::ICampaign> campaign,
                                                            CancellationToken) {
  Tovrik::TovrikManager::TrackImpressionFailFor(campaign->Type, "Ads mediator not available");
  // Failed, unlike the interstitial's None, so a caller can tell an unmet product request from no
  // campaign.
  return FromResult(CampaignResult::Failed);
}

}  // namespace Kelvane::Core
