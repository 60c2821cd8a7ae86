/*
 * Checks what starting the SDK does: the calls it makes on the platform and their order, which
 * platform it picks for the host, what it refuses before a start or on a second one, and where its
 * task queue lives. Some tests hand in a fake platform through `InitializeWith`; others go through
 * `Initialize` and let the SDK choose. The manager's state is static, so a test that left it
 * running would make the next start throw. The fixtures therefore shut it down in their
 * destructors.
 */
#include "engine/host/temporary_folder.hpp"
#include "sdk/android/tovrik_android.hpp"
#include "sdk/editor/tovrik_editor.hpp"
#include "tests/sdk/sdk_test.hpp"

namespace Kelvane::Tovrik {
namespace {

using testing::ElementsAre;

class StartUpTest : public SdkTest {};

// Answers every request with a banner named after the event, so a campaign that comes back proves
// that this source was asked.
class OneCampaign final : public TovrikEditorMoq {
 public:
  std::shared_ptr<ICampaign> CampaignFor(const std::string& eventName, const CustomParams&, bool) override {
    auto campaign = std::make_shared<BannerCampaign>();
    campaign->Name = eventName;
    return campaign;
  }
};

TEST_F(StartUpTest, StartsThePlatformWithTheSettingsInOrderAndHostsTheQueue) {
  TovrikConfig config{.AppName = "Zovavod",
                      .Environment = Environment::Staging,
                      .AuthorizationStatus = AuthorizationStatus::Unknown,
                      .IsLoggingEnabled = false,
                      .RevenuePerCountryPath = "a.json",
                      .RevenueLevelsPath = "b.json",
                      .DefaultCurrencyRatesPath = "c.json",
                      .SubscriptionMultipliersPath = "d.json"};
  EXPECT_FALSE(TovrikManager::Initialized());
  Start(config);
  // The config names its files relative to this folder, and the tracker gets the joined paths.
  const std::string streaming = TovrikManager::StreamingAssetsPath() + "/";
  // The whole list is fixed, order included: "InitializeSdk" comes first and "Setup" last, after
  // the settings. Logging is passed on even when it is off. `_platform` is still usable because
  // `Start` moved the owning pointer and not the object.
  EXPECT_THAT(_platform.Calls,
              ElementsAre("InitializeSdk Zovavod", "SetLoggingEnabled", "SetEnvironment", "SetAuthorizationStatus",
                          "SetupConversionTracker " + streaming + "a.json " + streaming + "b.json " + streaming +
                              "c.json " + streaming + "d.json",
                          "Setup"));
  EXPECT_TRUE(TovrikManager::Initialized());
  EXPECT_EQ(TovrikManager::Environment(), Environment::Staging);
  EXPECT_EQ(TovrikManager::AuthorizationStatus(), AuthorizationStatus::Unknown);

  Node* root = TovrikManager::Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name(), "Tovrik SDK");
  EXPECT_EQ(root->GetComponent<TaskScheduler>(), &TovrikManager::Scheduler());
}

TEST_F(StartUpTest, ASecondStartThrowsAndLeavesTheFirstRunning) {
  _platform.Session = 3;
  Start();
  EXPECT_THROW(TovrikManager::InitializeWith(std::make_unique<FakeTovrikPlatform>(), {}),
               TovrikAlreadyInitializedException);
  // The refusal must come before anything is replaced, or the first platform and its session
  // number would be lost.
  EXPECT_EQ(TovrikManager::Platform(), &_platform);
  EXPECT_EQ(TovrikManager::SessionNumber(), 3);
}

TEST_F(StartUpTest, ListenersFromBeforeTheStartHearThePlatformAfterIt) {
  std::vector<int> sessions;
  int foreground = 0;
  const Disposable a = TovrikManager::OnSessionChanged().Subscribe([&sessions](int n) { sessions.push_back(n); });
  const Disposable b = TovrikManager::OnApplicationEnterForeground().Subscribe([&foreground] { ++foreground; });
  Start();
  std::thread([this] {
    _platform.OnSessionChanged.Raise(4);
    _platform.OnApplicationEnterForeground.Raise();
  }).join();
  // No frame has run since the raise, so these two events are passed on directly, on the thread
  // that raised them. Their listeners can't count on the main thread.
  EXPECT_THAT(sessions, ElementsAre(4));
  EXPECT_EQ(foreground, 1);
}

TEST_F(StartUpTest, BeforeTheStartNothingIsForwarded) {
  EXPECT_FALSE(TovrikManager::Initialized());
  try {
    TovrikManager::SessionNumber();
    FAIL();
  } catch (const TovrikNotInitializedException& error) {
    EXPECT_THAT(error.what(), testing::EndsWith("before use SessionNumber"));
  }
  EXPECT_THROW(TovrikManager::Scheduler(), TovrikNotInitializedException);
}

TEST_F(StartUpTest, APhoneTalksToItsPluginAndNotToTheEditorsDataSource) {
  // The fixture's host is not an editor, so the data source in the config goes unused and the
  // lookup below gives null.
  TovrikManager::Initialize({.EditorMoq = std::make_shared<OneCampaign>()});
  EXPECT_NE(dynamic_cast<TovrikAndroid*>(TovrikManager::Platform()), nullptr);
  EXPECT_EQ(TovrikManager::CampaignFor("bannerDefault"), nullptr);
  EXPECT_TRUE(TovrikManager::Initialized());
}

TEST_F(StartUpTest, TheEditorFeedsTheEmulationFromItsDataSource) {
  TemporaryFolder data;
  // Must exist before `Initialize`, which picks the platform by the host.
  Host editor({.DataFolder = data.Path(), .Editor = true});
  TovrikManager::Initialize({.EditorMoq = std::make_shared<OneCampaign>()});
  const std::shared_ptr<ICampaign> campaign = TovrikManager::CampaignFor("bannerDefault");
  ASSERT_NE(campaign, nullptr);
  EXPECT_EQ(campaign->Name, "bannerDefault");
  // Called here because `editor` and `data` are destroyed at the end of this body, before the
  // fixture's destructor. That destructor shuts down once more, so a repeated call must do no
  // harm.
  TovrikManager::Shutdown();
}

class StartUpWithoutSceneTest : public HostTest {
 protected:
  ~StartUpWithoutSceneTest() override { TovrikManager::Shutdown(); }
};

TEST_F(StartUpWithoutSceneTest, TheQueueStillSteps) {
  TovrikManager::InitializeWith(std::make_unique<FakeTovrikPlatform>(), {});
  // Without a scene there is no node to carry the queue, yet frames must still step it.
  EXPECT_EQ(TovrikManager::Root(), nullptr);
  std::vector<int> ran;
  std::thread([&ran] { TovrikManager::Scheduler().Enqueue([&ran] { ran.push_back(1); }, "test"); }).join();
  EXPECT_TRUE(ran.empty());
  RunFrames();
  EXPECT_THAT(ran, ElementsAre(1));
}

}  // namespace
}  // namespace Kelvane::Tovrik
