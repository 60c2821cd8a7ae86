/*
 * Checks the league's board with the game's own services: a test gives the rows through Open and
 * the player's points through the wallet, then reads places, prizes, missed events, the saved
 * timer and the cached board. Open must come first, since it restarts the game and makes the given
 * rows the current board. ResetProgress ends a round, and the tests follow what it clears, keeps
 * or starts anew. The last two tests put a fake remote config in place and look at which documents
 * replace the shipped board.
 */
#include "game/meta/space_league/leaderboard_progress.hpp"

#include <gmock/gmock.h>

#include "core/collections/collections_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/time.hpp"
#include "game/data/meta/meta_analytics_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/space_league/space_league_config.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "tests/support/fake_remote_config.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::Field;

// Numbers the rows in the order given, without sorting: the size before each insertion plus one is
// the place, so {300, 200} become places 1 and 2.
std::vector<LeaderboardItemModel> Rows(std::initializer_list<int> points) {
  std::vector<LeaderboardItemModel> rows;
  for (const int each : points) rows.push_back({.Place = int(rows.size()) + 1, .Points = each});
  return rows;
}

/// The farm with the meta module's league services, on a board that each test gives.
class LeaderboardProgressTest : public GameTest {
 protected:
  // The config is replaced only when the farm is up, or the start could load its own over it.
  // Generating then turns the new rows into the board of the current round.
  void Open(std::vector<LeaderboardItemModel> rows, int eventTime = 3600) {
    Drive("restart --level 30\nuntil Play");
    Resolve<SpaceLeagueConfig>().LeaderboardConfig = {.EventTime = eventTime, .Items = std::move(rows)};
    Resolve<ISpaceLeagueConfigProvider>().GenerateLeaderboardConfig();
  }
  void SetPoints(int points) { Resolve<Core::Wallet>().Set(CurrencyType::SpaceLeaguePoints, points, "test"); }
  int Points() { return Resolve<Core::Wallet>().Currencies.Get(CurrencyType::SpaceLeaguePoints).Value(); }
  ILeaderboardProgress& Board() { return Resolve<ILeaderboardProgress>(); }
  SpaceLeagueProgress& Progress() { return Resolve<SpaceLeagueProgress>(); }
  // Rounded down to whole seconds, the unit in which the timer's end is saved.
  int64_t Now() { return std::chrono::floor<std::chrono::seconds>(Time::UtcNow().ToUnix()).count(); }
};

TEST_F(LeaderboardProgressTest, PlacesThePlayerOnTheFirstRowWhosePointsTheyReachAndMovesNoOtherRow) {
  Open(Rows({300, 200, 100, 0}));
  // 150 reaches the third row's 100 but not the second's 200. The player then takes over that row,
  // which shows 150 instead of 100.
  SetPoints(150);
  EXPECT_EQ(Board().GetPlayerPlaceOnBoard(), 3);
  const LeaderboardProgressData shown = Board().GetLeaderboardProgress();
  EXPECT_EQ(shown.PlaceOnBoard, 3);
  EXPECT_THAT(shown.Items,
              ElementsAre(Field(&LeaderboardItemData::Points, 300), Field(&LeaderboardItemData::Points, 200),
                          Field(&LeaderboardItemData::Points, 150), Field(&LeaderboardItemData::Points, 0)));

  // Points equal to a row's reach it, so 200 gives place 2, while 99 falls short of 100 and drops
  // to the last row.
  const std::pair<int, int> cases[] = {{200, 2}, {0, 4}, {1000, 1}, {99, 4}};
  for (const auto& [points, place] : cases) {
    SetPoints(points);
    EXPECT_EQ(Board().GetPlayerPlaceOnBoard(), place) << points;
    EXPECT_EQ(Board().GetLeaderboardProgress().PlaceOnBoard, place) << points;
  }
}

