/*
 * Plays the shipped campaigns document through the Android bridge, from the spot the game names to
 * the campaign that comes back. Some tests ask the bridge and move the clock, the level or the
 * date; others read the document directly and compare its offers, prices and packs. A later launch
 * is made as a second host over the same data folder, since launches and sessions are counted
 * across hosts there. Changes to the document's campaigns, levels or dates can therefore break
 * these tests without any change in code.
 */
#include <nlohmann/json.hpp>

#include "core/store/placeholder_store.hpp"
#include "engine/async/time.hpp"
#include "engine/describe/value_type.hpp"
#include "engine/host/files.hpp"
#include "engine/host/tovrik_plugin/tovrik_plugin.hpp"
#include "sdk/android/tovrik_android.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Tovrik {
namespace {

using namespace std::chrono_literals;

/// The shipped campaigns document, played through the bridge and the desktop's plugin as the game plays it.
class ShippedPlanTest : public HostTest {
 protected:
  // This start counts as the first launch and the first session, which several campaigns below are
  // held back from.
  ShippedPlanTest() { _bridge.InitializeSdk("zovavod", "", ""); }

  // The host belongs to the base class, so it is ready before the bridge is built over it.
  TovrikAndroid _bridge{_host.Java()};
};

TEST_F(ShippedPlanTest, EveryBoosterSpotOffersAVideoThatPaysOneOfIt) {
  // The lose popup and the extra cell play their video at once; an empty booster shows its video's refill popup,
  // once its store offer has been closed unbought.
  const struct {
    // An empty Screen means that the video plays without a popup of its own, and then the campaign
    // must have the type NoUI and no screen id.
    std::string Spot, Bonus, Screen;
  } spots[] = {{"lose_screen_revive", "revive", ""},
               {"hintPromoClosed", "hint", "free_arrow_reward_screen"},
               {"shufflePromoClosed", "shuffle", "reward_screen"},
               {"lampPromoClosed", "lamp", "reward_screen"},
               {"clockPromoClosed", "timer", "reward_screen"},
               {"additional_cell", "additionalCell", ""},
               {"play_on_reward", "additionalCell", ""}};
  // Gathers the product ids, because no two of these spots may share a product.
  std::set<std::string> ids;
  for (const auto& [spot, bonus, screen] : spots) {
    // The cast gives null both when no campaign answers and when it is of another kind, so the
    // ASSERT covers both.
    const auto campaign = std::dynamic_pointer_cast<RewardedVideoCampaign>(_bridge.CampaignFor(spot, {}, true));
    ASSERT_TRUE(campaign) << spot;
    EXPECT_EQ(campaign->Type, CampaignType::RewardedVideo);
    EXPECT_EQ(campaign->Screen.Type, screen.empty() ? ScreenType::NoUI : ScreenType::Custom) << spot;
    EXPECT_EQ(campaign->Screen.ScreenId, screen) << spot;
    ASSERT_EQ(campaign->Products.size(), 1u);
    const auto& product = dynamic_cast<const RewardProduct&>(*campaign->Products[0]);
    EXPECT_EQ(product.Count, 1);
    EXPECT_TRUE(ids.insert(product.ProductID).second) << product.ProductID;
    const auto& items = *std::get<std::shared_ptr<const Json>>(product.Context->at("items"));
    // The payout is compared whole: for hintPromoClosed it must be exactly one entry with the
    // bonus hint and the count 1.
    EXPECT_EQ(items, Json::parse(fmt::format(R"([{{"bonus": "{}", "count": 1}}])", bonus))) << spot;
  }
  for (const std::string spot : {"hintTapped", "shuffleTapped", "lampTapped", "clockTapped"}) {
    const auto campaign = _bridge.CampaignFor(spot, {}, true);
    ASSERT_TRUE(campaign) << spot;
    EXPECT_EQ(campaign->Type, CampaignType::InApp) << spot;
  }
}

TEST_F(ShippedPlanTest, AnInterstitialBetweenLevelsComesFromTheTenthLevelOfALaterLaunchAndWaitsItsInterval) {
  // Asks as the game does between levels, and reports an impression whenever a campaign comes,
  // because the wait for the next one runs from there.
  const auto asked = [](TovrikAndroid& bridge, int64_t level) {
    const auto campaign = bridge.CampaignFor("levelOpened", {{"levelNumber", level}}, false);
    if (!campaign) return false;
    EXPECT_EQ(campaign->Type, CampaignType::Interstitial);
    bridge.TrackAdsImpression(CampaignType::Interstitial, ApplovinAdsImpression());
    return true;
  };
  _clock.Advance(120s);
  // The level is high enough and two minutes have passed, so the launch alone is what holds it
  // back.
  EXPECT_FALSE(asked(_bridge, 12)) << "the first launch";
  // The same data folder makes this host a later launch of the same installation.
  HostOptions options{.DataFolder = _host.DataFolder()};
  Host relaunched(options);
  TovrikAndroid later(relaunched.Java());
  later.InitializeSdk("zovavod", "", "");
  EXPECT_FALSE(asked(later, 12)) << "at once after the launch";
  _clock.Advance(90s);
  // Enough time has passed since the launch, so the level decides: 9 is refused and 10 is the
  // first to pass.
  EXPECT_FALSE(asked(later, 9));
  EXPECT_TRUE(asked(later, 10));
  _clock.Advance(60s);
  // Only 60 s have passed since the impression at level 10; the 31 s that follow make it 91, and
  // the same level is then answered.
  EXPECT_FALSE(asked(later, 11));
  _clock.Advance(31s);
  EXPECT_TRUE(asked(later, 11));
  EXPECT_FALSE(later.CampaignFor("level_open", {{"levelNumber", int64_t(11)}}, false));
}

TEST_F(ShippedPlanTest, ALongAbsenceIsWelcomedWithTheComebackGift) {
  // An hour away brings nothing, while 8 * 24 * 3600 = 691200 seconds, eight days, brings the
  // gift.
  EXPECT_FALSE(_bridge.CampaignFor("session_start", {{"away_time", int64_t(3600)}}, false));
  const auto gift = std::dynamic_pointer_cast<BonusCampaign>(
      _bridge.CampaignFor("session_start", {{"away_time", int64_t(8 * 24 * 3600)}}, false));
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->Products.at(0)->ProductID, "no_ui_comeback");
  EXPECT_EQ(gift->Screen.Type, ScreenType::NoUI);
}

