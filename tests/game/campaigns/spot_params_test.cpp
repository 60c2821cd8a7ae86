/*
 * Checks the parameters that the game attaches to its campaign spots by changing the state behind
 * them and reading the combined set back. Profile, league, event, balance and screen changes are
 * made through the game's own services, and the helper then combines a spot's parameters without
 * any request values. Some changes can be read at once, while those that depend on loading levels
 * or on the interface need the game driven on first.
 */
#include "core/campaigns/tovrik_campaigns.hpp"
#include "core/levels/level_provider_service.hpp"
#include "core/profile/common_profile.hpp"
#include "game/campaigns/hot_session_start_helper.hpp"
#include "game/campaigns/spot_custom_params_controller.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The standing parameters that the game keeps on its spots, as the next request at a spot would send them.
class SpotParamsTest : public GameTest {
 protected:
  // The empty set leaves just the standing values. A missing key makes at throw, and std::get
  // throws on another type, so a test fails on either instead of reading a default. The value is
  // returned by copy and outlives the combined set.
  Core::SpotValue Param(const std::string& spot, const std::string& key) {
    return Resolve<Core::TovrikCampaigns>().CombineParams(spot, {}).at(key);
  }
};

TEST_F(SpotParamsTest, TheModeFollowsTheSpaceLeague) {
  Drive("until-level");
  EXPECT_EQ(std::get<std::string>(Param("session_start", "mode")), "default");
  // One change reaches the three spots read below, without driving the game on.
  Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(true);
  EXPECT_EQ(std::get<std::string>(Param("hot_session_start", "mode")), "space");
  EXPECT_EQ(std::get<std::string>(Param("offer_finished", "mode")), "space");
  EXPECT_EQ(std::get<std::string>(Param("campaign_closed", "mode")), "space");
  // A request's own value wins for that request only.
  EXPECT_EQ(std::get<std::string>(
                Resolve<Core::TovrikCampaigns>().CombineParams("offer_finished", {{"mode", "x"}}).at("mode")),
            "x");
  // Read again to show that the "x" above was not stored on the spot.
  EXPECT_EQ(std::get<std::string>(Param("offer_finished", "mode")), "space");
}

TEST_F(SpotParamsTest, LevelNumbersAndUnlockedBoostersAreKeptOnTheirSpots) {
  Drive("until-level");
  // With 40 levels passed, the level to play is 41, and that is the number the spots carry.
  Resolve<Core::CommonProfile>().LevelsInfo->at("common").PassedLevels.Set(40);
  EXPECT_EQ(std::get<int>(Param("session_start", "levelNumber")), 41);
  EXPECT_EQ(std::get<int>(Param("newsfeed_open", "levelNumber")), 41);
  EXPECT_EQ(std::get<int>(Param("campaign_closed", "levelNumber")), 41);
  // Checks just that a number is there, since the type depends on what level 41 happens to be.
  EXPECT_TRUE(std::holds_alternative<int>(Param("offer_finished", "nextLevelType")));
  GameModulesProfile& modules = Resolve<GameModulesProfile>();
  // The lamp's starting state is read, not assumed, so the test holds whether or not it is already
  // unlocked at this level.
  const bool lamp = modules.IsModuleUnlocked(GameModuleType::BoosterLamp);
  EXPECT_EQ(std::get<bool>(Param("offer_finished", "lampAvailable")), lamp);
  if (!lamp) modules.UnlockModule(GameModuleType::BoosterLamp);
  EXPECT_TRUE(std::get<bool>(Param("offer_finished", "lampAvailable")));
}

TEST_F(SpotParamsTest, AnEventsNextLevelTypeIsItsLevelsWhileTheDeviceHasItAndStandardBeforeItComes) {
  Drive("until-level");
  Core::CommonProfile& profile = Resolve<Core::CommonProfile>();
  // The wild west's eighth level is a fun one.
  (*profile.LevelsInfo)["wildwest"].PassedLevels.Set(7);
  Core::LevelProviderService& levels = Resolve<Core::LevelProviderService>();
  // Loaded to the end before the event starts, so the level's real type can be looked up straight
  // away.
  const Task<> prepared = levels.PrepareLevels("wildwest");
  Drive("wait 1");
  ASSERT_TRUE(prepared.IsCompleted());
  auto& events = Resolve<TimeLimitedEventsProgress>();
  // The progression is entered before the event is made current, so it is in place when the change
  // is noticed.
  events.Progressions["wildwest"] = {};
  events.CurrentEvent.Set("wildwest");
  Drive("wait 1");
  EXPECT_EQ(std::get<int>(Param("offer_finished", "nextLevelType")), static_cast<int>(LevelType::Fun));

  // Cleared first, so that setting the same event again further down is a change of value.
  events.CurrentEvent.Set("");
  levels.RemoveLevelFolder("wildwest");
  events.CurrentEvent.Set("wildwest");
  Drive("wait 1");
  // The same eighth level now counts as Standard, because its levels were removed and its real
  // type cannot be read.
  EXPECT_EQ(std::get<int>(Param("offer_finished", "nextLevelType")), static_cast<int>(LevelType::Standard));
}