TEST_F(LeaderboardProgressTest, TakesTheFirstOfEqualRowsAndLeavesAPlayerBelowEveryRowWithoutARow) {
  Open(Rows({50, 50, 20}));
  // Both of the first rows have 50, and the upper one wins.
  SetPoints(50);
  EXPECT_EQ(Board().GetPlayerPlaceOnBoard(), 1);
  // 10 is under the lowest row's 20. The two answers differ on purpose: the place for the rank is
  // held at the last row, while the board's data says 0, for a player with no row of their own.
  SetPoints(10);
  EXPECT_EQ(Board().GetPlayerPlaceOnBoard(), 3) << "the rank shows the last place";
  const LeaderboardProgressData shown = Board().GetLeaderboardProgress();
  EXPECT_EQ(shown.PlaceOnBoard, 0);
  EXPECT_THAT(shown.Items, ElementsAre(Field(&LeaderboardItemData::Points, 50), Field(&LeaderboardItemData::Points, 50),
                                       Field(&LeaderboardItemData::Points, 20)));
}

TEST_F(LeaderboardProgressTest, CountsAPlaceChangeOnceAndNotTheFirstLook) {
  Open(Rows({30, 20, 10, 0}));
  // An empty last place stands for a player who has never looked; the first update only notes
  // place 4 and counts nothing.
  Progress().LastLeaderboardPlace.reset();
  Progress().MissedLeaderboardEvents.Set(0);
  SetPoints(5);
  Board().UpdateMissedEvents();
  EXPECT_EQ(Progress().LastLeaderboardPlace, 4);
  EXPECT_EQ(Progress().MissedLeaderboardEvents.Value(), 0);
  SetPoints(25);
  Board().UpdateMissedEvents();
  // The second call finds the place already noted, so the move from 4 to 2 counts once.
  Board().UpdateMissedEvents();
  EXPECT_EQ(Progress().MissedLeaderboardEvents.Value(), 1);
  EXPECT_EQ(Progress().LastLeaderboardPlace, 2);
}

TEST_F(LeaderboardProgressTest, ShowsTheCardsThatACardPrizesGeneratorGives) {
  std::vector<LeaderboardItemModel> rows = Rows({10, 0});
  rows[0].CollectionRewards = {{.Booster = "collection_cards",
                                .CollectionsGenerator = {.GeneratorId = "collection_generator_general", .Amount = 3}}};
  Open(std::move(rows));
  // The expected number comes from the service, asked with the generator's short name and the same
  // amount of 3.
  const int cards = Resolve<Collections::CollectionsService>().GetCardsCountByGenerator("general", 3);
  // Makes sure that the cards differ in number from a single prize, which a wrong count could
  // otherwise match.
  ASSERT_GT(cards, 1);
  const LeaderboardProgressData shown = Board().GetLeaderboardProgress();
  ASSERT_EQ(shown.Items[0].Rewards.size(), 1u);
  EXPECT_EQ(shown.Items[0].Rewards[0].Count, cards);
}

TEST_F(LeaderboardProgressTest, StartsTheNextRoundTimedByTheBoardThatEnds) {
  Open(Rows({30, 20, 0}), 3600);
  SetPoints(25);
  Progress().MissedLeaderboardEvents.Set(4);
  // A new document times the round after the next one.
  Resolve<SpaceLeagueConfig>().LeaderboardConfig = {.EventTime = 60, .Items = Rows({9, 5, 1, 0})};
  Board().ResetProgress(false);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(Progress().MissedLeaderboardEvents.Value(), 0);
  // With the points back at 0 the player is third on the old three rows; the new board would have
  // made it 4.
  EXPECT_EQ(Progress().LastLeaderboardPlace, 3) << "the last place of the board that ended";
  ASSERT_TRUE(Progress().CurrentTimerData);
  EXPECT_EQ(Progress().CurrentTimerData->State, SpaceLeagueTimerState::Running);
  // 3600 comes from the old board, not the 60 seconds of the new one.
  EXPECT_EQ(Progress().CurrentTimerData->ExpireUnixTime, Now() + 3600);
  // The reset writes a running timer into the progress but does not start the timer service
  // itself.
  EXPECT_EQ(Resolve<ISpaceLeagueTimer>().CurrentState(), SpaceLeagueTimerState::Stopped);
  ASSERT_TRUE(Progress().CachedLeaderboardConfig);
  // Four rows are those of the new document, so the next round is already played on them.
  EXPECT_EQ(Progress().CachedLeaderboardConfig->Items.size(), 4u);
  EXPECT_EQ(Resolve<ISpaceLeagueConfigProvider>().LeaderboardConfig().EventTime, 60);
}

