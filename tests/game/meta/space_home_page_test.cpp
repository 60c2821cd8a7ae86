/*
 * Drives the whole game by scripted commands onto the farm of the space league and checks what its
 * home page, its menu and the pages behind them show. The tests call EnterSpace before they look
 * at anything: it writes the profiles and restarts, so the game itself builds the page from saved
 * data. The helpers then read nodes of whichever page is current, while the timer and the progress
 * are changed directly through the resolved services to see the page follow. Node paths given to
 * TextOf and Shows start at the page.
 */
#include <cmath>

#include <fmt/format.h>

#include "core/localization/localizer.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/date_time.hpp"
#include "engine/input/event_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/box.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/inspection.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/space_league/space_league_services.hpp"
#include "game/meta/assets/assets_provider.hpp"
#include "game/meta/home/buttons/home_page_rank_button.hpp"
#include "game/meta/home/ui_space_home_page.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/locations/space_location_controller.hpp"
#include "game/meta/locations/space_location_view.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/ui_main_screen_menu.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Every area of the farm built, at level 60.
constexpr std::string_view AllBuilt =
    R"(write profiles/MetaProgress.json {"Version":"5.0.0","CurrentLocation":{"ConfigId":"default","Id":"fair","State":2,"IsIntroShown":true},"LocationsCount":10})";

/// The farm of a player in the space league.
class SpaceHomePage : public GameTest {
 protected:
  // Works in two passes: a first run up to the farm and a quit, then the profile files, so that no
  // running game holds an older state while they are written. The last restart is the one that
  // reads them.
  void EnterSpace(std::string_view timer = {}) {
    Drive(fmt::format("restart --level 60\nuntil-farm\nquit\n{}\n{}\n{}", FarmTaught, CollectionsWelcomed, AllBuilt));
    // The text stays open at its end, so that a timer can still be appended; the write below adds
    // the closing brace, as "}}" in a format string gives one "}". Without a timer the file holds
    // {"Version":"5.0.0","IsSpaceModeOn":{"Value":true}}.
    std::string progress = R"({"Version":"5.0.0","IsSpaceModeOn":{"Value":true})";
    if (!timer.empty()) progress += fmt::format(R"(,"CurrentTimerData":{})", timer);
    Drive(fmt::format("write profiles/SpaceLeagueProgress.json {}}}\nrestart\nuntil-farm", progress));
  }

  // Looks the page up anew at each call, so it holds after a restart too. The cast fails on the
  // home page of the plain farm, and the throw then names the cause.
  UISpaceHomePage& Page() {
    auto* page = dynamic_cast<UISpaceHomePage*>(Resolve<IMainScreen>().CurrentPage());
    if (!page) throw std::runtime_error("the farm shows no space home page");
    return *page;
  }
  std::string TextOf(std::string_view path) {
    Node* node = Page().GetNode().Find(path);
    if (!node) throw std::runtime_error(fmt::format("no {}", path));
    return node->RequireComponent<Text>().GetText();
  }
  // Reads the node's own flag. The path must name a node that exists, whether or not it is shown.
  bool Shows(std::string_view path) { return Page().GetNode().Find(path)->IsActiveSelf(); }
  // Goes through the localizer, so comparisons hold for whatever wording the current language has.
  std::string Finished() { return Resolve<Core::ILocalizer>().Translate("space.mission.finished"); }
};

TEST_F(SpaceHomePage, AStartInSpaceModeShowsTheSpaceBaseOpenTheRoundsLevelAndTheRankWithARunningRound) {
  EnterSpace();
  auto* space = dynamic_cast<SpaceLocationController*>(Resolve<LocationsManager>().CurrentLocation());
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->State(), SpaceLocationState::Opened);
  EXPECT_EQ(TextOf("Play/Label"), "Level 1");
  // EnterSpace saved no timer here, so a running state shows that the round was started on the way
  // to the farm.
  EXPECT_EQ(Resolve<ISpaceLeagueTimer>().CurrentState(), SpaceLeagueTimerState::Running);
  // The place is asked from the board and not written as a number, so the shipped rows may change
  // without touching the test.
  EXPECT_EQ(TextOf("RankPlate/Rank"), fmt::format("Place {}", Resolve<ILeaderboardProgress>().GetPlayerPlaceOnBoard()));
  EXPECT_TRUE(Shows("Timer/Icon"));
  EXPECT_FALSE(Shows("Hud/StarsPlace"));
  const Node* menu = Inspection::FindVisible("MainScreen/Menu");
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->RequireComponent<Box>().StyleName(), "cosmos") << "the menu wears the league's look";
}

