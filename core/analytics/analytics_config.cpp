#include "core/analytics/analytics_config.hpp"

namespace Kelvane::Core {

void AnalyticsDriverConfig::EventData::Describe(Type<EventData>& type) {
  type.Field("Name", &EventData::Name);
  type.Field("DisabledParams", &EventData::DisabledParams);
  type.Field("FullyDisabled", &EventData::FullyDisabled);
}

void AnalyticsDriverConfig::Describe(Type<AnalyticsDriverConfig>& type) {
  type.Field("Enabled", &AnalyticsDriverConfig::Enabled);
  type.Field("VerboseLogging", &AnalyticsDriverConfig::VerboseLogging);
  type.Field("EventsData", &AnalyticsDriverConfig::EventsData);
  type.Field("Properties", &AnalyticsDriverConfig::Properties);
}

void FirebaseConfig::Describe(Type<FirebaseConfig>& type) {
  type.Bases<AnalyticsDriverConfig>();
  type.Field("EnableLTVTracking", &FirebaseConfig::EnableLTVTracking);
}

void AppMetricaConfig::Describe(Type<AppMetricaConfig>& type) {
  type.Bases<AnalyticsDriverConfig>();
  type.Field("ApiKey", &AppMetricaConfig::ApiKey);
  type.Field("ExceptionsReporting", &AppMetricaConfig::ExceptionsReporting);
  type.Field("SessionTimeoutSec", &AppMetricaConfig::SessionTimeoutSec);
  type.Field("LocationTracking", &AppMetricaConfig::LocationTracking);
  type.Field("HandleFirstActivationAsUpdate", &AppMetricaConfig::HandleFirstActivationAsUpdate);
  type.Field("StatisticsSending", &AppMetricaConfig::StatisticsSending);
}

void AnalyticsConfig::Describe(Type<AnalyticsConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("EnableLogging", &AnalyticsConfig::EnableLogging);
  type.Field("FirebaseDriverData", &AnalyticsConfig::FirebaseDriverData);
  type.Field("TovrikDriverData", &AnalyticsConfig::TovrikDriverData);
  type.Field("AppMetricaDriverData", &AnalyticsConfig::AppMetricaDriverData);
  type.Field("ExclusionEvents", &AnalyticsConfig::ExclusionEvents).Remote("exclusion_events");
}

}  // namespace Kelvane::Core
