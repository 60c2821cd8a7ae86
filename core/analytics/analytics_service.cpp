/*
 * An event passes a once-only check and then the exclusion list, gains the parameters kept for its
 * exact class, and goes to the drivers in list order. User properties skip those steps and are
 * filtered for each driver instead.
 */
#include "core/analytics/analytics_service.hpp"

#include "core/analytics/analytics_driver.hpp"
#include "core/analytics/analytics_profile.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/common/user_info.hpp"
#include "core/config/config_service.hpp"
#include "core/profile/common_profile.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Core {

void AnalyticsService::Describe(Type<AnalyticsService>& type) {
  type.Bases<Service>();
  RequireService<UserInfo, ConfigService>(type);
}

void AnalyticsService::LogEvent(const AnalyticsEvent& event) {
  if (event.IsUnique()) {
    // A name already in the set stops the event here. The name is recorded before the exclusion
    // check below, so an excluded unique event is used up too.
    if (!_profile.CompletedUniqueEvents.insert(event.Name()).second) return;
    _profile.Save();
  }
  if (_config.ExclusionEvents.contains(event.Name())) return;

  // Indexing leaves an empty entry for a class that has no added parameters.
  const AnalyticsEvent complete = event.WithParams(_customParameters[typeid(event)]);
  if (_config.EnableLogging) Log(complete.ToString());
  for (AnalyticsDriver* driver : _drivers) driver->LogEvent(complete);
}

void AnalyticsService::LogUserProperties(const UserProperties& properties) const {
  for (AnalyticsDriver* driver : _drivers) {
    UserProperties accepted;
    for (const auto& [key, value] : properties) {
      if (Utilities::Contains(driver->Config().Properties, key)) accepted[key] = value;
    }
    if (!accepted.empty()) driver->SetUserProperties(accepted);
  }
}

Task<> AnalyticsService::InitializeAsync() {
  // An absent session value skips the first open, as does any session but number 1.
  if (const auto session = _user.Session(); session && session->Value() == 1) {
    _common.AdjustSupportNewEvents = true;
    LogEvent(FirstOpenEvent());
  }
  return {};
}

}  // namespace Kelvane::Core