// Every page of the league wears the night from its backdrop to its ribbon: nothing of the farm's sky, meadow, wood,
// parchment, wells or sprigs shows on the news, the settings, the album or either tab of the areas.
TEST_F(SpaceHomePage, EveryPageWearsTheNightThroughout) {
  EnterSpace();
  // The order of the entries counts: the last one taps a tab of the areas page that the entry
  // before it has left open.
  const struct {
    std::string_view page, reach;
  } pages[] = {
      {"NewsFeedPage", "tap NewsItem\nuntil NewsFeedPage/Card/Banner/Ribbon/Title 10"},
      {"SettingsPage", "tap SettingsItem\nuntil SettingsPage/Card/Banner/Ribbon/Title 10"},
      {"CollectionsPage",
       "tap CollectionsItem\nuntil CollectionsInfo/Body/Got 10\ntap CollectionsInfo/Body/Got\nwait 1\n"
       "tap-pointer\nuntil SpaceCollectionPopup 10\nwait 1\nkey escape\nwait 1.5"},
      {"AreasPage",
       "tap AreasItem\nuntil AreasPage/Tabs/AreasTab 10\ntap AreasPage/Tabs/AreasTab\nuntil AreasPage/Areas/Page/List "
       "10"},
      {"AreasPage", "tap AreasPage/Tabs/ModesTab\nuntil AreasPage/Modes/Page/List 10"},
  };
  for (const auto& [name, reach] : pages) {
    SCOPED_TRACE(reach);
    Drive(fmt::format("{}\nuntil-farm 10\nwait 0.5", reach));
    Node* page = Inspection::FindVisible(name);
    ASSERT_TRUE(page);
    // Gathers every offender before the check, so that one failure names all the nodes that still
    // wear the farm's look.
    std::vector<std::string> farmLooks;
    for (Box* box : page->GetComponentsInChildren<Box>()) {
      const std::string& style = box->StyleName();
      // Hidden boxes may keep a farm style; only what is visible counts.
      if (Inspection::IsVisible(box->GetNode()) &&
          (style == "sky" || style == "meadow" || style == "wood" || style == "page" || style == "well"))
        farmLooks.push_back(box->GetNode().Name() + ": " + style);
    }
    for (Image* image : page->GetComponentsInChildren<Image>()) {
      // The sprig is a sprite and has no box style, so the loop over the boxes cannot catch it.
      if (Inspection::IsVisible(image->GetNode()) && image->SpriteAddress() == "sprites/ui/sprig")
        farmLooks.push_back(image->GetNode().Name() + ": sprig");
    }
    EXPECT_THAT(farmLooks, testing::IsEmpty());
  }
}

// Between rounds and at a round's end the countdown gives way to its end; only the end shows the badge, and a change
// of place then leaves it as it is.
TEST_F(SpaceHomePage, TheRankButtonShowsTheTimersStateAndTheBadgeOnlyWhileTheRoundRunsOrHasEnded) {
  EnterSpace();
  // Both references are kept through the whole test, which holds because nothing here restarts the
  // game.
  auto& timer = Resolve<ISpaceLeagueTimer>();
  auto& missed = Resolve<SpaceLeagueProgress>().MissedLeaderboardEvents;
  EXPECT_FALSE(Shows("Badge"));
  // While the round runs the badge follows the count: 2 shows it and 0 hides it again.
  missed.Set(2);
  EXPECT_TRUE(Shows("Badge"));
  missed.Set(0);
  EXPECT_FALSE(Shows("Badge"));

  timer.FinishTimer();
  EXPECT_EQ(TextOf("Timer/Label"), Finished());
  EXPECT_FALSE(Shows("Timer/Icon"));
  EXPECT_TRUE(Shows("Badge"));
  // The same change from a count to 0 hid the badge in the running round; after the end it must
  // stay.
  missed.Set(1);
  missed.Set(0);
  EXPECT_TRUE(Shows("Badge"));

  timer.StopTimer(/*reset=*/true);
  EXPECT_EQ(TextOf("Timer/Label"), Finished());
  EXPECT_FALSE(Shows("Badge"));
  // With the timer stopped even a count of 3 brings no badge.
  missed.Set(3);
  EXPECT_FALSE(Shows("Badge"));

  timer.StartTimer();
  // Lets a little more than a second of the new round pass before the label is read.
  Drive("wait 1.1");
  EXPECT_TRUE(Shows("Timer/Icon"));
  EXPECT_NE(TextOf("Timer/Label"), Finished());
}

