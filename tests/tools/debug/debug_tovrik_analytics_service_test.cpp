/*
 * Checks that the analytics batching last applied on the debug page reaches the SDK again when the
 * service loads. A test writes the "DebugMenu" prefs first, then loads the service and runs frames
 * until the load is done. The outcome is read from the calls the fake platform recorded, or from
 * the service's state when the manager is shut down.
 */
#include "tools/debug/tovrik/debug_tovrik_analytics_service.hpp"

#include <gmock/gmock.h>

#include "tests/support/fake_tovrik_platform.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Tools {
namespace {

// The debug menu is in a development build only.
#if ZOVAVOD_DEVELOPMENT

using testing::ElementsAre;
using testing::IsEmpty;
using Tovrik::FakeTovrikPlatform;
using Tovrik::TovrikManager;

class DebugTovrikAnalyticsServiceTest : public HostTest {
 protected:
  ~DebugTovrikAnalyticsServiceTest() override { TovrikManager::Shutdown(); }

  /// Stores what the debug page applied last, starts the service and returns what the SDK was given.
  std::vector<std::string> StartWithApplied(const char* size, const char* interval) {
    Utilities::Prefs prefs("DebugMenu");
    // One test calls this several times on the same prefs, so a null argument must mean an absent
    // key. Without the deletes, the "5" and "30" of an earlier call would still be there.
    prefs.DeleteKey(DebugTovrikAnalyticsService::TovrikAnalyticsGroupSizeCurrent);
    prefs.DeleteKey(DebugTovrikAnalyticsService::TovrikAnalyticsSyncIntervalCurrent);
    if (size) prefs.SetString(DebugTovrikAnalyticsService::TovrikAnalyticsGroupSizeCurrent, size);
    if (interval) prefs.SetString(DebugTovrikAnalyticsService::TovrikAnalyticsSyncIntervalCurrent, interval);
    // Typed but never applied: only what was applied is given again.
    prefs.SetString(DebugTovrikAnalyticsService::TovrikAnalyticsGroupSize, "99");
    FakeTovrikPlatform& sdk = FakeTovrikPlatform::Install();
    DebugTovrikAnalyticsService service;
    const Task<> load = service.Load();
    RunFrames();
    EXPECT_TRUE(load.IsCompleted());
    return sdk.Calls;
  }
};

TEST_F(DebugTovrikAnalyticsServiceTest, TheSdkIsGivenAgainTheBatchingLastAppliedAndNothingWithoutIt) {
  EXPECT_THAT(StartWithApplied("5", "30"), ElementsAre("TweakAnalyticsConfig size=5 interval=30"));
  // Nothing stored, half a pair, and a size that is no number: each must drop the whole pair, even
  // where the interval "30" is good.
  for (const auto& [size, interval] :
       std::vector<std::pair<const char*, const char*>>{{nullptr, nullptr}, {"5", nullptr}, {"five", "30"}}) {
    EXPECT_THAT(StartWithApplied(size, interval), IsEmpty()) << (size ? size : "none");
  }
}

TEST_F(DebugTovrikAnalyticsServiceTest, AnSdkThatDidNotStartLeavesTheServiceReady) {
  Utilities::Prefs prefs("DebugMenu");
  prefs.SetString(DebugTovrikAnalyticsService::TovrikAnalyticsGroupSizeCurrent, "5");
  prefs.SetString(DebugTovrikAnalyticsService::TovrikAnalyticsSyncIntervalCurrent, "30");
  TovrikManager::Shutdown();
  DebugTovrikAnalyticsService service;
  service.Load().Forget();
  RunFrames();
  EXPECT_EQ(service.State(), Core::ServiceState::Ready);
}

#endif

}  // namespace
}  // namespace Kelvane::Tools
