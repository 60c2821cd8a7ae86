/*
 * Registers a name for each CampaignResult value with the engine's enum description. The names are
 * separate strings, so an enumerator that is added or renamed must be changed here by hand.
 */
#include "core/marketing/campaign_result.hpp"

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<CampaignResult>& values) {
  values.Add(CampaignResult::None, "None");
  values.Add(CampaignResult::Showed, "Showed");
  values.Add(CampaignResult::Applied, "Applied");
  values.Add(CampaignResult::Canceled, "Canceled");
  values.Add(CampaignResult::Aborted, "Aborted");
  values.Add(CampaignResult::Declined, "Declined");
  values.Add(CampaignResult::NoInternet, "NoInternet");
  values.Add(CampaignResult::Failed, "Failed");
  values.Add(CampaignResult::Delayed, "Delayed");
}

}  // namespace Kelvane::Core
