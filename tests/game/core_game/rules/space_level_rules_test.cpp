/*
 * Plays levels as a finished-campaign player in the space league and checks what they pay, cost
 * and report to analytics. The fixtures prepare the player by writing profiles between a quit and
 * a restart, then open a level, so the events of that first opening are already recorded when a
 * test begins. A second fixture adds a current wild west mode on top of the league, to show that
 * the league's restart price is not charged there. Balances are read from the wallet and events
 * through Events.
 */
#include "core/config/common_config.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/analytics/ftue_events_sender.hpp"
#include "game/data/meta/meta_analytics_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/space_league/space_league_currency.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;

/// A player in the space league, who has passed the whole campaign, at the first level of the league's track.
class SpaceLevelRules : public GameTest {
 protected:
  // The profile is written while the game is quit, so that the restart reads it. The campaign has
  // to be finished first, on the farm, before the league is switched on.
  void SetUp() override {
    Drive(R"(restart --level past-campaign
             until-farm 60
             quit
             write profiles/SpaceLeagueProgress.json {"Version": "5.0.0", "IsSpaceModeOn": {"Value": true}}
             restart
             until Play)");
    // Taken before the level is played, so that the win can be shown to leave the stars as they
    // were.
    _stars = Balance(CurrencyType::Star);
    Drive("tap Play\nuntil-level");
  }
  int Balance(CurrencyType currency) { return Resolve<Core::Wallet>().Currencies.Get(currency).Value(); }
  void SetPoints(int points) { Resolve<Core::Wallet>().Set(CurrencyType::SpaceLeaguePoints, points, "test"); }
  /// The space league's pause asks first what the restart costs.
  void RestartFromPause() {
    Drive("key escape\nuntil SpacePausePopup/Body/WaysOut/Restart\ntap SpacePausePopup/Body/WaysOut/Restart");
    Drive("until SpaceRestartPopup/Body/Buttons/Restart\ntap SpaceRestartPopup/Body/Buttons/Restart\nuntil-level");
  }

  int _stars = 0;
};

TEST_F(SpaceLevelRules, AWinPaysLeaguePointsInPlaceOfStarsAndReportsTheLeaguesLevel) {
  // The one opening comes from the fixture, which tapped Play on the main screen.
  EXPECT_THAT(Events("space_level_open"), ElementsAre(Json{{"level_number", "1"}, {"source", "main_screen"}}));
  EXPECT_EQ(Events("space_league_started").size(), 1u);
  Drive("play\nuntil SpaceWinPopup/Body/Continue 20");
  const Node* star = nullptr;
  // The popup may stand in any of the loaded scenes; the first match is kept and later scenes are
  // not searched.
  for (const auto& scene : World::Current().Scenes()) star = star ? star : scene->Root().Find("SpaceWinPopup/Star");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->RequireComponent<Image>().SpriteAddress(), "icons/rocket") << "the win shows the league's points";
  std::string message;
  const Json screen = Drive("ui");
  // Matched by the end of the path, whatever it stands under. If no node matches, the message
  // stays empty and the comparison below fails.
  for (const Json& node : screen["nodes"])
    if (node["path"].get<std::string>().ends_with("SpaceWinPopup/Body/Message")) message = node["text"];
  EXPECT_EQ(message, "Level 1 complete\n+10 league points") << "the win says what it paid";
  EXPECT_EQ(Balance(CurrencyType::SpaceLeaguePoints), 10);
  EXPECT_EQ(Balance(CurrencyType::Star), _stars);
  EXPECT_THAT(Events("space_level_completed"), ElementsAre(Json{{"level_number", "1"}}));
  EXPECT_EQ(StarIcon(Resolve<Core::CommonConfig>(), Resolve<SpaceLeagueCurrency>()), "icons/rocket");
}

