/*
 * Registers a text name for each campaign type, so that a value can be turned into text.
 */
#include "sdk/model/campaigns.hpp"

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Tovrik {

void DescribeEnum(Enum<CampaignType>& values) {
  // The names are written by hand, so a new enumerator needs its own line here. Each is spelled
  // like its enumerator, and the lines follow the codes: -1, 0, then 2 to 18.
  values.Add(CampaignType::Unknown, "Unknown");
  values.Add(CampaignType::Subscription, "Subscription");
  values.Add(CampaignType::Interstitial, "Interstitial");
  values.Add(CampaignType::RateReview, "RateReview");
  values.Add(CampaignType::External, "External");
  values.Add(CampaignType::CrossPromo, "CrossPromo");
  values.Add(CampaignType::Notification, "Notification");
  values.Add(CampaignType::RewardedVideo, "RewardedVideo");
  values.Add(CampaignType::Banner, "Banner");
  values.Add(CampaignType::InApp, "InApp");
  values.Add(CampaignType::LtoInApp, "LtoInApp");
  values.Add(CampaignType::LtoSubscription, "LtoSubscription");
  values.Add(CampaignType::LtoExternal, "LtoExternal");
  values.Add(CampaignType::LtoCrossPromo, "LtoCrossPromo");
  values.Add(CampaignType::LtoRewardedVideo, "LtoRewardedVideo");
  values.Add(CampaignType::Bonus, "Bonus");
  values.Add(CampaignType::LtoBonus, "LtoBonus");
  values.Add(CampaignType::Mixed, "Mixed");
  values.Add(CampaignType::LtoMixed, "LtoMixed");
}

}  // namespace Kelvane::Tovrik
