/*
 * Runs the rewarded video and interstitial steps inside a whole game with an open level, while a
 * scripted mediator decides whether ads load and how their shows end. The test passes that
 * mediator to the step objects it creates; the other services come from the running game's
 * container. Results are then read from several sides: the step's task, the profile counters, the
 * wallet, the logged events, the plugin's journal and the panels on screen. The journal is read by
 * position, so a test must call Calls() to drop what earlier steps wrote before it compares exact
 * calls.
 */
#include <nlohmann/json.hpp>

#include "core/analytics/analytics_service.hpp"
#include "core/campaigns/interstitial_campaigns.hpp"
#include "core/campaigns/rewarded_video_products.hpp"
#include "core/common/ads_mediator.hpp"
#include "core/marketing/campaign_runner.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/system_view/fullscreen_spinner.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/world.hpp"
#include "sdk/model/products.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Core {
namespace {

using enum CampaignResult;
using testing::ElementsAre;
using testing::IsEmpty;

/// A mediator whose loads and shows end as the test says; a load or show left open waits for the test.
class FakeAds final : public IAdsMediator {
 public:
  ReactiveProperty<bool>& IsBannerRequired() override { return _bannerRequired; }
  ReadOnlyReactiveProperty<bool> IsBannerActive() const override { return _bannerActive; }
  Observable<AdShowResult> OnBannerEvent() const override { return _bannerEvents; }
  Observable<AdImpression> OnBannerClicked() const override { return _bannerClicks; }
  int BannerHeight() const override { return 0; }
  Color BannerBackgroundColor() const override { return {}; }
  void SetBannerBackgroundColor(Color) override {}
  Color BannerCloseColor() const override { return {}; }
  // Each hold raises the count until its Disposable is released, so a test can prove that a step
  // gave back every hold by finding zero at the end. The callback keeps a pointer to this
  // mediator, which therefore has to outlive the holds.
  Disposable TemporaryDisableBanner() override {
    ++BannerHolds;
    return Disposable([this] { --BannerHolds; });
  }
  void RefreshBanner() override {}

  bool IsRewardedVideoReady() const override { return Ready; }
  bool IsInterVideoReady() const override { return Ready; }
  Task<AdLoadResult> LoadRewardVideoAsync() override { return Load(); }
  Task<AdLoadResult> LoadInterVideoAsync() override { return Load(); }
  Task<AdShowResult> ShowRewardedVideoAsync(std::string placement, ShowCallbacks callbacks) override {
    // Both kinds of ad go through the same Show, so Shown lists the placements of videos and
    // interstitials together, in the order they were played.
    return Show(std::move(placement), std::move(callbacks));
  }
  Task<AdShowResult> ShowInterVideoAsync(std::string placement, ShowCallbacks callbacks) override {
    return Show(std::move(placement), std::move(callbacks));
  }

  // Answers both readiness questions and also decides whether a load completes at once or stays
  // open until Fill().
  bool Ready = true;
  /// Fills the loads that wait, and makes the mediator ready.
  void Fill() {
    // Ready is set before the result, so that code resumed by the finished load already finds the
    // mediator ready. The source is replaced afterwards, because a completed one would end later
    // loads at once even with Ready set to false again.
    Ready = true;
    _loading.TrySetResult(AdLoadResult::Ready(Impression()));
    _loading = {};
  }
  // The end of each following show, until a test changes it. By default the ad is watched to its
  // end.
  AdShowResult Outcome{.State = AdShowState::Showed, .Displayed = true};
  // How many times one show reports its display: 0 stands for an ad that never appeared, 2 for one
  // that repeats itself.
  int DisplayedCalls = 1;
  /// Whether a display comes with its impression.
  bool Impressions = true;
  std::vector<std::string> Shown;
  int BannerHolds = 0;