TEST_F(SpaceLevelRules, TheLeaguesFirstLevelsAreNotTheCampaignsFirstSteps) {
  // Without this, an installation that reports no first steps would pass the empty checks below
  // for the wrong reason.
  ASSERT_TRUE(Resolve<FtueProfile>().CanSendEvents) << "this installation reports its first steps";
  // Two wins are needed, as the names below cover the first steps of both the first and the second
  // level.
  for (int level = 1; level <= 2; ++level) {
    Drive("play\nuntil Continue 20\ntap Continue\nuntil Play 30\ntap Play\nuntil-level");
  }
  for (const char* name : {"ftue_level1_open", "ftue_level1_move", "ftue_level1_merge", "ftue_victory_shown",
                           "ftue_victory_continue", "ftue_level2_open", "ftue_victory2_shown"}) {
    EXPECT_THAT(Events(name), testing::IsEmpty()) << name;
  }
  EXPECT_EQ(Events("space_level_completed").size(), 2u);
}

TEST_F(SpaceLevelRules, ARestartCostsLeaguePointsButNeverBelowNothing) {
  SetPoints(7);
  RestartFromPause();
  // A restart costs 5: 7 becomes 2, then 2 becomes 0 and not -3, and a third restart at 0 is still
  // allowed.
  EXPECT_EQ(Balance(CurrencyType::SpaceLeaguePoints), 2);
  RestartFromPause();
  EXPECT_EQ(Balance(CurrencyType::SpaceLeaguePoints), 0);
  RestartFromPause();
  EXPECT_EQ(Balance(CurrencyType::SpaceLeaguePoints), 0);
  // One opening by the fixture and one for each of the three restarts.
  EXPECT_EQ(Events("space_level_open").size(), 4u);
  EXPECT_EQ(Events("space_league_started").size(), 1u) << "once a stay";
}

TEST_F(SpaceLevelRules, TheFirstLevelOfANewStayStartsTheLeagueAgain) {
  // Clearing the mark makes the next opening count as the first of a stay, so the restart adds a
  // second event to the fixture's.
  Resolve<MetaAnalyticsProgress>().ResetFirstSpaceLevelOpened();
  RestartFromPause();
  EXPECT_EQ(Events("space_league_started").size(), 2u);
}

/// A player in a space stay who has gone into the wild west mode: its levels are the mode's, not the league's.
class EventLevelInASpaceStay : public GameTest {
 protected:
  // Both profiles are in force at once: the league is on and the wild west mode is current. Play
  // then has to open the mode's level.
  void SetUp() override {
    Drive(R"(restart --level past-campaign
             until-farm 60
             quit
             write profiles/SpaceLeagueProgress.json {"Version": "5.0.0", "IsSpaceModeOn": {"Value": true}}
             write profiles/TimeLimitedEventsProgress.json {"Version": "5.0.0", "CurrentEvent": {"Value": "wildwest"}, "Progressions": {"wildwest": {"ConfigItemData": {"Id": "wildwest", "CurrencyType": 1, "ModesLevelsUnlocked": 3}}}}
             restart
             until PlayPlace/Play 60
             tap PlayPlace/Play
             until-level)");
  }
};

TEST_F(EventLevelInASpaceStay, ARestartCostsNoLeaguePoints) {
  // The same 7 points of which a restart in the league would leave 2.
  Resolve<Core::Wallet>().Set(CurrencyType::SpaceLeaguePoints, 7, "test");
  // The regular pause popup opens here, and its Restart leads straight to the level without the
  // popup about the cost.
  Drive("key escape\nuntil PausePopup/Restart\ntap PausePopup/Restart\nuntil-level");
  EXPECT_EQ(Resolve<Core::Wallet>().Currencies.Get(CurrencyType::SpaceLeaguePoints).Value(), 7);
  EXPECT_EQ(Events("wildwest_level_open").size(), 2u) << "the mode's level opened again";
}

}  // namespace
}  // namespace Kelvane::Zovavod