TEST_F(SpotParamsTest, AnEventsNextLevelTypeWaitsForItsTrackThatIsLoading) {
  Drive("until-level");
  Core::CommonProfile& profile = Resolve<Core::CommonProfile>();
  (*profile.LevelsInfo)["wildwest"].PassedLevels.Set(7);
  Core::LevelProviderService& levels = Resolve<Core::LevelProviderService>();
  // Removes what may already be on the device, so the load below has to bring the track in.
  levels.RemoveLevelFolder("wildwest");
  // The event comes while its track is still on its way.
  levels.PrepareLevels("wildwest").Forget();
  auto& events = Resolve<TimeLimitedEventsProgress>();
  events.Progressions["wildwest"] = {};
  // Set without driving the game on after the load was started. The test above ends at Standard
  // with no load under way, whereas here the value has to become Fun once the track is in.
  events.CurrentEvent.Set("wildwest");
  Drive("wait 1");
  EXPECT_EQ(std::get<int>(Param("offer_finished", "nextLevelType")), static_cast<int>(LevelType::Fun));
}

// The flag compares revives used with the limit: 1 of 2 leaves some, 2 of 2 leaves none. A limit
// of 0 means no limit, so 3 used still leaves some.
TEST_F(SpotParamsTest, FreeRevivesAreLeftUntilTheLimitOfThePackIsUsed) {
  Drive("until-level");
  BalanceConfig& balance = Resolve<BalanceConfig>();
  SpotCustomParamsController& controller = Resolve<SpotCustomParamsController>();
  BoostersProfile& boosters = Resolve<BoostersProfile>();
  struct Case {
    int limit;
    int usedAfter;
    bool left;
  };
  // The used counts rise from case to case, because the loop below can add revives but not take
  // them back.
  for (const Case& test : {Case{2, 1, true}, Case{2, 2, false}, Case{0, 3, true}}) {
    balance.RevivesByRewardLimited.LevelLimit = test.limit;
    while (boosters.GetRewardReviveUsed() < test.usedAfter) boosters.RewardReviveUsed();
    // Called after both the limit and the count are set, to write the parameters from their new
    // values.
    controller.SetLimitedReviveParams();
    EXPECT_EQ(std::get<bool>(Param("lose_screen_revive", "freeRevivesLeft")), test.left) << test.limit;
    EXPECT_EQ(std::get<bool>(Param("revivePromoClosed", "freeRevivesLeft")), test.left) << test.limit;
  }
}

TEST_F(SpotParamsTest, TheVictorySpotsKnowWhetherASeasonPassRunsAndWasCompleted) {
  Drive("restart --level 10\nuntil Play\nwait 1");
  for (const std::string spot : {"session_start", "victoryMainScreenOpened", "task_screen_promo"})
    EXPECT_FALSE(std::get<bool>(Param(spot, "zovavod_pass_is_active"))) << spot;
  // Into the winter season, whose offer comes once the features are in.
  Drive("clock 70502400\nrestart --level 10\nuntil Play\nwait 2");
  for (const std::string spot : {"session_start", "victoryMainScreenOpenedSpace", "pause_screen_promo"})
    EXPECT_TRUE(std::get<bool>(Param(spot, "zovavod_pass_is_active"))) << spot;
  // One call writes the flag on both victory spots, the usual one and the space one.
  Resolve<SpotCustomParamsController>().SetZovavodPassCompleteParamOnVictoryOpened(true);
  EXPECT_TRUE(std::get<bool>(Param("victoryMainScreenOpened", "passComplete")));
  EXPECT_TRUE(std::get<bool>(Param("victoryMainScreenOpenedSpace", "passComplete")));
}

// No level is passed during the test, so the numbers have to be written at the start and not by a
// change in progress.
TEST_F(SpotParamsTest, LevelNumbersAreRightFromTheStartBeforeAnyLevelIsPassed) {
  Drive("restart --level 24\nuntil Play\nwait 1");
  for (const std::string spot : {"session_start", "hot_session_start", "offer_finished", "newsfeed_open"})
    EXPECT_EQ(std::get<int>(Param(spot, "levelNumber")), 24) << spot;
  // Equal to levelNumber here, with the game started on its default levels and no event set.
  EXPECT_EQ(std::get<int>(Param("offer_finished", "defaultLevelNumber")), 24);
}

TEST_F(SpotParamsTest, TheHotSessionSpotKnowsWhatThePlayerLooksAt) {
  // Reads the parameter afresh at each call, so the checks below follow the player from screen to
  // screen.
  const auto screen = [this] { return std::get<std::string>(Param("hot_session_start", "screen")); };
  Drive("until-level");
  EXPECT_EQ(screen(), "game");
  Drive("restart --level 24\nuntil Play\nwait 1");
  EXPECT_EQ(screen(), "main");
  Drive("tap Area\nuntil LocationTasksPopup/Close");
  // An open popup hides the name of the screen beneath it.
  EXPECT_EQ(screen(), "popup");
  // A screen named while a popup is up is written at once, and the popup's count writes over it when it changes.
  Resolve<HotSessionStartHelper>().SetScreenParam("areas");
  EXPECT_EQ(screen(), "areas");
  Drive("tap LocationTasksPopup/Close\nwait 1");
  // Closing the popup brings back the screen named last, "areas", and not the "main" from before
  // it opened.
  EXPECT_EQ(screen(), "areas");
  Drive("tap SettingsItem\nwait 1");
  EXPECT_EQ(screen(), "settings");
  Drive("tap HomeItem\nwait 1");
  // Going home names the main screen again, which replaces "settings".
  EXPECT_EQ(screen(), "main");
}

}  // namespace
}  // namespace Kelvane::Zovavod