TEST_F(ShippedPlanTest, ALaterSessionOpensWithAnInterstitialAfterHalfAMinuteAway) {
  // Forty seconds are enough in the later session below, so it is the first session that refuses
  // here.
  EXPECT_FALSE(_bridge.CampaignFor("hot_session_start", {{"away_time", int64_t(40)}}, false)) << "the first session";
  TovrikAndroid next(_host.Java());
  // The plugin is one per device; a second start in one run counts no session, so a later launch is a new host's.
  EXPECT_EQ(next.SessionNumber(), 1);
  HostOptions options{.DataFolder = _host.DataFolder()};
  {
    // Over the same folder this start becomes session 2. Being away for 20 s is too short, and 40
    // s is long enough.
    Host relaunched(options);
    TovrikAndroid later(relaunched.Java());
    later.InitializeSdk("zovavod", "", "");
    EXPECT_EQ(later.SessionNumber(), 2);
    EXPECT_FALSE(later.CampaignFor("hot_session_start", {{"away_time", int64_t(20)}}, false));
    const auto campaign = later.CampaignFor("hot_session_start", {{"away_time", int64_t(40)}}, false);
    ASSERT_TRUE(campaign);
    EXPECT_EQ(campaign->Name, "session_interstitial");
  }
}

TEST_F(ShippedPlanTest, TheFeaturesAndTheSessionArriveOnTheMainThreadLater) {
  int session = 0;
  bool features = false;
  // The subscriptions are held to the end of the test, and the variables their callbacks write to
  // are declared before them, so they outlive them.
  const auto a = _bridge.OnSessionChanged.Subscribe([&](int number) { session = number; });
  const auto b = _bridge.OnFeaturesUpdated.Subscribe([&] { features = true; });
  // Both reads come before a frame has run, so nothing may have been delivered yet, although the
  // SDK was started in the fixture's constructor.
  EXPECT_EQ(_bridge.CurrentFeatures(), "{}");
  EXPECT_EQ(session, 0);
  RunFrames();
  EXPECT_EQ(session, 1);
  // The features take longer than the session: the session is there after the frames above, the
  // features after another 1.1 s.
  RunSeconds(1.1f);
  EXPECT_TRUE(features);
  EXPECT_NE(_bridge.CurrentFeatures(), "{}");
  EXPECT_TRUE(_bridge.IsSdkInitialized());
  EXPECT_EQ(_bridge.Environment(), Environment::Production);
  _bridge.SetAuthorizationStatus(AuthorizationStatus::Authorized);
  EXPECT_EQ(_bridge.AuthorizationStatus(), AuthorizationStatus::Authorized);
}