 private:
  static AdImpression Impression() { return std::make_shared<Tovrik::ApplovinAdsImpression>(); }
  // Loads that are open at the same time share one source, so a single Fill() completes them all.
  Task<AdLoadResult> Load() {
    if (Ready) return FromResult(AdLoadResult::Ready(Impression()));
    return _loading.GetTask();
  }
  Task<AdShowResult> Show(std::string placement, ShowCallbacks callbacks) {
    // The placement is recorded first and the Displayed callbacks run before the result exists,
    // all within the call, so the returned task is already complete. Clearing Impressions removes
    // the impression from the result only; the callbacks still receive one.
    Shown.push_back(std::move(placement));
    for (int call = 0; call < DisplayedCalls; ++call)
      if (callbacks.Displayed) callbacks.Displayed(Impression());
    AdShowResult result = Outcome;
    if (result.Displayed && Impressions) result.Impression = Impression();
    return FromResult(result);
  }

  ReactiveProperty<bool> _bannerRequired;
  ReactiveProperty<bool> _bannerActive;
  Subject<AdShowResult> _bannerEvents;
  Subject<AdImpression> _bannerClicks;
  CompletionSource<AdLoadResult> _loading;
};

/// The ad steps in the whole game, over a level, against a mediator that the test scripts.
class AdStepsTest : public Zovavod::LevelTest {
 protected:
  // The last call throws its list away: it moves the journal position past the calls made while
  // the level opened, so that tests see only their own.
  void SetUp() override {
    Open({"aaa.AAA", "aaa.AAA", "bbb.BBB", "bbb.BBB"});
    Drive("until Pause\nwait 1");
    Calls();
  }

  Container& App() { return *World::Current().ActiveScene().GetContainer(); }
  CommonProfile& Profile() { return Resolve<CommonProfile>(); }

  // The step object points at the fixture's mediator but shares the profile and wallet of the
  // running game, so counts and payments outlast the object and carry over to the next one made in
  // the same test.
  std::unique_ptr<RewardedVideoProducts> Videos() {
    return std::make_unique<RewardedVideoProducts>(
        App(), &_ads, Resolve<NetworkService>(), Resolve<FullscreenSpinner>(), Resolve<AnalyticsService>(), Profile(),
        Resolve<Wallet>(), &Resolve<PurchaseHandler>(), Resolve<TovrikConfig>());
  }
  std::unique_ptr<InterstitialCampaigns> Interstitials() {
    return std::make_unique<InterstitialCampaigns>(App(), &_ads, Resolve<NetworkService>(), Resolve<Wallet>(),
                                                   Profile(), Resolve<TovrikConfig>(), Resolve<IEngineEventsFacade>(),
                                                   Resolve<IModuleHistory>(), Resolve<PurchaseHandler>());
  }

  /// A video that pays one hint once it has been watched `count` times.
  static ProductDef HintVideo(int count) {
    auto product = std::make_shared<Tovrik::RewardProduct>();
    product->ProductID = "hint_video_test";
    product->Count = count;
    // What the video pays stands in the product's context as a JSON list under "items"; here that
    // is one hint for each payment.
    product->Context = Tovrik::AttributeMap{
        {"items", std::make_shared<const Json>(Json::parse(R"([{"bonus": "hint", "count": 1}])"))}};
    return ProductDef(product);
  }
  static std::shared_ptr<Tovrik::RewardedVideoCampaign> VideoCampaign() {
    auto campaign = std::make_shared<Tovrik::RewardedVideoCampaign>();
    campaign->Name = "hint_video_test";
    campaign->Type = Tovrik::CampaignType::RewardedVideo;
    return campaign;
  }
  // The times matter to the loader test: the ad may load earlier, but the loader stays for
  // MinTime. Empty attributes leave the screen's own Attributes untouched, and the countdown is
  // asked for through them.
  static std::shared_ptr<Tovrik::InterstitialCampaign> Inter(Tovrik::SplashscreenType type,
                                                             Tovrik::AttributeMap attributes = {}) {
    auto campaign = std::make_shared<Tovrik::InterstitialCampaign>();
    campaign->Name = "inter_test";
    campaign->Screen.Type = type;
    campaign->Screen.MaxTime = 5;
    campaign->Screen.Timeout = 5;
    campaign->Screen.MinTime = 2;
    if (!attributes.empty()) campaign->Screen.Attributes = std::move(attributes);
    return campaign;
  }

