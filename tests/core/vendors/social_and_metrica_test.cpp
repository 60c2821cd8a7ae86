/*
 * Checks how the Facebook installer and the AppMetrica controller start their libraries, using
 * desktop SDKs and reading the calls back from journals. For the installer, the consent in the
 * profile decides the data-use options, both at the start and when it changes later. For
 * AppMetrica, the settings in the config must arrive in the library and the scene must gain a node
 * for it.
 */
#include "core/analytics/analytics_config.hpp"
#include "core/common/user_info.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/vendors/app_metrica.hpp"
#include "core/vendors/facebook_installer.hpp"
#include "engine/scene/world.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;

class SocialNetworkTest : public HostTest {
 protected:
  /// The ad network's data-use options as set, one entry a call: the options, then country and state if given.
  std::vector<Json> DataUse() {
    // The java journal can hold other calls, so this picks by method name and then drops that
    // field, which lets the rest compare directly with Limited and Open.
    std::vector<Json> calls;
    for (auto& line : ReadJournal("java"))
      if (line["method"] == "setDataProcessingOptions") {
        line.erase("method");
        calls.push_back(line);
      }
    return calls;
  }
  std::vector<std::string> SdkCalls() {
    std::vector<std::string> calls;
    // Calls that carry an enabled flag get " on" or " off" appended; the others keep their bare
    // name.
    for (const auto& line : ReadJournal("social-network"))
      calls.push_back(line["call"].get<std::string>() +
                      (line.contains("enabled") ? (line["enabled"].get<bool>() ? " on" : " off") : ""));
    return calls;
  }

  CommonProfile _profile;
  DesktopSocialNetworkSdk _sdk;
  FacebookInstaller _installer{_profile, _sdk};
};

const Json Limited = {{"options", {"LDU"}}, {"country", 1}, {"state", 1000}};
// Lifting the limit is a call of its own with an empty list, and it carries neither country nor
// state.
const Json Open = {{"options", Json::array()}};

TEST_F(SocialNetworkTest, LimitedDataUseFollowsTheConsentWhetherOrNotTheLibraryStarts) {
  struct Case {
    GdprState Start;
    bool FailInit;
    std::vector<std::string> Calls;
  };
  // When Init fails, init is the sole library call, yet the installer still becomes Ready and the
  // data-use options are still set.
  for (const Case& c : std::vector<Case>{
           {GdprState::NotAsked,
            false,
            {"init", "setAutoLogAppEventsEnabled on", "setAdvertiserIdCollectionEnabled off", "activateApp",
             "setAdvertiserIdCollectionEnabled on"}},
           {GdprState::Declined, true, {"init"}},
       }) {
    SCOPED_TRACE(static_cast<int>(c.Start));
    // Both cases run in one test and write to the same journals, so the sizes from before mark
    // where this case's entries begin.
    const size_t dataUseBefore = DataUse().size(), callsBefore = SdkCalls().size();
    const auto dataUse = [&] {
      const std::vector<Json> all = DataUse();
      return std::vector<Json>(all.begin() + static_cast<ptrdiff_t>(dataUseBefore), all.end());
    };
    // Fresh objects for each case; the fixture's own installer is never loaded here and adds no
    // calls.
    CommonProfile profile;
    profile.Gdpr.Set(c.Start);
    DesktopSocialNetworkSdk sdk;
    sdk.FailInit = c.FailInit;
    FacebookInstaller installer{profile, sdk};
    installer.Load().Forget();
    RunFrames(2);
    EXPECT_EQ(installer.State(), ServiceState::Ready);
    EXPECT_THAT(dataUse(), ElementsAre(Limited));
    profile.Gdpr.Set(GdprState::Applied);
    EXPECT_THAT(dataUse(), ElementsAre(Limited, Open));
    // Read after the consent was applied, so the list covers the start and the change of consent
    // together.
    const std::vector<std::string> calls = SdkCalls();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<ptrdiff_t>(callsBefore), calls.end()), c.Calls);
    installer.Dispose();
  }
}

TEST_F(SocialNetworkTest, ALibraryAlreadyStartedIsOnlyToldOfTheActivation) {
  // Starts the library before the installer loads and gives it a frame to finish. The one init in
  // the journal is this call; the installer adds activateApp and sets no data-use options.
  _sdk.Init([] {});
  RunFrames(1);
  _installer.Load().Forget();
  EXPECT_THAT(SdkCalls(), ElementsAre("init", "activateApp"));
  EXPECT_TRUE(DataUse().empty());
}

class AppMetricaTest : public HostTest {
 protected:
  World _world;
  Scene& _scene = _world.CreateScene("Boot");
  AnalyticsConfig _config;
  UserInfo _user{nullptr, nullptr};
  NetworkService _network;
  DesktopAppMetricaSdk _sdk;
};

TEST_F(AppMetricaTest, TheLibraryStartsFromItsSettingsOnAnObjectOfItsOwn) {
  _config.AppMetricaDriverData.ApiKey = "key-from-the-document";
  _config.AppMetricaDriverData.SessionTimeoutSec = 25;
  _config.AppMetricaDriverData.LocationTracking = true;
  AppMetricaController controller{_config, _user, _network, _sdk, {_scene.Root()}};
  controller.Load().Forget();
  EXPECT_EQ(controller.State(), ServiceState::Ready);
  // The controller creates this node below the root it was given, and the activator component sits
  // on it.
  const Node* node = _scene.Root().Find("AppMetrica");
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->IsActiveSelf());
  EXPECT_NE(node->GetComponent<AppMetricaActivator>(), nullptr);
  const auto lines = ReadJournal("appmetrica");
  // An assertion, because the checks below index the first line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["api_key_set"], true);
  EXPECT_EQ(lines[0]["session_timeout"], 25);
  EXPECT_EQ(lines[0]["location_tracking"], true);
  // The test never sets this, so the value does not come from the settings above.
  EXPECT_EQ(lines[0]["crash_reporting"], true);
  EXPECT_EQ(lines[0].dump().find("key-from-the-document"), std::string::npos) << "the key stays out of the journal";
}

}  // namespace
}  // namespace Kelvane::Core
