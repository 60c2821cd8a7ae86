#pragma once

#include <set>

#include "core/profile/profile_section.hpp"

namespace Kelvane::Core {

class AnalyticsProfile final : public ProfileSection {
 public:
  static void Describe(Type<AnalyticsProfile>& type);
  std::string Name() const override { return "Analytics"; }

  /// The once-only events already sent.
  std::set<std::string> CompletedUniqueEvents;
  /// False in a save from before lifetime value was tracked.
  bool IsLTVTrackingSupported = false;

 private:
  void SectionCreated() override { IsLTVTrackingSupported = true; }
};

}  // namespace Kelvane::Core