  /// The plugin's calls since the last look, as "method arg arg", without the campaign lookups.
  std::vector<std::string> Calls() {
    // Reads the whole journal but starts at _seen, keeps the methods that begin with "track" and
    // joins their arguments with spaces. A line with the method trackRewardGranted and the
    // argument hint_video_test becomes "trackRewardGranted hint_video_test". Arguments that are
    // not strings are written as JSON.
    std::vector<std::string> calls;
    const Json lines = Drive("journal tovrik-plugin")["lines"];
    for (size_t index = _seen; index < lines.size(); ++index) {
      const Json& line = lines[index];
      const std::string method = line["method"];
      // The game's own events are the analytics tests' to read.
      if (!method.starts_with("track") || method == "trackCustomEvent") continue;
      std::string call = method;
      // An ad's impression is told by its campaign type alone.
      const Json args = method == "trackAdsImpression" ? Json::array({line["args"][0]}) : line["args"];
      for (const Json& argument : args)
        call += " " + (argument.is_string() ? argument.get<std::string>() : argument.dump());
      calls.push_back(call);
    }
    // The position moves past skipped lines too, so a second call in a row returns only what was
    // written in between.
    _seen = lines.size();
    return calls;
  }

  FakeAds _ads;
  // Index of the first journal line that Calls() has not read yet.
  size_t _seen = 0;
};

TEST_F(AdStepsTest, AVideoPaysOnEveryViewThatCompletesItsCount) {
  struct Case {
    int Count;
    std::vector<CampaignResult> Results;
  };
  // With a count of 3, six views pay at the third and the sixth, so the payment repeats. Counts of
  // 1 and 0 both pay at every view; zero must not block the reward.
  for (const Case& test : {Case{3, {None, None, Applied, None, None, Applied}}, Case{1, {Applied, Applied}},
                           Case{0, {Applied, Applied}}}) {
    SCOPED_TRACE(test.Count);
    // The cases share one product id, and the first leaves six views under it. Without the erase
    // the next case would start from six and its total would not match.
    Profile().RewardedProducts.erase("hint_video_test");
    const int counted = Profile().RewardedVideoCounter.Value();
    const int hints = Count(Zovavod::BonusType::Hint);
    const size_t logged = Events("rewarded_video").size();
    const auto videos = Videos();
    int paid = 0;
    for (const CampaignResult expected : test.Results) {
      const Task<CampaignResult> run =
          videos->GetRewardedVideoProduct(HintVideo(test.Count), "hintTapped", VideoCampaign(), {});
      ASSERT_TRUE(RunUntil([&run] { return run.IsCompleted(); }, 5));
      EXPECT_EQ(run.Result(), expected);
      if (expected == Applied) ++paid;
    }
    const int views = static_cast<int>(test.Results.size());
    // The product's counter holds all views and does not start again after a payment: after two
    // payments at a count of 3 it stands at 6.
    EXPECT_EQ(Profile().RewardedProducts["hint_video_test"].Value(), views);
    EXPECT_EQ(Profile().RewardedVideoCounter.Value(), counted + views);
    EXPECT_EQ(Count(Zovavod::BonusType::Hint), hints + paid);
    EXPECT_EQ(Events("rewarded_video").size(), logged + views);
    std::vector<std::string> granted;
    // Calls() is read once per case, which also moves past this case's calls, so the next case
    // counts only its own grants.
    for (const std::string& call : Calls())
      if (call.starts_with("trackRewardGranted")) granted.push_back(call);
    EXPECT_EQ(granted, std::vector<std::string>(paid, "trackRewardGranted hint_video_test"));
  }
}

TEST_F(AdStepsTest, AVideoNotWatchedToItsEndPaysNothing) {
  struct Case {
    std::string Name;
    AdShowResult Outcome;
    int DisplayedCalls;
    CampaignResult Result;
    std::vector<std::string> Calls;
  };
  // The state decides between Declined and Failed, while Displayed decides which call the plugin
  // gets: a displayed ad reports its impression even if it breaks off later, and one that never
  // appeared reports a failure with its state and error text.
  const std::vector<Case> cases{
      {"closed early", {.State = AdShowState::Closed, .Displayed = true}, 1, Declined, {"trackAdsImpression 7"}},
      // The impression is told once, however often the ad says it was displayed.
      {"failed once displayed",
       {.State = AdShowState::MediatorError, .Displayed = true, .Error = "lost"},
       2,
       Failed,
       {"trackAdsImpression 7"}},
      {"never displayed",
       {.State = AdShowState::MediatorError, .Error = "lost"},
       0,
       Failed,
       {"trackImpressionFail 7 FailType=MediatorError. Error: lost"}},
  };
  const auto videos = Videos();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    _ads.Outcome = test.Outcome;
    _ads.DisplayedCalls = test.DisplayedCalls;
    const int counted = Profile().RewardedVideoCounter.Value();
    const int hints = Count(Zovavod::BonusType::Hint);
    const size_t failures = Events("rewarded_video_failed").size();
    const Task<CampaignResult> run = videos->GetRewardedVideoProduct(HintVideo(1), "hintTapped", VideoCampaign(), {});
    ASSERT_TRUE(RunUntil([&run] { return run.IsCompleted(); }, 5));
    EXPECT_EQ(run.Result(), test.Result);
    EXPECT_EQ(Profile().RewardedVideoCounter.Value(), counted);
    EXPECT_EQ(Count(Zovavod::BonusType::Hint), hints);
    // Only a failure logs this event. A player who closes the video early has declined it, which
    // is not an error.
    EXPECT_EQ(Events("rewarded_video_failed").size(), failures + (test.Result == Failed ? 1 : 0));
    EXPECT_EQ(Calls(), test.Calls);
    // Nothing is held once the step has ended.
    EXPECT_FALSE(EventSystem::Current().IsLocked());
  }
}

