/*
 * Moves the milestones kept by this older profile section into the common profile, once per
 * profile. The constructor starts the move, which waits for the section to be read, checks the
 * saved Transfered flag and then copies two kinds of record: sent event tokens become milestone
 * ids, and the rewarded-video counter becomes one last-sent count per step.
 */
#include "game/analytics/old_analytics_profile.hpp"

#include "core/attribution/attribution_config.hpp"
#include "core/profile/common_profile.hpp"
#include "game/analytics/attribution_milestones.hpp"

namespace Kelvane::Zovavod {

AnalyticsProfile::AnalyticsProfile(Core::CommonProfile& commonProfile, CustomAnalyticsConfig& customAnalytics,
                                   Core::AttributionConfig& attribution)
    : _commonProfile(commonProfile), _customAnalytics(customAnalytics), _attribution(attribution) {
  TransferToCore().Forget();
}

void AnalyticsProfile::Describe(Type<AnalyticsProfile>& type) {
  using Self = AnalyticsProfile;
  type.Bases<ProfileSection>();
  type.Field("SentEvents", &Self::SentEvents);
  type.Field("RewardedShownCounter", &Self::RewardedShownCounter).Range(0, Core::MostSavedCount);
  type.Field("Transfered", &Self::Transfered);
}

Task<> AnalyticsProfile::TransferToCore() {
  // The constructor starts this before the saved fields are read; without the wait, Transfered and
  // the records would still hold their defaults.
  co_await WaitForSection();
  if (Transfered) co_return;
  // Written with the next save of all sections, as the common profile's records are.
  Transfered = true;

  const std::vector<const Core::AttributionEvent*> milestones = _customAnalytics.Milestones();
  for (const std::string& token : SentEvents) {
    const auto milestone =
        std::ranges::find_if(milestones, [&token](const auto* event) { return event->TokenAndroid == token; });
    // Tokens that match no current milestone are dropped.
    if (milestone != milestones.end()) _commonProfile.AdjustUniqueEventsSent.insert((*milestone)->Id);
  }

  // Paired by index with RewardedSteps, so both lists must keep the same order and length.
  const Core::AttributionEvent* rewarded[] = {&_attribution.Rewarded5Videos,  &_attribution.Rewarded10Videos,
                                              &_attribution.Rewarded15Videos, &_attribution.Rewarded20Videos,
                                              &_attribution.Rewarded25Videos, &_attribution.Rewarded30Videos,
                                              &_attribution.Rewarded40Videos, &_attribution.Rewarded50Videos,
                                              &_attribution.Rewarded70Videos, &_attribution.Rewarded100Videos};
  for (size_t index = 0; index < std::size(RewardedSteps); ++index) {
    // With a counter of 47, step 5 records 45, step 20 records 40 and step 25 records 25, while
    // step 50 is not reached and records nothing.
    const int step = RewardedSteps[index];
    // The count at which the milestone last went out, as the attribution service keeps it.
    if (RewardedShownCounter / step >= 1)
      _commonProfile.AdjustRepeatableEventsSent[rewarded[index]->Id] = RewardedShownCounter / step * step;
  }
}

}  // namespace Kelvane::Zovavod
