/*
 * Logs events and user properties through the analytics service to two drivers, each writing to a
 * journal of its own, and compares the journal lines as text. Events logged before a driver has
 * loaded are held back and delivered in order when it loads. The settings live in one shared
 * config object that tests change before logging. The last two tests need no service and check how
 * events turn their values into text.
 */
#include "core/analytics/analytics_service.hpp"

#include "core/analytics/analytics_profile.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/common/user_info.hpp"
#include "core/profile/common_profile.hpp"
#include "core/vendors/vendor_drivers.hpp"
#include "tests/support/fake_tovrik_platform.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Members are built in the order they are declared: the fake platform, the config and the backends
// have to exist before the drivers that use them, and the drivers before the service that holds
// their addresses.
class AnalyticsTest : public HostTest {
 protected:
  // The manager is reached through static calls and would outlive the test. This body runs before
  // the members are destroyed, so the drivers still exist during the shutdown.
  ~AnalyticsTest() override { Tovrik::TovrikManager::Shutdown(); }

  // Comparing dumped text makes the order of parameters and the type of each value count, so 3 and
  // "3" differ.
  std::vector<std::string> Sent(const std::string& vendor) {
    std::vector<std::string> lines;
    for (const auto& line : ReadJournal("analytics-" + vendor)) lines.push_back(line.dump());
    return lines;
  }

  // Both loads finish without a frame being run, which is why tests can read the journals right
  // after this call.
  void StartDrivers() {
    _tovrik.Load().Forget();
    _firebase.Load().Forget();
  }

  Tovrik::FakeTovrikPlatform& _sdk = Tovrik::FakeTovrikPlatform::Install();
  AnalyticsConfig _config;
  AnalyticsProfile _profile;
  CommonProfile _common;
  UserInfo _user{nullptr, nullptr};
  JournalAnalyticsBackend _tovrikBackend{"tovrik"}, _firebaseBackend{"firebase"};
  TovrikDriver _tovrik{_config, {_tovrikBackend}};
  FirebaseDriver _firebase{_config, {_firebaseBackend}};
  AnalyticsService _analytics{_user, {&_tovrik, &_firebase}, _config, _profile, _common};
};

// UpdateParams replaces "source" in the buy event, so "store" arrives as "custom" at both drivers.
// Only Firebase is told to drop "id" and the whole daily_gift, and Tovrik's journal shows that the
// filter does not spill over.
TEST_F(AnalyticsTest, EarlyEventsWaitAndEachDriverFiltersForItself) {
  _config.FirebaseDriverData.EventsData = {{.Name = "buy", .DisabledParams = {"id"}},
                                           {.Name = "daily_gift", .FullyDisabled = true}};
  _analytics.UpdateParams<BuyEvent>("source", "custom");
  _analytics.LogEvent(BuyEvent("store", 7));
  _analytics.LogEvent(DailyGiftEvent());
  EXPECT_THAT(Sent("tovrik"), IsEmpty());

  StartDrivers();
  EXPECT_THAT(Sent("tovrik"), ElementsAre(R"({"event":"buy","params":{"source":"custom","id":"7"}})",
                                          R"({"event":"daily_gift","params":{}})"));
  EXPECT_THAT(Sent("firebase"), ElementsAre(R"({"event":"buy","params":{"source":"custom"}})"));
  // An event asked directly still says "store": the replacement belongs to the service, not to the
  // event class.
  EXPECT_EQ(AnalyticsDriver::GetParamsInfo(BuyEvent("store", 7).GetParams()), "Parameters:\nsource: store\nid: 7");
  EXPECT_EQ(AnalyticsDriver::GetParamsInfo({}), "Parameters:\nEmpty");
}

// In the first round "hidden" is excluded but already counts as used, so it stays unsent in the
// second round, when the exclusion is gone. "once" goes out in the first round only, which leaves
// a single line.
TEST_F(AnalyticsTest, AOnceOnlyEventIsUsedUpEvenWhenExcluded) {
  StartDrivers();
  _config.ExclusionEvents = {"hidden"};
  for (int round = 0; round < 2; ++round) {
    _analytics.LogEvent(UniqueEvent<"hidden">());
    _analytics.LogEvent(UniqueEvent<"once">());
    _config.ExclusionEvents.clear();
  }
  EXPECT_THAT(Sent("tovrik"), ElementsAre(R"({"event":"once","params":{}})"));
}

// Neither driver is started here and Tovrik is disabled, yet the properties arrive. No driver
// lists "max_level", so it is left out of the first call, and the second call, which has nothing
// else, writes no line.
TEST_F(AnalyticsTest, UserPropertiesGoToEveryDriverThatListsThemEvenSwitchedOff) {
  _config.TovrikDriverData = {.Enabled = false, .Properties = {"level"}};
  _config.FirebaseDriverData.Properties = {"level"};
  _analytics.LogUserProperties({{"level", 3}, {"max_level", 4}});
  _analytics.LogUserProperties({{"max_level", 4}});
  EXPECT_THAT(Sent("tovrik"), ElementsAre(R"({"user_properties":{"level":3}})"));
  EXPECT_THAT(Sent("firebase"), ElementsAre(R"({"user_properties":{"level":"3"}})"));
}

TEST_F(AnalyticsTest, TheMarketingSdkHearsEveryEventInOrderAndAStoppedSdkFailsTheStart) {
  _analytics.LogEvent(BuyEvent("store", 7));
  _analytics.LogEvent(DailyGiftEvent());
  EXPECT_THAT(_sdk.Tracked, IsEmpty());
  StartDrivers();
  _analytics.LogEvent(BuySuccessEvent("store", 7));
  EXPECT_THAT(_sdk.Tracked, ElementsAre("buy id=7 source=store", "daily_gift", "buy_success id=7 source=store"));

  // With the manager shut down, a new driver takes one event into its queue and then fails to
  // load. The logged error gives the number of events still waiting, here 1.
  Tovrik::TovrikManager::Shutdown();
  TovrikDriver stopped{_config, {_tovrikBackend}};
  stopped.LogEvent(DailyGiftEvent());
  stopped.Load().Forget();
  EXPECT_EQ(stopped.State(), ServiceState::Failed);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Total count is: 1")));
}

// 2.125 lies exactly between 2.12 and 2.13; rounding to even gives 2.12, where rounding half up
// would give 2.13. Free RAM of 50 falls into the bucket named "100".
TEST(AppLaunchEvent, PutsSizesInBucketsAndRoundsTheTimeToEven) {
  const EventParameters sent =
      AppLaunchEvent({.Music = AudioState::TemporaryMuted, .FreeMemory = 500, .FreeRam = 50, .LoadTime = 2.125f})
          .GetParams();
  EXPECT_EQ(sent.at("music"), "off");
  EXPECT_EQ(sent.at("free_memory"), "many");
  EXPECT_EQ(sent.at("free_ram"), "100");
  EXPECT_EQ(sent.at("load_time"), "2.12");
}

TEST(AnalyticsEvent, ItsTextNamesItsClassEvenInACopyWithTheServicesParameters) {
  EXPECT_EQ(DailyGiftEvent().ToString(), "daily_gift (DailyGiftEvent) with params:\nEmpty\n");
  // WithParams replaces "source" and keeps "id", and the copy still knows the class it was made
  // from.
  EXPECT_EQ(BuyEvent("store", 7).WithParams({{"source", "custom"}}).ToString(),
            "buy (BuyEvent) with params:\nsource: custom\nid: 7\n");
}

}  // namespace
}  // namespace Kelvane::Core
