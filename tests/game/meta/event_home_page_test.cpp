/*
 * Drives the running game through the wild west mode's home page: its look and stars, its tasks,
 * the paywall after the free levels, and the ways back to the regular farm. Enter writes the
 * mode's progress into the live objects and then quits and starts the game, so that the page is
 * built from that state. Tests act through Drive's line commands and judge by visible nodes,
 * logged events and the resolved progress objects. Enter also remembers the regular farm's stars
 * and area, which ExpectRegularFarm compares after leaving, so it has to run first.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/graphics/box.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/inspection.hpp"
#include "game/audio/meta_audio_service_wrapper.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The wild west mode's area of three tasks, drawn as the hen yard.
constexpr std::string_view EventArea = R"({"Id": "events", "Locations": [{
  "Id": "wildwest", "GroupLabel": "location_hen_yard", "LocationTemplate": "locations/test_wildwest", "Tasks": [
    {"Id": "wildwest.saloon", "IdItem": "henhouse_1", "CostInStars": 1, "HintKey": "task.hen_yard.henhouse_1.zovavod",
     "Sprite": "sprites/meta/tasks/hen_yard/henhouse_1"},
    {"Id": "wildwest.well", "IdItem": "fence_1", "CostInStars": 1, "HintKey": "task.hen_yard.fence_1.zovavod",
     "Sprite": "sprites/meta/tasks/hen_yard/fence_1"},
    {"Id": "wildwest.stable", "IdItem": "feeder_1", "CostInStars": 1, "HintKey": "task.hen_yard.feeder_1.zovavod",
     "Sprite": "sprites/meta/tasks/hen_yard/feeder_1"}]}]})";

/// The farm of a player at level 30 who has entered the wild west mode, as its home page shows it.
class EventHomePage : public GameTest {
 protected:
  // The state a test starts from. Fields left out keep their defaults: nothing passed, earned or
  // bought, the mode not owned and its home tutorial done.
  struct Entry {
    // Levels passed on the mode's own track; the level played next is one higher, so 3 leads to
    // level 4.
    int Passed = 0;
    // Stars in the mode's own currency, apart from the regular ones.
    int Stars = 0;
    // How many of the three tasks are done, counted from the first.
    int Bought = 0;
    // Whether the wallet owns the mode from the start, without a purchase in the test.
    bool Held = false;
    // When false, the home tasks tutorial is not marked as completed.
    bool DemoTaught = true;
  };

  /// The mode's levels are the first pack of the regular ones, under the mode's own track, and its area is the hen
  /// yard's scene as an event's.
  void ShipMode() {
    std::string yard = Assets::Current().ReadFile("locations/hen_yard.json");
    // Changes the first occurrence alone. If the scene no longer held that name, find would give
    // npos and replace would throw, so a renamed view shows up at once.
    yard.replace(yard.find("RegularLocationView"), std::string_view("RegularLocationView").size(), "EventLocationView");
    Provide("locations/test_wildwest.json", yard);
    // The pack is copied byte for byte, so the hash recorded for the regular pack also fits the
    // mode's copy. Just this one pack is listed, with its 50 levels.
    const Json hashes = Json::parse(Assets::Current().ReadFile("Levels/common/common_hash.txt"));
    Provide("Levels/wildwest/Levels_1-50.zip", Assets::Current().ReadFile("Levels/common/Levels_1-50.zip"));
    Provide("Levels/wildwest/wildwest_hash.txt",
            Json{{"Count", 50}, {"PackInfo", {{"(1, 50)", hashes["PackInfo"]["(1, 50)"]}}}}.dump());
  }

  // The area is provided before the first start, the levels after the last restart, and the
  // progress is set on the objects of that run. Resolving them earlier would reach the objects of
  // a run that has since ended.
  void Enter(Entry entry, std::string_view size = {}, std::string_view language = "en") {
    Provide("meta/locations/events.json", std::string(EventArea));
    // An empty size leaves out both the option and its value; otherwise " --size " and the size
    // are appended to the restart line.
    Drive(fmt::format("restart --level 30{}{}\nuntil Play", size.empty() ? "" : " --size ", size));
    if (language != "en") Drive(fmt::format("restart --language {}\nuntil Play", language));
    ShipMode();
    auto& events = Resolve<TimeLimitedEventsProgress>();
    const auto& items = Resolve<TimeLimitedEventsConfig>().Events.Items;
    events.Progressions["wildwest"] = {};
    // Forgets that the mode's bubble was shown, so the home page can show it again.
    events.CurrentTleModeBubbleShown.clear();
    // The result of find is used unchecked, so the shipped events must include "wildwest".
    events.AddEventProgress("wildwest", *std::ranges::find(items, "wildwest", &EventConfigItemData::Id), false);
    LocationProgressModel area{.Id = "wildwest", .State = LocationState::InProgress, .IsIntroShown = true};
    for (const char* task : {"wildwest.saloon", "wildwest.well", "wildwest.stable"}) {
      // The list's own size is the counter: with Bought at 2 the saloon and the well go in, and
      // the stable is left to buy.
      if (int(area.CompletedTasks.size()) < entry.Bought) area.CompletedTasks.push_back(task);
    }
    events.SetLocationProgress("wildwest", area);
    if (entry.DemoTaught)
      events.GetEventProgress("wildwest").CompletedTutorials = {TutorName::TUTOR_MODE_DEMO_HOME_TASKS};
    // Made current after its progress and its area exist, so whatever reacts to the change finds
    // both.
    events.CurrentEvent.Set("wildwest");
    // The index creates the mode's track when the profile has none yet.
    auto& track = (*Resolve<Core::CommonProfile>().LevelsInfo)["wildwest"];
    track.PassedLevels.Set(entry.Passed);
    auto& wallet = Resolve<Core::Wallet>();
    wallet.Set(EventCurrencyType::Wildwest, entry.Stars, "test");
    wallet.SetOwned({{"wildwest", entry.Held}}, "test");
    // Taken after the mode's stars are set, so a mix-up of the two currencies in later play shows
    // as a difference from this value.
    _regularStars = wallet.Currencies.Get(CurrencyType::Star).Value();
    _regularArea = Resolve<MetaProgress>().CurrentLocation.Id;
    // The home page is judged after a fresh start, not on the screens that were open while the
    // state was being changed.
    Drive("quit\nuntil-farm 30");
  }

  /// No label of the screen runs out of its room.
  void ExpectFits(std::string_view screen) {
    const Json ui = Drive("ui");
    // Looks at every node of one snapshot, so a single run names each label that overflows.
    for (const Json& node : ui["nodes"]) EXPECT_FALSE(node["overflows"].get<bool>()) << screen << ": " << node["path"];
  }

  bool Visible(std::string_view name) { return Drive(fmt::format("visible {}", name))["visible"].get<bool>(); }
  /// The box style of the bottom menu.
  static std::string MenuLook() {
    const Node* menu = Inspection::FindVisible("MainScreen/Menu");
    // A hidden menu gives an empty name, which fails a comparison with a style instead of
    // crashing.
    return menu ? menu->RequireComponent<Box>().StyleName() : "";
  }

  /// The sprite of each shown picture of that name under a node of the other.
  static std::vector<std::string> Sprites(std::string_view under, std::string_view name) {
    std::vector<std::string> found;
    for (const auto& scene : World::Current().Scenes()) {
      scene->Root().ForEach([&](Node& node) {
        const auto* image = node.GetComponent<Image>();
        if (!image || !node.IsActive() || node.Name() != name) return;
        // The named ancestor may be any number of levels up. The return on a match leaves just
        // this node's visit, so a picture is counted once and the search goes on with the other
        // nodes.
        for (const Node* up = node.Parent(); up; up = up->Parent()) {
          if (up->Name() == under) return found.push_back(image->SpriteAddress());
        }
      });
    }
    return found;
  }

  void Shot(std::string_view name) {
    // Takes a picture when the environment names a folder, and otherwise does nothing, so no
    // result depends on it.
    if (const char* folder = std::getenv("ZOVAVOD_PHOTOS")) Drive(fmt::format("shot {}/{}.png", folder, name));
  }

  /// The mode's chest, opened and its rewards taken: boosters, and cards once collections are open.
  void OpenTheChest() {
    Drive("until ChestPopup/Open 40\ntap ChestPopup/Open\nuntil ContinueButtonPopup 20\nwait 1");
    // The claim button is not there for every set of rewards, so it is tapped when visible; the
    // continue button is waited for in either case.
    if (Visible("ContinueButtonPopup/Claim")) Drive("tap ContinueButtonPopup/Claim");
    Drive("until ContinueButtonPopup/Continue 20\ntap ContinueButtonPopup/Continue");
  }

  /// Back on the regular farm as the player left it.
  void ExpectRegularFarm() {
    Drive("until Play 30");
    EXPECT_TRUE(Visible("RegularHomePage"));
    // An empty name stands for no current event, that is, the regular farm.
    EXPECT_EQ(Resolve<TimeLimitedEventsProgress>().CurrentEvent.Value(), "");
    EXPECT_EQ(Resolve<Core::Wallet>().Currencies.Get(CurrencyType::Star).Value(), _regularStars);
    // With the star check above, this shows that playing the mode left the regular progress
    // untouched.
    EXPECT_EQ(Resolve<MetaProgress>().CurrentLocation.Id, _regularArea);
  }

  int _regularStars = 0;
  std::string _regularArea;
};

TEST_F(EventHomePage, ShowsTheModesStarsAndLeadsBackToTheRegularFarmWhereThePlayerWas) {
  Enter({.Passed = 1, .Stars = 7});
  EXPECT_TRUE(Visible("EventHomePage"));
  EXPECT_TRUE(Visible("LtoLeft/Modes"));
  EXPECT_EQ(MenuLook(), "orange") << "the menu wears the event's look";
  // Any label reading "7" will do, which is why Enter was given that many stars.
  EXPECT_THAT(Drive("ui")["nodes"],
              Contains(testing::Truly([](const Json& node) { return node.contains("text") && node["text"] == "7"; })));
  Drive("wait 0.5");
  EXPECT_TRUE(Visible("Modes/Bubble")) << "the mode is named once";
  ExpectFits("home");
  Shot("event_home");
  Drive("wait 3");
  // Gone after the further wait. The next line checks that the mode is recorded as shown, the
  // record that Enter had cleared.
  EXPECT_FALSE(Visible("Modes/Bubble"));
  EXPECT_THAT(Resolve<TimeLimitedEventsProgress>().CurrentTleModeBubbleShown, Contains("wildwest"));

  Drive("until-farm 10\ntap LtoRight/Home/Button");
  ExpectRegularFarm();
  EXPECT_THAT(
      Events("mode_exit"),
      ElementsAre(
          Json{{"new_mode", "default"}, {"current_mode", "wildwest"}, {"source", "button"}, {"core_mode", "default"}}));
  // A second start shows that leaving was kept and not just shown.
  Drive("restart\nuntil Play");
  EXPECT_TRUE(Visible("RegularHomePage"));
  EXPECT_EQ(MenuLook(), "wood");
  // The regular farm leads to the modes too, since the wild west is offered at level 30 and not finished.
  EXPECT_TRUE(Visible("RegularHomePage/SafeArea/LtoLeft/Modes"));
  // Without a page of the modes in the row, its tap leaves the farm answering.
  Drive("until-farm 10\ntap RegularHomePage/SafeArea/LtoLeft/Modes/Button\nwait 1\nuntil-farm 5");
}

#if ZOVAVOD_DEVELOPMENT
// A development build reads the campaigns of the data folder, whose features the next start fetches.
TEST_F(EventHomePage, AnOfferAtASpotThatNamesTheModeShowsAmongTheIcons) {
  Enter({.Passed = 1});
  const Json badge = {{"hasTimer", false}, {"labelText", "Offer"}};
  const auto offer = [&badge](const char* name, const char* spot) {
    return Json{{"name", name},
                {"spot", spot},
                {"start", "2000-01-01T00:00:00Z"},
                {"end", "2037-01-01T00:00:00Z"},
                {"badge", badge}};
  };
  // The positions are a JSON text inside the document. The left one has a placeholder that becomes
  // the mode's name, "{0}MainLto1" turning into "wildwestMainLto1"; the right one has none, so the
  // farm's own spot serves in the mode too.
  const Json document = {
      {"featuresDelay", 0.1},
      {"features", {{"current", {{"lto_positions", R"({"left": ["{0}MainLto1"], "right": ["mainLto3"]})"}}}}},
      {"offers", {offer("mode_offer", "wildwestMainLto1"), offer("farm_offer", "mainLto3")}}};
  Drive("write streaming/Tovrik/campaigns.json " + document.dump() + "\nquit\nuntil-farm 30\nwait 1");
  EXPECT_TRUE(Visible("EventHomePage/LtoLeft/wildwestMainLto1"));
  EXPECT_TRUE(Visible("EventHomePage/LtoRight/mainLto3"));
  // This plan has no news.
  TakeErrors();
}
#endif

TEST_F(EventHomePage, TheModesOwnStarIsOnItsCounterItsPricesAndTheStarsThatFly) {
  Enter({.Passed = 1, .Stars = 7});
  constexpr std::string_view modeStar = "sprites/ui/wildwest_star";
  EXPECT_THAT(Sprites("Stars", "Icon"), ElementsAre(modeStar));
  // With nothing bought the sign shows the saloon, the first task.
  EXPECT_THAT(Sprites("Area", "Sign"), ElementsAre("sprites/meta/tasks/wildwest/saloon_3"))
      << "the tasks are the mode's";
  Drive("until-farm 10\ntap Area\nuntil LocationTasksPopup/Close 10");
  const std::vector<std::string> prices = Sprites("TaskRow", "Star");
  // No task is bought yet, so all three still have a price.
  EXPECT_THAT(prices, testing::SizeIs(3));
  EXPECT_THAT(prices, testing::Each(modeStar));
  // The short wait catches the stars in the air; after a longer one there might be none left to
  // look at.
  Drive("tap TaskRow/Buy\nwait 0.2");
  const std::vector<std::string> flying = Sprites("FlyingStar", "Icon");
  // Needed beside the next check, since Each also holds for an empty list.
  EXPECT_THAT(flying, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(flying, testing::Each(modeStar));
}

TEST_F(EventHomePage, TheEarnStarsPopupOfAModeSpeaksOfItsTasksNotOfTheFarm) {
  Enter({.Passed = 1, .Stars = 0});
  Drive("until-farm 10\ntap Stars\nuntil NotEnoughStarsPopup/Body/Close 10\nwait 1");
  const Json screen = Drive("ui");
  // Just the popup's own labels are searched, as the screen behind it may rightly speak of the
  // farm.
  for (const Json& node : screen["nodes"])
    if (node["path"].get<std::string>().find("NotEnoughStarsPopup") != std::string::npos)
      EXPECT_THAT(node["text"].get<std::string>(), testing::Not(testing::HasSubstr("farm"))) << node["path"];
  EXPECT_THAT(screen["nodes"].dump(), testing::HasSubstr("spend them on tasks"));
}

TEST_F(EventHomePage, AfterTheFreeLevelsTheOfferTakesTheLevelButtonsPlaceAndIsLoggedOnce) {
  // Three passed levels are exactly the end of the free ones, the point at which the offer stands
  // in for the level button.
  Enter({.Passed = 3, .Stars = 0});
  EXPECT_TRUE(Visible("PlayPlace/Buy"));
  EXPECT_FALSE(Visible("PlayPlace/Play"));
  ExpectFits("paywall");
  Shot("event_paywall");
  // The paywall is shown a second time, and the log below must still hold a single entry.
  Drive("restart\nuntil Buy");
  EXPECT_THAT(Events("mode_paywall_started"), ElementsAre(Json{{"mode", "wildwest"}}));
  // Past the free levels, but not at their end, the level button stays and opens the tasks.
  Resolve<Core::CommonProfile>().LevelsInfo->at("wildwest").PassedLevels.Set(4);
  Drive("quit\nuntil Play");
  EXPECT_FALSE(Visible("PlayPlace/Buy"));
  Drive("until-farm 10\ntap PlayPlace/Play\nuntil LocationTasksPopup/Close 10");
  // The count is still 4: the tap led to the tasks and no level was played.
  EXPECT_EQ(Resolve<Core::CommonProfile>().LevelsInfo->at("wildwest").PassedLevels.Value(), 4);
  Resolve<TimeLimitedEventsProgress>().CurrentEvent.Set("");
}

/// The offer of the wild west mode at its offer button, bought in the stand-in store.
constexpr std::string_view ModeOffer = R"({"campaigns": [
  {"name": "wildwest_unlock", "type": "InApp", "spots": ["mode_button_after_free_levels"],
   "screen": {"type": "Bundle", "portraitUrl": "no_ads_offer.json", "landscapeUrl": "no_ads_offer.json"},
   "products": [{"id": "wildwest_unlock", "type": "NonConsumable",
                 "payout": {"items": [{"bonus": "wildwest", "count": 1}]}}]}
], "offers": [], "store": {"currency": "EUR", "prices": {"wildwest_unlock": "2.99"}}})";

TEST_F(EventHomePage, BuyingTheOfferUnlocksTheModeAndBringsBackTheLevelButton) {
  Enter({.Passed = 3, .Stars = 0});
  // Commands are separated by line breaks, so the offer is parsed and dumped again to bring it
  // onto one line.
  Drive(fmt::format("campaigns {}\nstore confirm\nuntil-farm 10\ntap PlayPlace/Buy\nwait 2",
                    Json::parse(ModeOffer).dump()));
  std::string buy;
  const Json ui = Drive("ui");
  for (const Json& node : ui["nodes"]) {
    const std::string path = node["path"];
    // Takes a tappable node whose path runs through the offer and ends in its buy button. The
    // button on the home page also ends in "/Buy" but lies outside the offer.
    if (node["tappable"] == true && path.find("NoAdsOffer") != std::string::npos && path.ends_with("/Buy")) buy = path;
  }
  // Stops here when no button was found, as the substr below would otherwise get npos and throw.
  ASSERT_FALSE(buy.empty()) << ui.dump();
  // Drops what precedes the offer in the path, so "Screen/NoAdsOffer/Buy" would be tapped as
  // "NoAdsOffer/Buy".
  Drive(fmt::format("tap {}\nwait 3", buy.substr(buy.find("NoAdsOffer"))));
  // Either popup may follow the purchase, so the loop confirms whichever is on screen.
  for (const char* claim : {"ContinueButtonPopup/Continue", "InAppSuccessPopup/Body/Ok"}) {
    if (Visible(claim)) Drive(fmt::format("tap {}\nwait 2", claim));
  }
  EXPECT_THAT(Events("mode_unlocked"),
              ElementsAre(Json{{"mode", "wildwest"}, {"core_mode", "default"}, {"source", "inapp"}}));
  EXPECT_TRUE(Resolve<TimeLimitedEventsProgress>().GetEventProgress("wildwest").IsPurchased);
  EXPECT_TRUE(Visible("PlayPlace/Play"));
  EXPECT_FALSE(Visible("PlayPlace/Buy"));
  Resolve<TimeLimitedEventsProgress>().CurrentEvent.Set("");
  // The plan holds the offer alone, so the news page finds none of its own.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("newsfeed_open")));
}

// As after a claim of another mode, which waits on the areas page: an offer that pays nothing lets it go on.
TEST_F(EventHomePage, AnOfferThatEndsWithoutPayingLetsTheClaimsGoOn) {
  Enter({.Passed = 3, .Stars = 0});
  auto& claimer = Resolve<PurchasesRewardClaimer>();
  auto* areas = dynamic_cast<IAreasTabsPage*>(Resolve<IMainScreen>().GetPage(MainScreenPageType::Areas));
  // The cast gives null if the page does not offer this interface, and the loop below goes through
  // the pointer.
  ASSERT_NE(areas, nullptr);
  // Two endings that pay nothing: a tap while offline, closed through the error popup, and a tap
  // when the plan holds no campaign. Each ending puts the connection or the shipped plan back, so
  // the next pass starts as the first did.
  for (const char* ending : {"offline on\nwait 1\ntap PlayPlace/Buy\nuntil RewardedErrorPopup/Close 5\n"
                             "tap RewardedErrorPopup/Close\nwait 1\noffline off\nwait 1",
                             "campaigns {\"campaigns\": []}\ntap PlayPlace/Buy\nwait 2\ncampaigns shipped"}) {
    SCOPED_TRACE(ending);
    // A new pause is taken and handed to the areas page in each pass, since the ending before has
    // released the last one.
    areas->KeepClaimPause(claimer.PauseClaiming());
    Drive(fmt::format("until-farm 10\n{}", ending));
    EXPECT_FALSE(claimer.IsClaimingPaused());
    EXPECT_TRUE(Visible("PlayPlace/Buy"));
  }
  Resolve<TimeLimitedEventsProgress>().CurrentEvent.Set("");
}

TEST_F(EventHomePage, TheOfferOfAnUnaffordableTaskEndsOnAFarmThatTakesTapsAndABoughtModePlaysAtOnce) {
  Enter({.Passed = 3, .Stars = 0});
  // Without a star the first task cannot be paid, so its buy button leads to the mode's offer. The
  // closing wait is itself a check: a farm that no longer took taps would not get past it.
  const auto offerFromTheTasks = [this] {
    Drive("until-farm 10\ntap Area\nuntil LocationTasksPopup/Close 10\ntap TaskRow/Buy\nwait 2");
    for (const char* claim : {"ContinueButtonPopup/Continue", "InAppSuccessPopup/Body/Ok"}) {
      // After a cancelled purchase neither popup is expected, and the loop then passes without a
      // tap.
      if (Visible(claim)) Drive(fmt::format("tap {}\nwait 2", claim));
    }
    Drive("until-farm 10");
  };
  Drive("store cancel");
  offerFromTheTasks();
  // The cancelled purchase must log no unlock. The second round runs in the same game, so this
  // also keeps the later list of one entry meaningful.
  EXPECT_THAT(Events("mode_unlocked"), testing::IsEmpty());
  EXPECT_TRUE(Visible("PlayPlace/Buy"));

  Drive("store confirm");
  offerFromTheTasks();
  EXPECT_THAT(Events("mode_unlocked"),
              ElementsAre(Json{{"mode", "wildwest"}, {"core_mode", "default"}, {"source", "inapp"}}));
  Drive("tap PlayPlace/Play\nuntil-level 30");
  // Three levels were passed, so the button opens level 4 at once, with no restart after the
  // purchase.
  EXPECT_EQ(Drive("level")["number"], 4);
}

TEST_F(EventHomePage, TheAreasOwnSoundsPauseWhileAPopupIsOpen) {
  Enter({.Passed = 1, .Stars = 7});
  const auto& sounds = Resolve<MetaAudioServiceWrapper>();
  // The state before the popup is checked first, as otherwise a pause that was there from the
  // start would pass for the popup's.
  EXPECT_FALSE(sounds.IsLocationSoundsPaused());
  Drive("until-farm 10\ntap Area\nuntil LocationTasksPopup/Close 10");
  EXPECT_TRUE(sounds.IsLocationSoundsPaused());
  Drive("tap LocationTasksPopup/Close\nwait 1\nuntil-farm 10");
  EXPECT_FALSE(sounds.IsLocationSoundsPaused());
}

TEST_F(EventHomePage, TheLastTaskPaysTheChestCompletesTheModeAndReturnsToTheRegularFarm) {
  // Two tasks are done and the third costs one star, so the single star pays for it and ends the
  // area. The mode is owned, so no offer comes in between.
  Enter({.Passed = 5, .Stars = 1, .Bought = 2, .Held = true});
  Drive("until-farm 10\ntap Area\nuntil LocationTasksPopup/Close 10\ntap TaskRow/Buy");
  OpenTheChest();
  // A generous limit, as the popup comes after the chest and whatever the finished area plays.
  Drive("until TleCompletedPopup/Body/Continue 120\nwait 1");
  Shot("event_completed");
  EXPECT_THAT(Sprites("TleCompletedPopup", "Farm"), ElementsAre("sprites/meta/areas/wildwest_finished"));
  EXPECT_THAT(Events("mode_completed"), ElementsAre(Json{{"mode", "wildwest"}}));
  Drive("tap TleCompletedPopup/Body/Continue");
  ExpectRegularFarm();
  EXPECT_TRUE(Resolve<TimeLimitedEventsProgress>().IsLocationFinished("wildwest"));
  // The source tells this way out from the home button, which logs "button".
  EXPECT_THAT(
      Events("mode_exit"),
      ElementsAre(Json{
          {"new_mode", "default"}, {"current_mode", "wildwest"}, {"source", "exit_popup"}, {"core_mode", "default"}}));
}

// In each mode the pages stand on the mode's own ground, the wild west's dunes under a hot sky and Christmas's snow
// under a winter one: none shows the farm's sky or meadow. The popup that says the mode is almost done shows the mode's
// building, not the farm's barn.
TEST_F(EventHomePage, EveryPageOfAModeStandsOnTheModesGround) {
  // The style name of the sky expected behind the pages and the node of the building expected in
  // the popup's picture, for each mode.
  const struct {
    std::string_view mode, sky, building;
  } modes[] = {{"wildwest", "prairie_sky", "Saloon"}, {"christmas", "winter_sky", "Barn"}};
  for (const auto& [mode, sky, building] : modes) {
    SCOPED_TRACE(mode);
    const std::string play = fmt::format("AreasPage/Modes/Page/List/Content/{}/Content/Default/Play", mode);
    // Every mode begins with its own restart and is entered by hand through the areas page. The
    // play button's path is used twice, first to wait for it and then to tap it.
    Drive(
        fmt::format("restart --level 60\nuntil-farm 60\ntap AreasItem\nuntil {0} 10\nwait 1\ntap {0}\n"
                    "until EventHomePage 60\nuntil-farm 30",
                    play));
    for (const auto& [item, page] : {std::pair{"SettingsItem", "SettingsPage"}, std::pair{"NewsItem", "NewsFeedPage"},
                                     std::pair{"AreasItem", "AreasPage"}}) {
      Drive(fmt::format("tap {}\nuntil {} 10\nuntil-farm 10", item, page));
      std::vector<std::string> looks;
      // The page is waited for above, which matters because the result of FindVisible is used
      // without a null check.
      for (Box* box : Inspection::FindVisible(page)->GetComponentsInChildren<Box>()) {
        // Hidden boxes are left out, as a style that nobody sees says nothing about the ground
        // shown.
        if (Inspection::IsVisible(box->GetNode())) looks.push_back(box->StyleName());
      }
      EXPECT_THAT(looks, testing::Contains(sky)) << page;
      // Contains compares whole names, so "prairie_sky" does not count as the farm's "sky".
      EXPECT_THAT(looks,
                  testing::AllOf(testing::Not(testing::Contains("sky")), testing::Not(testing::Contains("meadow"))))
          << page;
    }
    // Opened by command, so the mode need not be played to its near end to see the picture.
    Drive("popup TleCompleteAllAreas\nwait 1");
    EXPECT_TRUE(Visible(fmt::format("TleCompleteAllAreasPopup/Picture/{}", building)));
    EXPECT_FALSE(Visible("TleCompleteAllAreasPopup/Picture/Icon"));
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
