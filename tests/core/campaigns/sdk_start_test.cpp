/*
 * Covers two parts of starting the SDK: the remote config, whose Load waits for a fetch of
 * features, and the initializer, which picks the user's id and starts the SDK unless one is
 * running. A fake platform stands in for the SDK; Fetch gives it new text and raises its event. As
 * the platform is global, each fixture shuts it down at the end.
 */
#include "core/campaigns/tovrik_initializer.hpp"
#include "core/campaigns/tovrik_remote_config.hpp"
#include "core/config/common_config.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/di/container.hpp"
#include "tests/support/fake_tovrik_platform.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using Tovrik::FakeTovrikPlatform;
using Tovrik::TovrikManager;

class TovrikRemoteConfigTest : public HostTest {
 protected:
  ~TovrikRemoteConfigTest() override { TovrikManager::Shutdown(); }

  void Fetch(std::string features) {
    // The text is replaced before the event, so listeners that read it on the event get the new
    // values.
    _sdk.CurrentText = std::move(features);
    _sdk.OnFeaturesUpdated.Raise();
    RunFrames();
  }

  FakeTovrikPlatform& _sdk = FakeTovrikPlatform::Install();
  CommonConfig _config;
  NetworkService _network;
  TovrikRemoteConfig _remote{_network, _config};
};

TEST_F(TovrikRemoteConfigTest, TheStartWaitsForTheFirstFetchAndLaterFetchesArePassedOn) {
  int updates = 0;
  const Disposable watch = _remote.OnFeaturesUpdated().Subscribe([&] { ++updates; });
  // This fetch comes before Load and does not count as the awaited one: 30 frames later the start
  // is still waiting.
  Fetch(R"({"rv_timeout": 3})");
  const Task<> start = _remote.Load();
  RunFrames(30);
  EXPECT_FALSE(start.IsCompleted());

  Fetch(R"({"rv_timeout": 7, "visible_close_inter_button": false, "lto_positions": "[]", "ratio": 0.5})");
  EXPECT_TRUE(start.IsCompleted());
  // The fetch that ends the wait belongs to the start and is not passed on as an update. The one
  // after it is, which makes the count 1.
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(_remote.TryGetInteger("rv_timeout"), 7);
  EXPECT_EQ(_remote.TryGetBool("visible_close_inter_button"), false);
  EXPECT_EQ(_remote.TryGetText("lto_positions"), "[]");
  EXPECT_EQ(_remote.TryGetReal("ratio"), 0.5);
  EXPECT_FALSE(_remote.TryGetInteger("missing"));

  Fetch(R"({"rv_timeout": 9})");
  EXPECT_EQ(updates, 1);
}

TEST_F(TovrikRemoteConfigTest, WithoutAFetchTheStartGivesUpAfterItsTimeOrAtOnceOffline) {
  // With a timeout of 0 the start gives up within two frames, logs it and still completes, so the
  // game goes on with its defaults.
  _config.RemoteConfigTimeout = 0;
  const Task<> start = _remote.Load();
  RunFrames(2);
  EXPECT_TRUE(start.IsCompleted());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Config fetching timeout - use default config")));

  _host.SetNetworkReachable(false);
  NetworkService offlineNetwork;
  TovrikRemoteConfig offline(offlineNetwork, _config);
  // The timeout is now 5 and no frame is run, so completing at once can't come from the time
  // running out, but from the network being unreachable.
  _config.RemoteConfigTimeout = 5;
  EXPECT_TRUE(offline.Load().IsCompleted());
  EXPECT_THAT(
      TakeErrors(),
      testing::ElementsAre(testing::HasSubstr("Won't wait for config fetch because there is no internet connection")));
}

class TovrikInitializerTest : public HostTest {
 protected:
  ~TovrikInitializerTest() override { TovrikManager::Shutdown(); }

  CommonProfile _profile;
  TovrikConfig _config;
  Container _container;
  TovrikInitializer _initializer{_profile, _config, _container, nullptr};
};

// Three stages: no platform, a platform that has no client id yet, and one that has. The device's
// id serves for the first two, and the id is looked up anew at each call.
TEST_F(TovrikInitializerTest, TheUserIsTheSdksClientOrElseTheDevice) {
  EXPECT_EQ(_initializer.UserId(), Host::Current().DeviceId());
  FakeTovrikPlatform& sdk = FakeTovrikPlatform::Install();
  EXPECT_EQ(_initializer.UserId(), Host::Current().DeviceId());
  sdk.ClientIdValue = "client-7";
  EXPECT_EQ(_initializer.UserId(), "client-7");
}

TEST_F(TovrikInitializerTest, AnSdkThatHasStartedIsLeftAsItIs) {
  FakeTovrikPlatform& sdk = FakeTovrikPlatform::Install();
  _initializer.Load().Forget();
  EXPECT_EQ(TovrikManager::Platform(), &sdk);
  // The session stays at -1 and the platform gets no calls, so Load returned without starting
  // anything.
  EXPECT_EQ(_initializer.Session().Value(), -1);
  EXPECT_THAT(sdk.Calls, testing::IsEmpty());
}

}  // namespace
}  // namespace Kelvane::Core