TEST_F(LeaderboardProgressTest, LeavesSpaceModeWithEverythingOfTheStayCleared) {
  Open(Rows({30, 0}));
  // From here on each value that leaving must clear is set to something else first, so that none
  // passes by being empty from the start.
  Progress().IsSpaceModeOn.Set(true);
  Progress().NewLocationsPopupShowed = true;
  Resolve<MetaAnalyticsProgress>().SetFirstSpaceLevelOpened();
  Resolve<ISpaceLeagueTimer>().StartTimer();
  SetPoints(12);
  Resolve<Core::Wallet>().Set(CurrencyType::Star, 7, "test");
  Board().ResetProgress(true);
  EXPECT_FALSE(Progress().IsSpaceModeOn.Value());
  EXPECT_FALSE(Progress().CachedLeaderboardConfig);
  EXPECT_FALSE(Progress().CurrentTimerData);
  EXPECT_FALSE(Progress().NewLocationsPopupShowed);
  EXPECT_FALSE(Resolve<MetaAnalyticsProgress>().FirstSpaceLevelOpened);
  EXPECT_EQ(Points(), 0);
  // Stars go as well as points: the 7 set above must not be carried out of space mode.
  EXPECT_EQ(Resolve<Core::Wallet>().Currencies.Get(CurrencyType::Star).Value(), 0);
}

TEST_F(LeaderboardProgressTest, AnswersNoPlaceOnABoardWithoutRows) {
  Open({});
  SetPoints(3);
  EXPECT_EQ(Board().GetPlayerPlaceOnBoard(), 0);
  EXPECT_EQ(Board().GetLeaderboardProgress().PlaceOnBoard, 0);
  Board().UpdateMissedEvents();
  // Place 0 is still noted as a look, unlike the empty value that the reset leaves behind.
  EXPECT_EQ(Progress().LastLeaderboardPlace, 0);
  Board().ResetProgress(false);
  EXPECT_FALSE(Progress().CachedLeaderboardConfig) << "an empty board is never cached";
  EXPECT_FALSE(Progress().LastLeaderboardPlace);
}

/// The game with a remote leaderboard document that the test gives.
class RemoteLeaderboardTest : public GameTest {
 protected:
  // Done in the constructor, before any test body runs; a test has to fill the values before its
  // first command to the game.
  RemoteLeaderboardTest() { Replace<Core::IRemoteConfig>(_remote); }

  Core::FakeRemoteConfig _remote;
};

TEST_F(RemoteLeaderboardTest, KeepsTheShippedBoardWhenTheRemoteRoundsLastUnderASecond) {
  _remote.Values = {{"leaderboard_config", std::string(R"({"EventTime": 0, "Items": [{"Place": 1, "Points": 0}]})")}};
  Drive("wait 4");
  // Takes away the errors logged up to here, which are not what the test is about.
  TakeErrors();
  const LeaderboardConfigModel& board = Resolve<SpaceLeagueConfig>().LeaderboardConfig;
  EXPECT_GE(board.EventTime, 86400);
  // The remote document has a single row, so eight or more can only be the shipped board.
  EXPECT_GE(board.Items.size(), 8u);
}

// The same single row as in the test above; only the round's length differs, which shows that the
// length was the ground for turning the other down.
TEST_F(RemoteLeaderboardTest, TakesASoundRemoteBoard) {
  _remote.Values = {
      {"leaderboard_config", std::string(R"({"EventTime": 7200, "Items": [{"Place": 1, "Points": 0}]})")}};
  Drive("wait 4");
  const LeaderboardConfigModel& board = Resolve<SpaceLeagueConfig>().LeaderboardConfig;
  EXPECT_EQ(board.EventTime, 7200);
  EXPECT_EQ(board.Items.size(), 1u);
}

}  // namespace
}  // namespace Kelvane::Zovavod
