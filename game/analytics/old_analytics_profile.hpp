#pragma once

#include <string>
#include <vector>

#include "core/profile/profile_section.hpp"

namespace Kelvane::Core {
class AttributionConfig;
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CustomAnalyticsConfig;

/// The milestones that earlier versions of the game sent, as they kept them. They move once into the common profile's
/// records, which the attribution service reads; the section stays only for that.
/// Deprecated: everything moved to the framework; use its classes instead.
class AnalyticsProfile final : public Core::ProfileSection {
 public:
  /// The steps of the rewarded-video milestones, with the framework's milestone of each.
  static constexpr int RewardedSteps[] = {5, 10, 15, 20, 25, 30, 40, 50, 70, 100};

  /// Starts the move, which ends later on the main thread once the section has been read.
  AnalyticsProfile(Core::CommonProfile& commonProfile, CustomAnalyticsConfig& customAnalytics,
                   Core::AttributionConfig& attribution);
  static void Describe(Type<AnalyticsProfile>& type);
  /// The framework's own analytics section is saved as "Analytics".
  std::string Name() const override { return "AnalyticsProfile"; }

  /// The event tokens of the milestones that were sent.
  std::vector<std::string> SentEvents;
  int RewardedShownCounter = 0;
  bool Transfered = false;

 private:
  Task<> TransferToCore();

  Core::CommonProfile& _commonProfile;
  CustomAnalyticsConfig& _customAnalytics;
  Core::AttributionConfig& _attribution;
};

}  // namespace Kelvane::Zovavod