// A focus gain in the moments before the round's first start finds no saved timer: nothing has expired, and input stays
// free.
TEST_F(SpaceHomePage, AFocusGainBeforeTheFirstRoundStartsReadsAsNotExpired) {
  EnterSpace();
  // Cleared by hand, because the round has already started and saved its timer by the time the
  // farm is up.
  Resolve<SpaceLeagueProgress>().CurrentTimerData.reset();
  Drive("focus off\nfocus on\nwait 0.5");
  EXPECT_FALSE(EventSystem::Current().IsLocked());
  // The other case that must not read as expired: a timer is saved, but it is stopped.
  Resolve<SpaceLeagueProgress>().CurrentTimerData = SpaceLeagueTimerSaveData{.State = SpaceLeagueTimerState::Stopped};
  Drive("focus off\nfocus on\nwait 0.5");
  EXPECT_FALSE(EventSystem::Current().IsLocked());
}

TEST_F(SpaceHomePage, TheModesButtonTakesThePlaceOfTheOfferIconAtItsSpot) {
  EnterSpace();
  // Comes before the restart, so that the page is built anew with the button provided.
  ProvideTheModesButtonAtTheOfferSpot("templates/meta/pages/space_home.json", R"("_timeOffersContainer": "#SafeArea")");
  Drive("restart\nuntil-farm");
  ExpectTheModesButtonInPlaceOfTheOfferAtItsSpot("SpaceHomePage/SafeArea/LtoLeft/Modes/Button");
}

TEST_F(SpaceHomePage, TheSpaceBaseIsLetGoOfWhenTheFarmEndsHoweverOftenItIsVisited) {
  EnterSpace();
  // The assets provider outlives the farm.
  AssetsProvider& assets = Resolve<AssetsProvider>();
  // Taken from the league's own source, so the test counts the very address that the farm loads.
  const std::string base = Resolve<SpaceLeagueSourceProvider>().Source().LocationTemplate.Address;
  EXPECT_EQ(assets.HoldsOf(base), 1u);
  // Two visits, since a hold that is not given back would show as a count of 2 on a later return.
  for (int visit = 0; visit < 2; ++visit) {
    Drive("tap Play\nuntil-level");
    EXPECT_EQ(assets.HoldsOf(base), 0u) << "in level " << visit + 1;
    Drive("play\nuntil Continue 20\ntap Continue\nuntil-farm 30");
    EXPECT_EQ(assets.HoldsOf(base), 1u) << "back on the farm";
  }
}

#if ZOVAVOD_DEVELOPMENT
// The news page of the league opens the space spot's news, and so the menu's badge counts those. A development build
// reads the campaigns of the data folder.
TEST_F(SpaceHomePage, TheNewsBadgeCountsTheNewsOfTheLeaguesSpot) {
  // Builds one campaign for one spot, with one product for each entry; the number of entries is
  // thus the number of news items.
  const auto news = [](const char* name, const char* spot, std::vector<const char*> entries) {
    Json products = Json::array();
    for (const char* id : entries) {
      products.push_back(
          {{"id", id},
           {"type", "Bonus"},
           {"payout", {{"items", {{{"bonus", "hint"}, {"count", 1}}}}}},
           {"creative", {{"title", id}, {"resource", {{"type", 0}, {"url", "images/spring_farm.png"}}}}}});
    }
    return Json{{"name", name},
                {"type", "Mixed"},
                {"spots", {spot}},
                {"screen", {{"type", "Custom"}, {"id", "default_news_feed"}}},
                {"products", products}};
  };
  // With remote features, as every document has, so that the start does not wait for them in vain.
  const Json document = {{"features", {{"default", Json::object()}, {"current", {{"autopause_enabled", true}}}}},
                         {"campaigns",
                          {news("farm_news", "newsfeed_open", {"spring"}),
                           news("league_news", "newsfeed_space_open", {"rocket", "comet", "moon"})}}};
  EnterSpace();
  // The document is written before the quit, so the next start finds it.
  Drive("write streaming/Tovrik/campaigns.json " + document.dump() + "\nquit\nuntil-farm 30\nwait 1");
  UIMainScreenMenuItem* item = Resolve<IMainScreen>().GetMenuItemByType(MainScreenPageType::NewsFeed);
  ASSERT_NE(item, nullptr);
  // The farm's campaign has one entry and the league's three, so 3 can be neither the farm's count
  // nor the sum of both, 4.
  EXPECT_EQ(item->GetNode().Find("NewsAlert/Count")->RequireComponent<Text>().GetText(), "3");
}
#endif

}  // namespace
}  // namespace Kelvane::Zovavod
