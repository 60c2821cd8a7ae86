#include "core/ads/max_mediator.hpp"
#include "core/ads/placeholder/placeholder_ad_network.hpp"
#include "core/ads/reward_load_error_popup.hpp"
#include "core/common/ads_mediator.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/input/event_system.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/level_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;

/// The stand-in ad network in the whole game, over a timer level.
class PlaceholderAdsTest : public Zovavod::LevelTest {
 protected:
  // The closing wait gives the ads time to load, as tests ask for a ready video or a visible
  // banner with their first line.
  void SetUp() override {
    Zovavod::LevelInfo level = Zovavod::SketchLevel({"aaa.AAA", "aaa.AAA", "bbb.BBB", "bbb.BBB"});
    level.WithTimer = true;
    level.LevelTime = 20;
    Open(level);
    Drive("until Pause\nwait 1");
  }

  IAdsMediator& Ads() { return Resolve<IAdsMediator>(); }
  PlaceholderAdNetwork& Network() { return Resolve<PlaceholderAdNetwork>(); }
  // Tests compare this value only with an earlier reading of itself, so it does not matter which
  // way the clock counts.
  float LevelTime() { return Drive("level")["time"].get<float>(); }

  /// Shows a rewarded video and notes what the mediator heard.
  Task<AdShowResult> ShowRewarded() {
    // The callback keeps a pointer to the fixture, so the fixture has to outlive the show.
    IAdsMediator::ShowCallbacks callbacks{.Displayed = [this](const AdImpression&) { _heard.push_back("displayed"); }};
    return Ads().ShowRewardedVideoAsync("test", callbacks);
  }

  std::vector<std::string> _heard;
};

// Game time stands at scale 0 behind the ad while the ad's own countdown goes on, so the countdown
// cannot depend on scaled time. The task completes with the tap on Close, not with the end of the
// countdown.
TEST_F(PlaceholderAdsTest, AWatchedVideoHoldsTheGameStillAndAloneTakesTapsThenRewards) {
  ASSERT_TRUE(Ads().IsRewardedVideoReady());
  const float before = LevelTime();
  const Task<AdShowResult> show = ShowRewarded();
  Drive("until PlaceholderAd/Close 2\nwait 1");
  EXPECT_THAT(_heard, ElementsAre("displayed"));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(EventSystem::Current().IsLocked());
  // Pause is still drawn, so FindVisible finds it and may be dereferenced; it is only the tap that
  // no longer gets through.
  EXPECT_FALSE(Inspection::IsTappable(*Inspection::FindVisible("Pause")));
  const float shown = Drive("ads")["remaining"].get<float>();
  // More than five seconds must be left here, so that the two seconds waited next end before the
  // countdown does and the difference is exactly the time waited.
  EXPECT_GT(shown, 5);
  Drive("wait 2");
  EXPECT_NEAR(Drive("ads")["remaining"].get<float>(), shown - 2, 0.05);

  // Longer than the level's clock, which does not move behind the ad.
  Drive("wait 20");
  EXPECT_EQ(State(), "playing");
  EXPECT_NEAR(LevelTime(), before, 0.1);
  // The countdown is over by now, as the Showed result below confirms, yet the show stays open
  // until the player closes it.
  EXPECT_FALSE(show.IsCompleted());
  Drive("tap PlaceholderAd/Close\nwait 1");
  EXPECT_EQ(show.Result().State, AdShowState::Showed);
  EXPECT_TRUE(show.Result().Displayed);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(EventSystem::Current().IsLocked());
  EXPECT_FALSE(Inspection::FindVisible("PlaceholderAd"));
  // The next one loads at once.
  Drive("wait 1");
  EXPECT_TRUE(Ads().IsRewardedVideoReady());
}

// Four outcomes run one after another in the same game: cut short, closed by hand, failed to
// display and nothing to load. Each show must be completed before the next outcome is set.
TEST_F(PlaceholderAdsTest, TheScriptedOutcomesReachTheMediator) {
  Drive("ads early-close");
  const Task<AdShowResult> early = ShowRewarded();
  // Nobody taps here: the ad goes away by itself, and the show still counts as displayed although
  // it ends as Closed.
  Drive("until PlaceholderAd/Close 2\nwait 3");
  ASSERT_TRUE(early.IsCompleted());
  EXPECT_EQ(early.Result().State, AdShowState::Closed);
  EXPECT_TRUE(early.Result().Displayed);

  // Closing a rewarded video by hand before its end pays nothing either.
  Drive("ads fill\nwait 1");
  const Task<AdShowResult> closed = ShowRewarded();
  // The tap comes as soon as the button appears. The same tap after a finished countdown gives
  // Showed, as in the test above.
  Drive("until PlaceholderAd/Close 2\ntap PlaceholderAd/Close\nwait 2");
  ASSERT_TRUE(closed.IsCompleted());
  EXPECT_EQ(closed.Result().State, AdShowState::Closed);

  Drive("ads display-failure\nwait 1");
  const Task<AdShowResult> failed = ShowRewarded();
  Drive("wait 1");
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_EQ(failed.Result().State, AdShowState::MediatorError);
  EXPECT_FALSE(failed.Result().Displayed);
  // ElementsAre also proves that the two closed videos before this one logged no error, since
  // TakeErrors empties the log only when it is called.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Failed to show RewardVideo with id zovavod-rewarded")));

  Drive("ads no-fill\nwait 1");
  EXPECT_FALSE(Ads().IsRewardedVideoReady());
  // The result is read without letting a frame pass: a show with no video loaded is refused at
  // once instead of waiting for one.
  EXPECT_EQ(ShowRewarded().Result().State, AdShowState::NotReady);
  const Task<AdLoadResult> load = Ads().LoadRewardVideoAsync();
  Drive("wait 1");
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_EQ(load.Result().State, AdLoadState::MediatorError);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Can't load reward video zovavod-rewarded")));
}

