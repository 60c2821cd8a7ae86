/*
 * Registers the analytics section's two fields by name: the set of once-only events and the
 * lifetime value flag.
 */
#include "core/analytics/analytics_profile.hpp"

namespace Kelvane::Core {

void AnalyticsProfile::Describe(Type<AnalyticsProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("CompletedUniqueEvents", &AnalyticsProfile::CompletedUniqueEvents);
  type.Field("IsLTVTrackingSupported", &AnalyticsProfile::IsLTVTrackingSupported);
}

}  // namespace Kelvane::Core