TEST_F(AdStepsTest, AVideoThatDoesNotLoadShowsTheErrorPanelAndFailsOnceItIsClosed) {
  const auto videos = Videos();
  _ads.Ready = false;
  // The result is read below without driving the game any further, so with no network and nothing
  // loaded the step has to end within the call itself, without a spinner or a wait.
  Drive("offline on\nwait 1.1");
  const Task<CampaignResult> offline = videos->GetRewardedVideoProduct(HintVideo(1), "hintTapped", VideoCampaign(), {});
  EXPECT_EQ(offline.Result(), NoInternet);
  EXPECT_THAT(Calls(), ElementsAre("trackImpressionFail 7 No internet"));

  Drive("offline off\nwait 1.1");
  const Task<CampaignResult> run = videos->GetRewardedVideoProduct(HintVideo(1), "hintTapped", VideoCampaign(), {});
  // Four seconds is still inside the five that the load may take, so the step is open and the
  // spinner covers the game. The next wait, of up to two seconds, reaches past the limit.
  Drive("wait 4");
  EXPECT_FALSE(run.IsCompleted());
  EXPECT_EQ(Drive("visible SpinnerPanel")["visible"], true);
  Drive("until ErrorPanel/Close 2");
  EXPECT_THAT(Drive("ui")["nodes"].dump(), testing::HasSubstr("Something went wrong."));
  // The failure has already been reported to the plugin here, yet the step stays open until the
  // player closes the panel; its caller goes on only after the tap.
  EXPECT_FALSE(run.IsCompleted());
  EXPECT_THAT(Calls(), ElementsAre("trackImpressionFail 7 FailType=Timeout. Error: Ad wasn't loaded during 5 seconds"));
  Drive("tap ErrorPanel/Close\nwait 1");
  EXPECT_EQ(run.Result(), Failed);
  EXPECT_TRUE(_ads.Shown.empty());
}

