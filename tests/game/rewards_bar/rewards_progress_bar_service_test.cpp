#include "game/rewards_bar/rewards_progress_bar_service.hpp"

#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/wallet/wallet.hpp"
#include "engine/describe/json.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Four stages of ten: two of animals that pay hints, one of pigs that pays shuffles, then one of animals that pays
/// lamps.
constexpr std::string_view Stages = R"({"ShowProgressBarAfter": 4, "ConfigData": {"ProgressBarStages": [
    {"ProgressBarTaskType": "AnimalsAmount", "StageTargetAmount": 10, "StageRewards": [{"RewardType": "hint", "RewardAmount": 1}]},
    {"ProgressBarTaskType": "AnimalsAmount", "StageTargetAmount": 10, "StageRewards": [{"RewardType": "hint", "RewardAmount": 10}]},
    {"ProgressBarTaskType": "PigsAmount", "StageTargetAmount": 10, "StageRewards": [{"RewardType": "shuffle", "RewardAmount": 1}]},
    {"ProgressBarTaskType": "AnimalsAmount", "StageTargetAmount": 10, "StageRewards": [{"RewardType": "lamp", "RewardAmount": 1}]}]}})";

/// The saved bar: a stage as the configuration has it, its progress and pending amount, a running countdown, and
/// whatever else `more` holds.
std::string Saved(int index, int progress, int pending, Json more = Json::object()) {
  const Json config = Json::parse(Stages);
  Json save{{"Version", "5.0.0"},
            {"IsActive", true},
            {"CurrentStageIndex", index},
            {"CurrentProgress", progress},
            {"AmountToAdd", pending},
            {"CurrentProgressBarStage", config["ConfigData"]["ProgressBarStages"][std::min(index, 3)]},
            {"CurrentTimerData", {{"TimerState", 1}, {"ExpiringTime", 1728600000}}}};
  save.update(more);
  return "write profiles/RewardsProgressBarProfile.json " + save.dump();
}

class RewardsProgressBarServiceTest : public GameTest {
 protected:
  RewardsProgressBarServiceTest() { Provide("Configs/RewardsProgressBarConfig.json", std::string(Stages)); }

  /// Starts the game on the save, on the farm of a player past the bar's threshold.
  RewardsProgressBarProfile& StartOn(const std::string& save, std::string_view before = "") {
    Drive(fmt::format("{}\n{}\n{}\nrestart --level 10\nuntil-farm 60", FarmTaught, before, save));
    return Resolve<RewardsProgressBarProfile>();
  }
  /// What the wallet on disk holds; the shipped three of every booster until it has changed.
  int Wallet(const std::string& currency) {
    const Json common = Drive("focus off\nfocus on\nfile profiles/Common.json")["content"];
    return common["Wallet"].contains(currency) ? common["Wallet"][currency]["Value"].get<int>() : 3;
  }
};

TEST_F(RewardsProgressBarServiceTest, AtStartThePendingAmountPaysTheStagesItReaches) {
  // 8 of 10 with 5 pending: the first stage pays its hint, and the next stage, of the same kind, takes the 3 left.
  RewardsProgressBarProfile& profile = StartOn(Saved(0, 8, 5));
  EXPECT_EQ(profile.CurrentStageIndex, 1);
  EXPECT_EQ(profile.CurrentProgress, 3);
  EXPECT_EQ(profile.AmountToAdd, 0);
  EXPECT_EQ(Wallet("hint"), 4);
  EXPECT_TRUE(Events("progress_gift_claimed").empty());
}

TEST_F(RewardsProgressBarServiceTest, APendingAmountOfTwoStagesPaysBothAndAnotherKindDropsWhatIsLeft) {
  // 25 pending from 0: ten for each stage of animals, then the stage of pigs starts empty.
  RewardsProgressBarProfile& profile = StartOn(Saved(0, 0, 25));
  EXPECT_EQ(profile.CurrentStageIndex, 2);
  EXPECT_EQ(profile.CurrentProgress, 0);
  EXPECT_EQ(Wallet("hint"), 3 + 1 + 10);
}

