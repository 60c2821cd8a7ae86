#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/config/config_section.hpp"

namespace Kelvane::Core {

/// The settings of one driver.
struct AnalyticsDriverConfig {
  /// What the driver leaves out of one event.
  struct EventData {
    static void Describe(Type<EventData>& type);
    bool MakeSense() const { return FullyDisabled || !DisabledParams.empty(); }

    std::string Name;
    std::set<std::string> DisabledParams;
    bool FullyDisabled = false;
  };

  static void Describe(Type<AnalyticsDriverConfig>& type);

  bool Enabled = true;
  bool VerboseLogging = false;
  /// The first entry of a name counts.
  std::vector<EventData> EventsData;
  /// The keys of the user properties that the driver takes.
  std::vector<std::string> Properties;
};

struct FirebaseConfig : AnalyticsDriverConfig {
  static void Describe(Type<FirebaseConfig>& type);

  bool EnableLTVTracking = false;
};

struct AppMetricaConfig : AnalyticsDriverConfig {
  static void Describe(Type<AppMetricaConfig>& type);

  std::string ApiKey;
  bool ExceptionsReporting = true;
  uint32_t SessionTimeoutSec = 10;
  bool LocationTracking = false;
  bool HandleFirstActivationAsUpdate = false;
  bool StatisticsSending = true;
};

class AnalyticsConfig final : public ConfigSection {
 public:
  static void Describe(Type<AnalyticsConfig>& type);
  std::string Name() const override { return "Analytics"; }

  bool EnableLogging = false;
  FirebaseConfig FirebaseDriverData;
  AnalyticsDriverConfig TovrikDriverData;
  AppMetricaConfig AppMetricaDriverData;
  /// The names of events that are never sent.
  std::set<std::string> ExclusionEvents;
};

}  // namespace Kelvane::Core