TEST_F(AdStepsTest, AnInterstitialReadyPlaysAtOnceAndOneThatLoadsLaterPlaysWhenItHas) {
  const auto interstitials = Interstitials();
  const int counted = Profile().InterVideoCounter.Value();
  const Task<CampaignResult> now =
      interstitials->ShowInterCampaign("levelOpened", Inter(Tovrik::SplashscreenType::No), {});
  ASSERT_TRUE(RunUntil([&now] { return now.IsCompleted(); }, 5));
  EXPECT_EQ(now.Result(), Applied);
  // Closed before its end, an interstitial still counts as shown.
  _ads.Outcome = {.State = AdShowState::Closed, .Displayed = true};
  const Task<CampaignResult> closed =
      interstitials->ShowInterCampaign("levelOpened", Inter(Tovrik::SplashscreenType::No), {});
  ASSERT_TRUE(RunUntil([&closed] { return closed.IsCompleted(); }, 5));
  EXPECT_EQ(closed.Result(), Applied);
  EXPECT_EQ(Profile().InterVideoCounter.Value(), counted + 2);
  EXPECT_THAT(_ads.Shown, ElementsAre("levelOpened", "levelOpened"));

  _ads.Ready = false;
  // With nothing loaded, this step does not keep its caller waiting: it returns Delayed at once,
  // leaves one entry with the host and does not lock input while the load is open.
  const Task<CampaignResult> later =
      interstitials->ShowInterCampaign("levelOpened", Inter(Tovrik::SplashscreenType::Popup), {});
  EXPECT_EQ(later.Result(), Delayed);
  EXPECT_EQ(Resolve<ICampaignStepsHost>().Delayed().Count(), 1);
  EXPECT_FALSE(EventSystem::Current().IsLocked());
  Drive("wait 1");
  // Completing the load is enough to play the delayed ad; the step is not called again. The
  // scripted outcome is still Closed, and the view counts all the same, which makes three.
  _ads.Fill();
  Drive("wait 1");
  EXPECT_EQ(_ads.Shown.size(), 3);
  EXPECT_EQ(Resolve<ICampaignStepsHost>().Delayed().Count(), 0);
  EXPECT_EQ(Profile().InterVideoCounter.Value(), counted + 3);
  EXPECT_EQ(_ads.BannerHolds, 0);
  EXPECT_FALSE(EventSystem::Current().IsLocked());

  // One that says it was displayed but gives no impression is reported as failed to show.
  _ads.Outcome = {.State = AdShowState::Showed, .Displayed = true};
  _ads.Impressions = false;
  // Drops the calls of the three ads above, so that the exact comparison below sees only this one.
  Calls();
  const Task<CampaignResult> unseen =
      interstitials->ShowInterCampaign("levelOpened", Inter(Tovrik::SplashscreenType::No), {});
  ASSERT_TRUE(RunUntil([&unseen] { return unseen.IsCompleted(); }, 5));
  EXPECT_THAT(Calls(), ElementsAre("trackImpressionFail 2 FailType=Showed. Error: "));
  _ads.Impressions = true;

  // Whoever owns no-ads sees none, and offline with nothing loaded there is none to see.
  Resolve<Wallet>().NonConsumables.Change("noads", true);
  // The mediator is ready here, so None can only come from the purchase. It is taken back before
  // the offline check, which would otherwise end in None as well.
  EXPECT_EQ(interstitials->ShowInterCampaign("levelOpened", Inter(Tovrik::SplashscreenType::No), {}).Result(), None);
  Resolve<Wallet>().NonConsumables.Change("noads", false);
  _ads.Ready = false;
  Drive("offline on\nwait 1.1");
  EXPECT_EQ(interstitials->ShowInterCampaign("levelOpened", Inter(Tovrik::SplashscreenType::No), {}).Result(),
            NoInternet);
  // Two ads played at once, one after its delay and one without an impression make four; the
  // no-ads and offline calls never reached the mediator.
  EXPECT_EQ(_ads.Shown.size(), 4);
}