TEST_F(RewardsProgressBarServiceTest, TheLastStagePaysOnceAndACompletedBarNeverAgain) {
  // The last stage reached at start completes the bar, which the farm then sets back to its first stage to wait for
  // the next window.
  RewardsProgressBarProfile& profile = StartOn(Saved(3, 9, 4));
  EXPECT_EQ(Wallet("lamp"), 4);
  EXPECT_EQ(profile.CurrentStageIndex, 0);
  EXPECT_FALSE(profile.IsActive);
  // A bar saved completed on its last stage, its progress at the target: nothing is paid.
  StartOn(Saved(3, 10, 0, {{"IsCompleted", true}}));
  EXPECT_EQ(Wallet("lamp"), 4);
}

TEST_F(RewardsProgressBarServiceTest, ASaveBeyondTheStagesOrWithoutACountdownStartsOnTheFirstStage) {
  RewardsProgressBarProfile& beyond = StartOn(Saved(7, 30, 30));
  EXPECT_EQ(beyond.CurrentStageIndex, 0);
  EXPECT_EQ(beyond.CurrentProgress, 0);
  EXPECT_FALSE(beyond.IsCompleted);
  EXPECT_EQ(Wallet("hint"), 3);

  RewardsProgressBarProfile& first = StartOn(
      R"(write profiles/RewardsProgressBarProfile.json {"Version": "5.0.0", "CurrentStageIndex": 2, "CurrentProgress": 30, "AmountToAdd": 4, "IsCompleted": true})");
  EXPECT_EQ(first.CurrentStageIndex, 0);
  EXPECT_EQ(first.CurrentProgress, 0);
  EXPECT_EQ(first.AmountToAdd, 0);
  EXPECT_FALSE(first.IsCompleted);
}

TEST_F(RewardsProgressBarServiceTest, APayoutAKillCutShortIsPaidOnceAtTheNextStart) {
  // The record of a stage's payout of 10 hints, whose wallet on disk has not counted it: it is paid now.
  const Json unpaid = Json::parse(R"({"UnsettledGrant": {"Amounts": {"hint": 10}, "Count": 1}})");
  RewardsProgressBarProfile& profile = StartOn(Saved(2, 0, 0, unpaid));
  EXPECT_FALSE(profile.UnsettledGrant);
  EXPECT_EQ(Wallet("hint"), 13);
  // The same record once the wallet has counted it was paid before the kill: nothing more.
  StartOn(Saved(2, 0, 0, unpaid));
  EXPECT_EQ(Wallet("hint"), 13);
}

TEST_F(RewardsProgressBarServiceTest, AStageIsPaidOnceWhateverWritesFailAndTheBalancesDoAfter) {
  RewardsProgressBarProfile& profile = StartOn(Saved(0, 8, 0));
  const std::filesystem::path profiles = _session.DataFolder() / "profiles";
  // The wallet cannot be written while the stage pays its hint.
  std::filesystem::create_directories(profiles / "temp_Common.json");
  profile.AmountToAdd = 2;
  Resolve<RewardsProgressBarService>().CheckProgress();
  ASSERT_EQ(profile.CurrentStageIndex, 1);
  EXPECT_TRUE(profile.UnsettledGrant) << "kept until the wallet's save holds the payout";
  // Then the wallet can be written and the bar cannot, as its record goes; the player spends the hint.
  std::filesystem::create_directories(profiles / "temp_RewardsProgressBarProfile.json");
  std::filesystem::remove(profiles / "temp_Common.json");
  Resolve<Core::Wallet>().Remove(WireNameOf(CurrencyType::Hint), 1, "test");
  Drive("wait 1");
  EXPECT_FALSE(profile.UnsettledGrant);
  TakeErrors();
  Drive("quit");
  TakeErrors();
  std::filesystem::remove(profiles / "temp_RewardsProgressBarProfile.json");

  // The record is still on the disk, with the wallet's balances as they were before the payout.
  RewardsProgressBarProfile& again = StartOn("");
  EXPECT_FALSE(again.UnsettledGrant);
  EXPECT_EQ(again.CurrentStageIndex, 1);
  EXPECT_EQ(Wallet("hint"), 3) << "paid once";
}

