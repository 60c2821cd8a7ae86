/*
 * Ties the passed levels in the player's profile to the attribution milestones. Describe registers
 * the milestones as fields of their config section, and the AdjustAnalytics constructor then binds
 * each of them to one and the same property, PassedLevels of the common track. Nothing is bound
 * after construction, so the profile and the config have to be filled before it.
 */
#include "game/analytics/attribution_milestones.hpp"

#include "core/attribution/adjust_controller.hpp"
#include "core/profile/common_profile.hpp"
#include "core/profile/levels_info.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

// The names given here are those of the members, such as "Level10Passed". They are separate from
// the event names, such as "10_level_passed", which are part of each member's default value.
void CustomAnalyticsConfig::Describe(Type<CustomAnalyticsConfig>& type) {
  using Self = CustomAnalyticsConfig;
  type.Bases<Core::ConfigSection>();
  type.Field("Level1Passed", &Self::Level1Passed);
  type.Field("Level2Passed", &Self::Level2Passed);
  type.Field("Level3Passed", &Self::Level3Passed);
  type.Field("Level4Passed", &Self::Level4Passed);
  type.Field("Level5Passed", &Self::Level5Passed);
  type.Field("Level10Passed", &Self::Level10Passed);
  type.Field("Level15Passed", &Self::Level15Passed);
  type.Field("Level20Passed", &Self::Level20Passed);
  type.Field("Level30Passed", &Self::Level30Passed);
  type.Field("Level50Passed", &Self::Level50Passed);
  type.Field("Level100Passed", &Self::Level100Passed);
  type.Field("Level150Passed", &Self::Level150Passed);
  type.Field("Level200Passed", &Self::Level200Passed);
  type.Field("Level250Passed", &Self::Level250Passed);
  type.Field("Level300Passed", &Self::Level300Passed);
  type.Field("Level350Passed", &Self::Level350Passed);
  type.Field("Level400Passed", &Self::Level400Passed);
  type.Field("Level450Passed", &Self::Level450Passed);
  type.Field("Level500Passed", &Self::Level500Passed);
  type.Field("Level550Passed", &Self::Level550Passed);
  type.Field("Level600Passed", &Self::Level600Passed);
  type.Field("Level650Passed", &Self::Level650Passed);
  type.Field("Level700Passed", &Self::Level700Passed);
  type.Field("Level750Passed", &Self::Level750Passed);
  type.Field("Level800Passed", &Self::Level800Passed);
  type.Field("Level850Passed", &Self::Level850Passed);
  type.Field("Level900Passed", &Self::Level900Passed);
  type.Field("Level950Passed", &Self::Level950Passed);
  type.Field("Level1000Passed", &Self::Level1000Passed);
  type.Field("Level1100Passed", &Self::Level1100Passed);
  type.Field("Level1200Passed", &Self::Level1200Passed);
  type.Field("Level1300Passed", &Self::Level1300Passed);
  type.Field("Level1400Passed", &Self::Level1400Passed);
  type.Field("Level1500Passed", &Self::Level1500Passed);
  type.Field("Level1600Passed", &Self::Level1600Passed);
  type.Field("Level1700Passed", &Self::Level1700Passed);
  type.Field("Level1800Passed", &Self::Level1800Passed);
  type.Field("Level1900Passed", &Self::Level1900Passed);
  type.Field("Level2000Passed", &Self::Level2000Passed);
  type.Field("LevelPassed", &Self::LevelPassed);
}

AdjustAnalytics::AdjustAnalytics(Core::CommonProfile& commonProfile, CustomAnalyticsConfig& analyticsProfile,
                                 Core::AdjustController& adjustController) {
  // A profile without levels info binds nothing, and this object does not try again later; a new
  // one has to be constructed once the info is there.
  if (!commonProfile.LevelsInfo) return;
  const auto common = commonProfile.LevelsInfo->find(Core::DefaultLevelsName::Common);
  // The same holds for a player with no entry for the common track. Other tracks are not looked
  // at, so levels passed there do not move the milestones.
  if (common == commonProfile.LevelsInfo->end()) return;
  // The vector lives until the loop ends, and its pointers lead to members of `analyticsProfile`,
  // so the events passed on outlast the vector but not the config.
  for (const Core::AttributionEvent* milestone : analyticsProfile.Milestones())
    adjustController.BindPropertyToEvent(common->second.PassedLevels, *milestone);
}

}  // namespace Kelvane::Zovavod