TEST_F(AdStepsTest, ALoaderStaysItsLeastTimeAndACountdownCountsToTheAd) {
  const auto interstitials = Interstitials();
  _ads.Ready = false;
  const Task<CampaignResult> loaded =
      interstitials->ShowInterCampaign("levelOpened", Inter(Tovrik::SplashscreenType::LoaderSplash), {});
  Drive("until InterLoaderPanel 1");
  _ads.Fill();
  Drive("wait 1");
  // The ad is loaded, but the loader has been up for about one second of its MinTime of 2, so the
  // step must still hold it on screen.
  EXPECT_FALSE(loaded.IsCompleted());
  EXPECT_EQ(Drive("visible InterLoaderPanel")["visible"], true);
  ASSERT_TRUE(RunUntil([&loaded] { return loaded.IsCompleted(); }, 3));
  EXPECT_EQ(loaded.Result(), Applied);

  _ads.Ready = false;
  // The countdown changes the step's shape: with countdown_active it returns Delayed instead of
  // staying open behind the loader, and the panel appears once the ad has loaded.
  const Task<CampaignResult> counted = interstitials->ShowInterCampaign(
      "levelOpened",
      Inter(Tovrik::SplashscreenType::LoaderSplash, {{"countdown_active", true}, {"countdown_timer", 3.5}}), {});
  EXPECT_EQ(counted.Result(), Delayed);
  _ads.Fill();
  Drive("until AdsCountdownPanel 2\nwait 0.6");
  // The texts fit a count that starts at 3.5 rounded up and drops by one each full second: after
  // 0.6 s it still reads 4, after 2.6 s it reads 2. The ad has played by 5.1 s.
  EXPECT_THAT(Drive("ui")["nodes"].dump(), testing::HasSubstr("An ad starts in 4 s"));
  Drive("wait 2");
  EXPECT_THAT(Drive("ui")["nodes"].dump(), testing::HasSubstr("An ad starts in 2 s"));
  // Only the loader's ad has played so far; the counted one must wait for its countdown to end.
  EXPECT_EQ(_ads.Shown.size(), 1);
  Drive("wait 2.5");
  EXPECT_EQ(_ads.Shown.size(), 2);
  EXPECT_EQ(Drive("visible AdsCountdownPanel")["visible"], false);

  // A newer interstitial ends the one that counts down, which then never plays.
  _ads.Ready = false;
  const Task<CampaignResult> first = interstitials->ShowInterCampaign(
      "levelOpened", Inter(Tovrik::SplashscreenType::LoaderSplash, {{"countdown_active", true}}), {});
  _ads.Fill();
  Drive("until AdsCountdownPanel 2");
  // Cleared again after Fill(), so the second interstitial finds nothing loaded and stays waiting.
  // If it were ready, it could show a countdown of its own and hide whether the first was really
  // ended.
  _ads.Ready = false;
  const Task<CampaignResult> second = interstitials->ShowInterCampaign(
      "levelOpened", Inter(Tovrik::SplashscreenType::LoaderSplash, {{"countdown_active", true}}), {});
  Drive("wait 1");
  EXPECT_EQ(Drive("visible AdsCountdownPanel")["visible"], false);
  EXPECT_EQ(_ads.Shown.size(), 2);
  Drive("forget-errors");
}

}  // namespace
}  // namespace Kelvane::Core
