/*
 * Reads the applied group size and sync interval from the debug menu's preferences when the
 * service initializes and passes them to the SDK.
 */
#include "tools/debug/tovrik/debug_tovrik_analytics_service.hpp"

#include "core/campaigns/tovrik_initializer.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/strings.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Tools {

void DebugTovrikAnalyticsService::Describe(Type<DebugTovrikAnalyticsService>& type) {
  type.Bases<Core::Service>();
  Core::RequireService<Core::TovrikInitializer>(type);
}

Task<> DebugTovrikAnalyticsService::InitializeAsync() {
  const auto interval = Strings::Parse<int>(_prefs.GetString(TovrikAnalyticsSyncIntervalCurrent));
  const auto size = Strings::Parse<int>(_prefs.GetString(TovrikAnalyticsGroupSizeCurrent));
  // Both are needed: if either is absent or not an integer, the SDK keeps its own batching.
  if (!interval || !size) co_return;
  try {
    Tovrik::TovrikManager::TweakAnalyticsConfig(*size, *interval);
  } catch (const Error& error) {
    // The SDK did not start, so it batches nothing.
    LogWarning(error.what());
  }
}

}  // namespace Kelvane::Tools
