/*
 * Covers the space league's debug tools in two ways. In a development build the meta page of the
 * menu acts on a running game: it sets league points, enters the league through its popup and
 * leaves it again, and the test reads the outcome from the wallet, the progress objects and the
 * logged events. In every build the league's config editor is drawn alone in a scene and must
 * leave its section as it was.
 */
#include "core/levels/level_progress_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/host/screen.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/space_league/space_league_services.hpp"
#include "libs/utilities/prefs.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/scene_test.hpp"
#include "tools/debug/configs/space_league_config_drawer.hpp"
#include "tools/debug/debug_menu.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"
#include "tools/debug/meta/meta_menu.hpp"

namespace Kelvane::Tools {
namespace {

using namespace Zovavod;

// The debug menu is bound only in a development build.
#if ZOVAVOD_DEVELOPMENT

/// On the farm, with the meta page of the menu.
class SpaceLeagueMenuTest : public GameTest {
 protected:
  // The tests need the game at level 40 with its Play button on screen before they touch the menu.
  void SetUp() override { Drive("restart --level 40\nuntil Play"); }

  // Finds the page by its type and takes the first match. The failed expectation does not stop the
  // function, so a menu without the page would still reach the return.
  MetaMenu& Menu() {
    MetaMenu* page = nullptr;
    for (IDebugEntry* entry : Resolve<DebugMenu>().Entries()) page = page ? page : dynamic_cast<MetaMenu*>(entry);
    EXPECT_NE(page, nullptr);
    return *page;
  }
  int Balance(CurrencyType currency) { return Resolve<Core::Wallet>().Currencies.Get(currency).Value(); }
  SpaceLeagueProgress& League() { return Resolve<SpaceLeagueProgress>(); }
};

TEST_F(SpaceLeagueMenuTest, SetsTheLeaguesPointsAndCountsTheChangeOfPlace) {
  // Makes the stored place equal to the present one and clears the count, so that whatever changes
  // afterwards comes from the points set below.
  League().LastLeaderboardPlace = Resolve<ILeaderboardProgress>().GetPlayerPlaceOnBoard();
  League().MissedLeaderboardEvents.Set(0);
  EXPECT_FALSE(Menu().SetLeaguePoints(Balance(CurrencyType::SpaceLeaguePoints))) << "the same balance changes nothing";
  ASSERT_TRUE(Menu().SetLeaguePoints(5000));
  EXPECT_EQ(Balance(CurrencyType::SpaceLeaguePoints), 5000);
  // With 5000 points the player leads the board, and the move from the stored place counts as one
  // missed event.
  EXPECT_EQ(League().LastLeaderboardPlace, 1);
  EXPECT_EQ(League().MissedLeaderboardEvents.Value(), 1);
}

TEST_F(SpaceLeagueMenuTest, GoesInThroughTheEnterPopupAndLeavesThroughTheSpaceHomePage) {
  // Entering has to switch this on, so it must be off at the start for the later check to mean
  // anything.
  ASSERT_FALSE(Resolve<Core::LevelProgressService>().StayOnRepeat);
  // The task stays pending while the popup waits for an answer. It is therefore kept, and the
  // drive below runs the frames and taps Enter.
  const Task<> entered = Menu().GoToSpaceLeague();
  Drive(
      "until EnterSpacePopup/Body/Enter 20\nwait 1\ntap EnterSpacePopup/Body/Enter\nuntil RankPlate 20\nuntil-farm 20");
  // Checked before the result is read, as the game has only been driven for a limited time.
  ASSERT_TRUE(entered.IsCompleted());
  entered.Result();
  EXPECT_TRUE(League().IsSpaceModeOn.Value());
  EXPECT_TRUE(League().CurrentTimerData) << "the round runs";
  EXPECT_TRUE(Resolve<Core::LevelProgressService>().StayOnRepeat);
  // Entering also finishes the ordinary locations: nine are listed as finished and the current one
  // stands built.
  EXPECT_EQ(Resolve<MetaProgress>().FinishedLocations.size(), 9u);
  EXPECT_EQ(Resolve<MetaProgress>().CurrentLocation.State, LocationState::Built);
  EXPECT_EQ(Events("space_league_unlocked").size(), 1u);

  // Gives the league a balance first, so that the zero expected after leaving shows that it was
  // cleared.
  Resolve<Core::Wallet>().Set(CurrencyType::SpaceLeaguePoints, 40, "test");
  Menu().GoToRegularMode();
  // The mode, the cached board and the balances change within the call itself, before another
  // frame runs. The scene follows later, which is why the home page is awaited only further down.
  EXPECT_FALSE(League().IsSpaceModeOn.Value());
  EXPECT_FALSE(League().CachedLeaderboardConfig);
  EXPECT_EQ(Balance(CurrencyType::SpaceLeaguePoints), 0);
  EXPECT_EQ(Balance(CurrencyType::Star), 0);
  Drive("until-farm 60\nuntil RegularHomePage 10");
  EXPECT_EQ(Events("space_league_quit").size(), 1u);
}

#endif

class SpaceLeagueConfigDrawerTest : public SceneTest {
 protected:
  SpaceLeagueConfigDrawerTest() { Screen::Resize({int(ImmediateGui::Width), 900}); }
  ~SpaceLeagueConfigDrawerTest() override { Screen::Resize(Screen::DefaultSize); }

  SpaceLeagueConfig _config;
  SpaceLeagueConfigDrawer _drawer;
  Utilities::Prefs _prefs{"test"};
  // The tests call the drawer through its interface, the way a page that holds drawers of many
  // sections would.
  IConfigSectionDrawer& _asSection = _drawer;
  bool _edited = false;
  // Must stay below the config, drawer, prefs and flag, which its lambda uses on each pass.
  Disposable _drawing = _scene.Root().AddComponent<ImmediateGui>().Add([this] {
    const Disposable window = GUITools::BeginWindow("Test", ImmediateGui::SafeArea());
    _edited |= _asSection.DrawInternal(_prefs, _config);
  });
};

TEST_F(SpaceLeagueConfigDrawerTest, DrawsEveryKindOfRowWithoutChangingIt) {
  // The first place fills every kind of row: points, a chest, a reward pack, a generated
  // collection reward and a counted one. The second has only its place, so empty lists are drawn
  // too.
  _config.LeaderboardConfig = {
      .EventTime = 3600,
      .Items = {{.Place = 1,
                 .Points = 10,
                 .HasChest = true,
                 .RewardsPacks = {{.RewardsCount = 2, .Rewards = {{"hint", 1.5f}}}},
                 .CollectionRewards = {{.Booster = "collection_cards",
                                        .CollectionsGenerator = {"collection_generator_general", 2}},
                                       {.Booster = "wild_card", .Count = 3}}},
                {.Place = 2}}};
  const std::string before = WriteJson(_config, JsonMode::Config);
  EXPECT_TRUE(_asSection.Draws(_config));
  RunFrames(3);
  // No input was sent, so a reported edit could only come from the drawing itself.
  EXPECT_FALSE(_edited);
  EXPECT_EQ(WriteJson(_config, JsonMode::Config), before);
}

}  // namespace
}  // namespace Kelvane::Tools