TEST_F(RewardsProgressBarServiceTest, AStageWhoseMoveCannotBeWrittenWaitsAndIsPaidOnceItCan) {
  RewardsProgressBarProfile& profile = StartOn(Saved(0, 8, 0));
  const std::filesystem::path draft = Draft("RewardsProgressBarProfile");
  std::filesystem::create_directories(draft);
  profile.AmountToAdd = 2;
  Resolve<RewardsProgressBarService>().CheckProgress();
  EXPECT_EQ(profile.CurrentStageIndex, 0);
  EXPECT_EQ(profile.CurrentProgress, 10);
  EXPECT_FALSE(profile.UnsettledGrant);
  EXPECT_EQ(Resolve<Core::Wallet>().Currencies.Get(CurrencyType::Hint).Value(), 3);
  TakeErrors();

  std::filesystem::remove(draft);
  Resolve<RewardsProgressBarService>().CheckProgress();
  EXPECT_EQ(profile.CurrentStageIndex, 1);
  EXPECT_EQ(Wallet("hint"), 4);
}

TEST_F(RewardsProgressBarServiceTest, AClockTurnedAndPutRightGivesTheBarBackItsWindowAsItStood) {
  // 8 of the second stage, in the window that ends on Thursday.
  StartOn(Saved(1, 8, 0));
  // Each turn: the clock moved on or back by so many seconds, and the bar that the farm has then.
  constexpr int64_t Year = 365 * 86400;
  // On a Thursday afternoon of 2047, within a day of a window's end, where no window counts as running.
  constexpr int64_t To2047 = 1111 * 604800 + 6 * 86400 + 15 * 3600;
  const struct {
    int64_t Seconds;
    bool IsActive;
    int Stage;
    int Progress;
  } turns[] = {{Year, true, 0, 0}, {-Year, true, 1, 8},   {-Year, true, 0, 0},
               {Year, true, 1, 8}, {To2047, false, 0, 0}, {-To2047, true, 1, 8}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.Seconds);
    Drive(fmt::format("clock {}\nwait 3", turn.Seconds));
    const RewardsProgressBarProfile& profile = Resolve<RewardsProgressBarProfile>();
    EXPECT_EQ(profile.IsActive, turn.IsActive);
    EXPECT_EQ(profile.CurrentStageIndex, turn.Stage);
    EXPECT_EQ(profile.CurrentProgress, turn.Progress);
  }
  // Put right, the window ends when it did, and so after a restart.
  EXPECT_EQ(Resolve<RewardsProgressBarProfile>().CurrentTimerData->ExpiringTime, 1728600000);
  RewardsProgressBarProfile& again = StartOn("");
  EXPECT_EQ(again.CurrentStageIndex, 1);
  EXPECT_EQ(again.CurrentProgress, 8);
  EXPECT_EQ(Wallet("hint"), 3);
}

TEST_F(RewardsProgressBarServiceTest, EveryWindowThatTheClockEndedComesBackAsItStoodAndPaysNoStageTwice) {
  StartOn(Saved(1, 8, 0));
  constexpr int64_t Year = 365 * 86400;
  // A year on, the first stage of that year's window is paid, and the bar stands at 2 of the second.
  Drive(fmt::format("clock {}\nwait 3", Year));
  Resolve<RewardsProgressBarProfile>().AmountToAdd = 12;
  Resolve<RewardsProgressBarService>().CheckProgress();
  EXPECT_EQ(Wallet("hint"), 4);
  // Another year on, and back to each of the two windows, in turn and again.
  const struct {
    int64_t Seconds;
    int Stage;
    int Progress;
  } turns[] = {{Year, 0, 0}, {-Year, 1, 2}, {-Year, 1, 8}, {Year, 1, 2}, {-Year, 1, 8}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.Seconds);
    Drive(fmt::format("clock {}\nwait 3", turn.Seconds));
    EXPECT_EQ(Resolve<RewardsProgressBarProfile>().CurrentStageIndex, turn.Stage);
    EXPECT_EQ(Resolve<RewardsProgressBarProfile>().CurrentProgress, turn.Progress);
  }
  EXPECT_EQ(Wallet("hint"), 4) << "no stage paid twice";
}

}  // namespace
}  // namespace Kelvane::Zovavod
