/*
 * Saves which analytics events are still owed, so that they outlast a restart. The chest request
 * is a flag and an area number that are set and reset together.
 */
#include "game/data/meta/meta_analytics_progress.hpp"

namespace Kelvane::Zovavod {

void MetaAnalyticsProgress::Describe(Type<MetaAnalyticsProgress>& type) {
  type.Bases<ProfileSection>();
  type.Field("ClaimAreaChestRequested", &MetaAnalyticsProgress::ClaimAreaChestRequested);
  type.Field("ClaimChestAreaNumber", &MetaAnalyticsProgress::ClaimChestAreaNumber).Range(0, Core::MostSavedCount);
  type.Field("FirstSpaceLevelOpened", &MetaAnalyticsProgress::FirstSpaceLevelOpened);
}

void MetaAnalyticsProgress::SetClaimAreaChestRequest(int locationNumber) {
  ClaimAreaChestRequested = true;
  ClaimChestAreaNumber = locationNumber;
}

// Zero is the number's initial value, so a reset leaves the same state as a new profile.
void MetaAnalyticsProgress::ResetClaimAreaChestRequest() {
  ClaimAreaChestRequested = false;
  ClaimChestAreaNumber = 0;
}

}  // namespace Kelvane::Zovavod
