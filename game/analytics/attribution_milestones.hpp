/*
 * Holds the config section with the game's milestones of passed levels, and the class that binds
 * them to the player's progress. Each milestone is a public member with a default value;
 * Milestones() lists them by pointer in a fixed order, and the AdjustAnalytics constructor walks
 * that list once.
 */
#pragma once

#include <vector>

#include "core/attribution/attribution_event.hpp"
#include "core/config/config_section.hpp"

namespace Kelvane::Core {
class AdjustController;
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// The game's milestones of passed levels. Without a token in the document a milestone stays silent.
class CustomAnalyticsConfig final : public Core::ConfigSection {
 public:
  using Event = Core::AttributionEvent;
  // A milestone appears in three places that must agree: its member, its line in Describe and its
  // entry in Milestones(). Without the line it is missing from the type description, and without
  // the entry it is never bound.
  static void Describe(Type<CustomAnalyticsConfig>& type);

  /// In the order in which they are bound, `LevelPassed` last.
  std::vector<const Event*> Milestones() const {
    // The pointers lead into this object, so they hold only while it lives. A copy of the section
    // has events of its own and needs its own call.
    return {&Level1Passed,    &Level2Passed,    &Level3Passed,    &Level4Passed,    &Level5Passed,    &Level10Passed,
            &Level15Passed,   &Level20Passed,   &Level30Passed,   &Level50Passed,   &Level100Passed,  &Level150Passed,
            &Level200Passed,  &Level250Passed,  &Level300Passed,  &Level350Passed,  &Level400Passed,  &Level450Passed,
            &Level500Passed,  &Level550Passed,  &Level600Passed,  &Level650Passed,  &Level700Passed,  &Level750Passed,
            &Level800Passed,  &Level850Passed,  &Level900Passed,  &Level950Passed,  &Level1000Passed, &Level1100Passed,
            &Level1200Passed, &Level1300Passed, &Level1400Passed, &Level1500Passed, &Level1600Passed, &Level1700Passed,
            &Level1800Passed, &Level1900Passed, &Level2000Passed, &LevelPassed};
  }

  // In the numbered milestones, the member, the event name and the third value all carry the same
  // level, so a new one has to repeat it three times. The steps widen on the way: by 50 from 50 to
  // 1000, then by 100 up to 2000. Between 100 and 150, for example, no level has a numbered
  // milestone.
  Event Level1Passed{"1_level_passed", true, 1, false};
  Event Level2Passed{"2_level_passed", true, 2, false};
  Event Level3Passed{"3_level_passed", true, 3, false};
  Event Level4Passed{"4_level_passed", true, 4, false};
  Event Level5Passed{"5_level_passed", true, 5, false};
  Event Level10Passed{"10_level_passed", true, 10, false};
  Event Level15Passed{"15_level_passed", true, 15, false};
  Event Level20Passed{"20_level_passed", true, 20, false};
  Event Level30Passed{"30_level_passed", true, 30, false};
  Event Level50Passed{"50_level_passed", true, 50, false};
  Event Level100Passed{"100_level_passed", true, 100, false};
  Event Level150Passed{"150_level_passed", true, 150, false};
  Event Level200Passed{"200_level_passed", true, 200, false};
  Event Level250Passed{"250_level_passed", true, 250, false};
  Event Level300Passed{"300_level_passed", true, 300, false};
  Event Level350Passed{"350_level_passed", true, 350, false};
  Event Level400Passed{"400_level_passed", true, 400, false};
  Event Level450Passed{"450_level_passed", true, 450, false};
  Event Level500Passed{"500_level_passed", true, 500, false};
  Event Level550Passed{"550_level_passed", true, 550, false};
  Event Level600Passed{"600_level_passed", true, 600, false};
  Event Level650Passed{"650_level_passed", true, 650, false};
  Event Level700Passed{"700_level_passed", true, 700, false};
  Event Level750Passed{"750_level_passed", true, 750, false};
  Event Level800Passed{"800_level_passed", true, 800, false};
  Event Level850Passed{"850_level_passed", true, 850, false};
  Event Level900Passed{"900_level_passed", true, 900, false};
  Event Level950Passed{"950_level_passed", true, 950, false};
  Event Level1000Passed{"1000_level_passed", true, 1000, false};
  Event Level1100Passed{"1100_level_passed", true, 1100, false};
  Event Level1200Passed{"1200_level_passed", true, 1200, false};
  Event Level1300Passed{"1300_level_passed", true, 1300, false};
  Event Level1400Passed{"1400_level_passed", true, 1400, false};
  Event Level1500Passed{"1500_level_passed", true, 1500, false};
  Event Level1600Passed{"1600_level_passed", true, 1600, false};
  Event Level1700Passed{"1700_level_passed", true, 1700, false};
  Event Level1800Passed{"1800_level_passed", true, 1800, false};
  Event Level1900Passed{"1900_level_passed", true, 1900, false};
  Event Level2000Passed{"2000_level_passed", true, 2000, false};
  // The one milestone with no level in its name, and the only one whose second value is false. It
  // shares the number 1 with Level1Passed, so the number alone does not tell the two apart.
  Event LevelPassed{"level_completed", false, 1, false};
};

/// Binds the passed levels of the common track to the game's milestones, whenever a level scene starts. The
/// attribution service's records keep a milestone from going out twice.
class AdjustAnalytics {
 public:
  // Does all of the class's work; no argument is kept as a member, so the object itself holds no
  // state afterwards. The events are passed on by reference from `analyticsProfile`.
  AdjustAnalytics(Core::CommonProfile& commonProfile, CustomAnalyticsConfig& analyticsProfile,
                  Core::AdjustController& adjustController);
};

}  // namespace Kelvane::Zovavod
