#pragma once

#include "core/services/service.hpp"
#include "libs/utilities/prefs.hpp"

namespace Kelvane::Tools {

/// At each start, gives the marketing SDK again the analytics batching that was last applied on its debug page.
class DebugTovrikAnalyticsService final : public Core::Service {
 public:
  static constexpr std::string_view TovrikAnalyticsGroupSize = "tovrikAnalyticsGroupSize";
  static constexpr std::string_view TovrikAnalyticsSyncInterval = "tovrikAnalyticsSyncInterval";
  static constexpr std::string_view TovrikAnalyticsGroupSizeCurrent = "tovrikAnalyticsGroupSizeCurrent";
  static constexpr std::string_view TovrikAnalyticsSyncIntervalCurrent = "tovrikAnalyticsSyncIntervalCurrent";

  static void Describe(Type<DebugTovrikAnalyticsService>& type);

 protected:
  Task<> InitializeAsync() override;

 private:
  /// The debug menu's.
  Utilities::Prefs _prefs{"DebugMenu"};
};

}  // namespace Kelvane::Tools
