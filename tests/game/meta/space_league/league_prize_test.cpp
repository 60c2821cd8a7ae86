/*
 * Runs prize claims through the whole game and checks that hints, points, the count of claimed
 * rounds and the round's timer change together. Finish() puts the game into a finished round, and
 * the tests then claim directly or set up a save that was cut off halfway. A restart reads the
 * game back from disk, which shows what was really saved and whether a claim left open there is
 * settled once.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/wallet/wallet.hpp"
#include "engine/async/time.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/boosters/paid_counter_type.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/space_league/space_league_config.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/space_league/space_league_services.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A space league round that has just ended, with the player on the second of three rows.
class LeaguePrizeTest : public GameTest {
 protected:
  // Has to run first in a test, since it starts the game that the other helpers resolve their
  // objects from.
  void Finish() {
    Drive("restart --level 30\nuntil Play");
    Resolve<SpaceLeagueConfig>().LeaderboardConfig = {
        .EventTime = 3600,
        .Items = {{.Place = 1, .Points = 50}, {.Place = 2, .Points = 20}, {.Place = 3, .Points = 0}}};
    // The board in use is a drawn copy, so the three rows above count only after a new draw.
    Resolve<ISpaceLeagueConfigProvider>().GenerateLeaderboardConfig();
    auto& progress = Resolve<SpaceLeagueProgress>();
    // An end at Unix second 1 is in the past on whatever date the test runs.
    progress.CurrentTimerData = SpaceLeagueTimerSaveData{.State = SpaceLeagueTimerState::Finished, .ExpireUnixTime = 1};
    // 30 points reach the 20 of the second row and miss the 50 of the first.
    Resolve<Core::Wallet>().Set(CurrencyType::SpaceLeaguePoints, 30, "test");
    // Taken last, as the tests compare with what the player already holds and not with a fixed
    // number.
    _hints = Hints();
  }
  int Hints() { return Resolve<BoostersProfile>().GetBoosterAmount(BonusType::Hint); }
  int Points() { return Resolve<Core::Wallet>().Currencies.Get(CurrencyType::SpaceLeaguePoints).Value(); }
  int ClaimedRounds() { return Resolve<Core::Wallet>().Currencies.Get(PaidCounterType::LeagueRounds).Value(); }
  ILeaderboardProgress& Board() { return Resolve<ILeaderboardProgress>(); }
  SpaceLeagueProgress& Progress() { return Resolve<SpaceLeagueProgress>(); }
  /// The game again from what is on the disk, on the farm.
  void Restart() { Drive("restart\nuntil Play"); }
  // A directory made at this path keeps the wallet from being written.
  std::filesystem::path WalletDraft() const { return Draft("Common"); }

  std::vector<BonusRewardData> _prize{{.Type = BonusType::Hint, .Amount = 2}};
  int _hints = 0;
};

TEST_F(LeaguePrizeTest, PaysOnceAndEndsTheRoundWithThePrize) {
  Finish();
  ASSERT_TRUE(Board().ClaimPrize(_prize, false));
  EXPECT_EQ(Hints(), _hints + 2);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(ClaimedRounds(), 1);
  EXPECT_FALSE(Progress().UnsettledPrize);
  EXPECT_EQ(Progress().CurrentTimerData->State, SpaceLeagueTimerState::Running);
  EXPECT_FALSE(Board().ClaimPrize(_prize, false)) << "the next round has not ended";
  EXPECT_EQ(Hints(), _hints + 2);

  // Up to here the results could be in memory alone; after the restart they come from the saves.
  Restart();
  EXPECT_EQ(Hints(), _hints + 2);
  EXPECT_EQ(Points(), 0);
  EXPECT_FALSE(Board().ClaimPrize(_prize, false));
}

TEST_F(LeaguePrizeTest, RefusesAClaimWhileTheRoundRuns) {
  Finish();
  Progress().CurrentTimerData = SpaceLeagueTimerSaveData{
      .State = SpaceLeagueTimerState::Running,
      .ExpireUnixTime = std::chrono::floor<std::chrono::seconds>(Time::UtcNow().ToUnix()).count() + 100};
  EXPECT_FALSE(Board().ClaimPrize(_prize, false));
  EXPECT_EQ(Hints(), _hints);
  EXPECT_EQ(Points(), 30);
}

TEST_F(LeaguePrizeTest, AStartPaysAClaimWhoseWalletNeverReachedTheDisk) {
  Finish();
  // The wallet cannot be written, as on a full disk, and the game is killed before it can.
  std::filesystem::create_directories(WalletDraft());
  ASSERT_TRUE(Board().ClaimPrize(_prize, false));
  EXPECT_TRUE(Progress().UnsettledPrize) << "kept until the wallet's save holds the prize";
  // The blocked save reports errors that belong to this test, both after the claim and on
  // quitting, so they are taken out each time.
  TakeErrors();
  Drive("quit");
  TakeErrors();
  // The path has to be free again before the restart, or the start could not save the prize it
  // pays.
  std::filesystem::remove(WalletDraft());

  Restart();
  EXPECT_EQ(Hints(), _hints + 2);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(ClaimedRounds(), 1);
  EXPECT_FALSE(Progress().UnsettledPrize);
  EXPECT_EQ(Progress().CurrentTimerData->State, SpaceLeagueTimerState::Running);
  Restart();
  EXPECT_EQ(Hints(), _hints + 2) << "paid once";
}

TEST_F(LeaguePrizeTest, AStartEndsTheRoundOfAPaidClaimWithoutPayingAgain) {
  Finish();
  // Killed after the wallet's save and before the league's: the prize and the count of claimed rounds are on the disk,
  // and the league still holds the claim and the finished round.
  Progress().UnsettledPrize = UnsettledLeaguePrize{.Round = 1, .Prize = _prize};
  // One wallet change holds all three steps, so prize, cleared points and count belong together.
  Resolve<Core::Wallet>().ChangeWallet(
      [&] {
        Resolve<BoostersProfile>().CollectReward(_prize, "LeaderboardBonus");
        Resolve<Core::Wallet>().Set(CurrencyType::SpaceLeaguePoints, 0, "default");
        Resolve<Core::Wallet>().Set(PaidCounterType::LeagueRounds, 1, "LeaderboardBonus");
      },
      "LeaderboardBonus");
  Drive("quit");

  Restart();
  EXPECT_EQ(Hints(), _hints + 2);
  EXPECT_EQ(ClaimedRounds(), 1);
  EXPECT_FALSE(Progress().UnsettledPrize);
  EXPECT_EQ(Progress().CurrentTimerData->State, SpaceLeagueTimerState::Running) << "the next round runs";
}

TEST_F(LeaguePrizeTest, LeavesSpaceModeWithThePrize) {
  Finish();
  Progress().IsSpaceModeOn.Set(true);
  // Passing true leaves the mode: the timer's data is cleared and no next round starts, so the
  // second claim below finds no finished round.
  ASSERT_TRUE(Board().ClaimPrize(_prize, true));
  EXPECT_EQ(Hints(), _hints + 2);
  EXPECT_FALSE(Progress().IsSpaceModeOn.Value());
  EXPECT_FALSE(Progress().CurrentTimerData);
  EXPECT_FALSE(Board().ClaimPrize(_prize, true));
}

}  // namespace
}  // namespace Kelvane::Zovavod