// Reads the document straight from the asset folder, past the bridge, so that tests can compare
// what it says with what the bridge answers. A missing document throws, which fails the test that
// asked.
TovrikPlugin::CampaignPlan ShippedPlan(const Host& host) {
  const auto text = Files::ReadText(host.AssetFolder() / TovrikPlugin::StandIn::DocumentPath);
  if (!text) throw IoError("The shipped campaigns document is missing");
  return TovrikPlugin::ReadCampaignPlan(*text, "campaigns.json");
}

/// Whether the offer stands beside a level rather than on the farm.
bool IsLevelSpot(std::string_view spot) {
  // The marker is written gameLto at the start of a spot and GameLto further in, so both are
  // looked for; mainLto1 has neither.
  return spot.starts_with("gameLto") || spot.find("GameLto") != std::string_view::npos;
}

TEST_F(ShippedPlanTest, TheFarmsOffersComeOneAfterAnotherFromTheFourthLevel) {
  // A fixed date keeps the set of running offers the same on whatever day the test is run.
  const DateTime day = *DateTime::ParseIso8601("2026-12-28T12:00:00Z");
  _clock.SetUtc(day);
  RunSeconds(1.1f);
  // Sets the highest level reached and gives the names of the farm's offers that run at it.
  const auto running = [this](int level) {
    _bridge.SetGameMaxLevel(level);
    std::set<std::string> names;
    for (const LtoInfo& offer : _bridge.ActiveLtoOffers())
      if (!IsLevelSpot(offer.Spot)) names.insert(offer.CampaignName);
    return names;
  };
  std::set<std::string> before;
  std::vector<int> newAt;
  for (int level = 1; level <= 30; ++level) {
    const std::set<std::string> now = running(level);
    // An offer that has begun must still run at the higher levels. The comparison needs sorted
    // ranges, which std::set provides.
    EXPECT_TRUE(std::ranges::includes(now, before)) << level;
    if (now.size() > before.size()) {
      // Since the earlier names are all still there, a size larger by one means exactly one new
      // offer.
      EXPECT_EQ(now.size(), before.size() + 1) << "more than one new offer at level " << level;
      newAt.push_back(level);
    }
    before = now;
  }
  ASSERT_GE(newAt.size(), 2u);
  // Nothing before level 4 may have added a name, so levels 1 to 3 show no farm offer.
  EXPECT_EQ(newAt.front(), 4);
  // Far enough on, every offer inside its dates runs.
  std::set<std::string> dated;
  // An offer runs from its start up to but not including its end. Level 100,000 is meant to pass
  // any level an offer asks for, which leaves the dates to decide.
  for (const TovrikPlugin::PlanOffer& offer : ShippedPlan(_host).Offers)
    if (offer.Start <= day && day < offer.End && !IsLevelSpot(offer.Spot)) dated.insert(offer.Name);
  EXPECT_EQ(running(100'000), dated);
}

TEST_F(ShippedPlanTest, TheBoosterPackOfferGivesMoreThanTheShopsPackForNoMore) {
  const TovrikPlugin::CampaignPlan plan = ShippedPlan(_host);
  // The returned reference points into the plan, so the plan has to outlive it.
  const auto product = [&plan](std::string_view campaign, std::string_view id) -> const TovrikPlugin::PlanProduct& {
    const auto found = std::ranges::find(plan.Campaigns, campaign, &TovrikPlugin::PlanCampaign::Name);
    EXPECT_NE(found, plan.Campaigns.end()) << campaign;
    return *std::ranges::find(found->Products, id, &TovrikPlugin::PlanProduct::Id);
  };
  const auto counts = [](const TovrikPlugin::PlanProduct& pack) {
    std::map<std::string, int> items;
    // Entries with the same bonus are added up, so a pack that lists 1 and then 2 of one booster
    // counts 3.
    for (const Json& item : pack.Payout.at("items")) items[item.at("bonus")] += item.at("count").get<int>();
    return items;
  };
  const auto offer = counts(product("booster_pack_offer", "booster_pack"));
  const auto shop = counts(product("farm_store", "farmer_pack"));
  int more = 0;
  // No bonus of the shop's pack may be fewer in the offer. The surplus is summed: 3 against 2 adds
  // 1, and the sum must be above zero, so an equal pack is not enough. Bonuses that the shop's
  // pack lacks are not counted.
  for (const auto& [bonus, count] : shop) {
    EXPECT_GE(offer.contains(bonus) ? offer.at(bonus) : 0, count) << bonus;
    more += (offer.contains(bonus) ? offer.at(bonus) : 0) - count;
  }
  EXPECT_GT(more, 0);
  // The prices are kept as text, so they are turned into numbers before they are compared.
  EXPECT_LE(std::stod(plan.Store.Prices.at("booster_pack")), std::stod(plan.Store.Prices.at("farmer_pack")));
}

TEST_F(ShippedPlanTest, TheStoreReadsEveryShippedPrice) {
  const TovrikPlugin::CampaignPlan plan = ShippedPlan(_host);
  // A price that could not be read would make the result smaller than the plan's own list or leave
  // an error in the log.
  EXPECT_EQ(Core::ReadStorePrices(plan.Store, plan.File).size(), plan.Store.Prices.size());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ShippedPlanTest, TheNewsShowsTheSeasonsEntriesInTheirSeasons) {
  // Sets the date and gives the ids in the news feed at that time. Without a feed the set is
  // empty, so the checks for a present entry also prove that a feed came.
  const auto entries = [this](std::string_view at) {
    _clock.SetUtc(*DateTime::ParseIso8601(at));
    const auto news = std::dynamic_pointer_cast<MixedCampaign>(_bridge.CampaignFor("newsfeed_open", {}, false));
    std::set<std::string> ids;
    if (news)
      for (const auto& product : news->Products) ids.insert(product->ProductID);
    return ids;
  };
  const auto december = entries("2026-12-20T12:00:00Z");
  EXPECT_TRUE(december.contains("news_winter"));
  EXPECT_FALSE(december.contains("news_spring"));
  const auto april = entries("2027-04-10T12:00:00Z");
  EXPECT_TRUE(april.contains("news_spring"));
  EXPECT_FALSE(april.contains("news_winter"));
}

using AndroidFacadeTest = HostTest;

TEST_F(AndroidFacadeTest, TheSdkStartsOverTheDesktopsPluginAndAnswersASpot) {
  TovrikManager::InitializeWith(MakeTovrikAndroid(), {.AppName = "zovavod", .IsLoggingEnabled = false});
  EXPECT_TRUE(TovrikManager::Initialized());
  EXPECT_EQ(TovrikManager::AuthorizationStatus(), AuthorizationStatus::Unauthorized);
  const auto campaign = TovrikManager::CampaignFor("clockPromoClosed", {}, true);
  // The manager is shared by the whole program, so it is shut down before the ASSERT, which could
  // otherwise leave the test with it still running. The campaign is held here and can be read
  // afterwards.
  TovrikManager::Shutdown();
  ASSERT_TRUE(campaign);
  EXPECT_EQ(campaign->Name, "clock_video");
  // The journal lists the calls that reached the plugin, and the start has to be the first of
  // them.
  EXPECT_EQ(ReadJournal("tovrik-plugin").front()["method"], "init");
}

}  // namespace
}  // namespace Kelvane::Tovrik
