/*
 * Updates an offer in place and builds its log text and its key, which includes the start time to
 * the second, so a campaign that starts again later gets a new key.
 */
#include "sdk/model/lto_info.hpp"

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Tovrik {

void LtoInfo::TakeUpdatesFrom(const LtoInfo& other) {
  StartTime = other.StartTime;
  EndTime = other.EndTime;
  BadgeCreative = other.BadgeCreative;
}

std::string LtoInfo::ToString() const {
  return fmt::format("Spot={}; CampaignName={}; ResourceType={}", Spot, CampaignName,
                     BadgeCreative.Resource ? NameOf(BadgeCreative.Resource->Type) : "");
}

std::string LtoInfo::GetOfferKey() const {
  return fmt::format("{}_{}_{}", Spot, CampaignName, StartTime.ToString("MM/dd/yyyy HH:mm:ss"));
}

}  // namespace Kelvane::Tovrik