// Unlike a rewarded video, which offers Close from the start, an interstitial keeps the button
// hidden at first. Closing it once the button is there counts as Showed.
TEST_F(PlaceholderAdsTest, AnInterstitialCanBeSkippedOnlyOnceItsCountdownHasRunOut) {
  const Task<AdShowResult> show = Ads().ShowInterVideoAsync("test", {});
  Drive("until PlaceholderAd 2\nwait 1");
  EXPECT_FALSE(Inspection::FindVisible("PlaceholderAd/Close"));
  Drive("until PlaceholderAd/Close 6\ntap PlaceholderAd/Close\nwait 1");
  EXPECT_EQ(show.Result().State, AdShowState::Showed);
}

TEST_F(PlaceholderAdsTest, TheBannerStandsOnTheBottomWhileALevelIsPlayed) {
  EXPECT_TRUE(Ads().IsBannerActive().Value());
  EXPECT_TRUE(Inspection::FindVisible("PlaceholderBanner/Strip"));
  EXPECT_TRUE(Inspection::FindVisible("BannerBackground/Strip"));
  Drive("tap Pause\nwait 1");
  // Pausing hides the banner although IsBannerRequired is not touched by the test, and continuing
  // brings it back.
  EXPECT_FALSE(Inspection::FindVisible("PlaceholderBanner/Strip"));
  Drive("tap PausePopup/Continue\nwait 1");
  EXPECT_TRUE(Inspection::FindVisible("PlaceholderBanner/Strip"));

  // The strip follows the last wish, however quickly the wishes come.
  Ads().IsBannerRequired().Set(false);
  Ads().IsBannerRequired().Set(true);
  Ads().IsBannerRequired().Set(false);
  Drive("wait 1");
  EXPECT_FALSE(Inspection::FindVisible("BannerBackground/Strip"));
  EXPECT_FALSE(Inspection::FindVisible("PlaceholderBanner/Strip"));
  Ads().IsBannerRequired().Set(true);
  Drive("wait 1");
  EXPECT_TRUE(Inspection::FindVisible("BannerBackground/Strip"));
  EXPECT_TRUE(Inspection::FindVisible("BannerBackground/Strip/BannerClose"));

  // The "Tovrik" settings may take the strip's close button away.
  Resolve<TovrikConfig>().VisibleCloseBannerButton = false;
  // The strip is already up when the setting changes, so it is taken down and put up again before
  // the button is looked for.
  Ads().IsBannerRequired().Set(false);
  Drive("wait 1");
  Ads().IsBannerRequired().Set(true);
  Drive("wait 1");
  EXPECT_TRUE(Inspection::FindVisible("BannerBackground/Strip"));
  EXPECT_FALSE(Inspection::FindVisible("BannerBackground/Strip/BannerClose"));

  // Bought away: neither the banner nor its strip.
  Resolve<Wallet>().NonConsumables.Change(NonConsumableType::NoAds, true);
  // IsBannerRequired is still true from the last Set, so the purchase alone has to take both
  // strips away.
  Drive("wait 1");
  EXPECT_FALSE(Inspection::FindVisible("PlaceholderBanner/Strip"));
  EXPECT_FALSE(Inspection::FindVisible("BannerBackground/Strip"));
}

// LoadPanel and ShowAndWaitForResult are separate tasks: the panel must have loaded before its
// result can be used, and the second task stays open until the button is tapped.
TEST_F(PlaceholderAdsTest, TheRewardLoadErrorPopupSaysSoAndCloses) {
  auto& loader = Resolve<IPanelOf<RewardLoadErrorPopup>>();
  const Task<Ref<RewardLoadErrorPopup>> loading = loader.LoadPanel();
  Drive("wait 0.5");
  const Task<PlainPopupResult> result = loading.Result()->ShowAndWaitForResult();
  Drive("until RewardLoadErrorPopup/Ok");
  Drive("ui\nexpect nodes has {\"text\": \"The video could not be loaded. Please try again in a moment.\"}");
  Drive("expect nodes has {\"text\": \"OK\"}\ntap RewardLoadErrorPopup/Ok\nwait 1");
  EXPECT_EQ(result.Result(), PlainPopupResult::Ok);
}

}  // namespace
}  // namespace Kelvane::Core
