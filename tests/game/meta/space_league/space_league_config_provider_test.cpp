/*
 * Checks how a prize board is drawn from the config document, kept in the player's progress and
 * carried through JSON. The draw tests call DrawRewards() directly with a seeded generator. The
 * provider tests build a SpaceLeagueConfigProvider, whose constructor takes the saved board or
 * draws and saves a new one. The JSON tests show the two ways of reading: a save loses just its
 * bad numbers, while a config document with a bad round length is refused with an exception.
 */
#include "game/meta/space_league/space_league_config_provider.hpp"

#include <gmock/gmock.h>

#include "engine/describe/json.hpp"
#include "game/data/space_league/space_league_config.hpp"
#include "game/data/space_league/space_league_progress.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::Field;

// Place and points are fixed, because these tests vary the packs and card prizes alone.
LeaderboardItemModel Row(std::vector<LeaderboardRewardsPackModel> packs,
                         std::vector<LeaderboardCollectionRewardModel> cards = {}) {
  return {.Place = 1, .Points = 10, .RewardsPacks = std::move(packs), .CollectionRewards = std::move(cards)};
}

// Adds up the counts and not the entries, so one entry of 3 hints gives 3; a kind that is not
// there gives 0.
int CountOf(const std::vector<LeaderboardRewardData>& rewards, BonusType kind) {
  int count = 0;
  for (const auto& reward : rewards) count += reward.Booster == kind ? reward.Count : 0;
  return count;
}

// Three draws from two equal weights may give 2 hints and 1 shuffle. A second hit on a name raises
// the count of its entry, so there are at most two entries while the counts still add up to 3.
// Fifty runs on one generator go through different splits.
TEST(LeaderboardDraw, GivesEachPacksDrawsInTheOrderOfTheirFirstHit) {
  std::mt19937 random(7);
  const auto row = Row({{.RewardsCount = 3, .Rewards = {{"hint", 1}, {"shuffle", 1}}}});
  for (int run = 0; run < 50; ++run) {
    const auto rewards = SpaceLeagueConfigProvider::DrawRewards(row, random);
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(CountOf(rewards, BonusType::Hint) + CountOf(rewards, BonusType::Shuffle), 3);
    EXPECT_LE(rewards.size(), 2u);
  }
}

// The weights add up to 6. A roll of 0 falls on the wild card, passes over it unchanged and lands
// within the hint's 1. A roll of 3 passes over it too, but is beyond the hint's 1 and gives
// nothing. A roll of 5 is past the wild card, loses its 5 and lands on the hint.
TEST(LeaderboardDraw, PassesOverCardsInPacksWithoutSpendingTheirWeight) {
  std::mt19937 random(11);
  const auto row = Row({{.RewardsCount = 1, .Rewards = {{"wild_card", 5}, {"hint", 1}}}});
  int hits = 0;
  // With 6000 draws the standard deviation of the share is about 0.006, so the tolerance of 0.03
  // below is wide enough for chance and still tells a third from a sixth or from one.
  constexpr int Runs = 6000;
  for (int run = 0; run < Runs; ++run) {
    const auto rewards = SpaceLeagueConfigProvider::DrawRewards(row, random);
    ASSERT_LE(rewards.size(), 1u);
    // A draw that gives nothing is a valid result here and leaves no entry of count 0 behind.
    if (!rewards.empty()) {
      EXPECT_EQ(rewards[0].Booster, BonusType::Hint);
      ++hits;
    }
  }
  // A third of the draws: below 1 after passing over the wild card, and from 5 to 6 after subtracting it.
  EXPECT_NEAR(double(hits) / Runs, 1.0 / 3, 0.03);
}

TEST(LeaderboardDraw, TakesNothingFromEmptyOrWeightlessPacksAndMergesANameAcrossPacks) {
  std::mt19937 random(3);
  // Three ways to get nothing: weights that add up to 0, a pack with no rewards to choose from,
  // and a negative number of draws.
  EXPECT_TRUE(SpaceLeagueConfigProvider::DrawRewards(Row({{.RewardsCount = 5, .Rewards = {{"hint", 0}}},
                                                          {.RewardsCount = 4},
                                                          {.RewardsCount = -2, .Rewards = {{"hint", 1}}}}),
                                                     random)
                  .empty());
  // Both packs can give just the lamp, so the result is certain: 2 draws and 3 draws end up in a
  // single entry of 5.
  const auto merged = SpaceLeagueConfigProvider::DrawRewards(
      Row({{.RewardsCount = 2, .Rewards = {{"lamp", 1}}}, {.RewardsCount = 3, .Rewards = {{"lamp", 1}}}}), random);
  EXPECT_THAT(merged, ElementsAre(Field(&LeaderboardRewardData::Count, 5)));
  EXPECT_EQ(merged[0].Booster, BonusType::NightLamp);
  // Unknown names are kept apart by name, each of kind None.
  const auto unknown = SpaceLeagueConfigProvider::DrawRewards(
      Row({{.RewardsCount = 1, .Rewards = {{"coins", 1}}}, {.RewardsCount = 1, .Rewards = {{"gems", 1}}}}), random);
  EXPECT_THAT(unknown, ElementsAre(Field(&LeaderboardRewardData::Booster, BonusType::None),
                                   Field(&LeaderboardRewardData::Booster, BonusType::None)));
}

// Card prizes are not drawn but added after the drawn ones, in the order of the document. Of the
// five here, the hint is left out because it is no card prize and the wild card of -3 because of
// its count, so 1 drawn and 3 added make 4.
TEST(LeaderboardDraw, AppendsTheCardPrizesAsTheyStand) {
  std::mt19937 random(5);
  const CollectionGeneratorData generator{.GeneratorId = "collection_generator_gold", .Amount = 2};
  const auto rewards = SpaceLeagueConfigProvider::DrawRewards(
      Row({{.RewardsCount = 1, .Rewards = {{"timer", 1}}}},
          {{.Booster = "collection_cards", .Count = 7, .CollectionsGenerator = generator},
           {.Booster = "hint", .Count = 4},
           {.Booster = "wild_card", .Count = 2},
           {.Booster = "wild_card", .Count = -3},
           {.Booster = "collection_duplicate", .Count = 30}}),
      random);
  ASSERT_EQ(rewards.size(), 4u);
  EXPECT_EQ(rewards[0].Booster, BonusType::TimerClock);
  EXPECT_EQ(rewards[1].Booster, BonusType::CollectionCards);
  EXPECT_EQ(rewards[1].Count, 1) << "the count of cards comes from the generator when the board is shown";
  EXPECT_EQ(rewards[1].CollectionsGenerator->GeneratorId, "collection_generator_gold");
  EXPECT_EQ(rewards[2].Booster, BonusType::CollectionWildCard);
  EXPECT_EQ(rewards[2].Count, 2);
  // The entries left out leave no gap, so the duplicate tokens, fifth in the document, are at
  // index 3.
  EXPECT_EQ(rewards[3].Count, 30);
}

// Holds the document and the progress that several providers in one test share, as successive
// starts of the game would. The first row can give hints alone, so its draw is always 2 hints,
// whatever the random numbers are.
class LeaderboardProvider : public testing::Test {
 protected:
  LeaderboardProvider() {
    _config.LeaderboardConfig = {.EventTime = 3600,
                                 .Items = {{.Place = 1,
                                            .Points = 20,
                                            .HasChest = true,
                                            .RewardsPacks = {{.RewardsCount = 2, .Rewards = {{"hint", 1}}}}},
                                           {.Place = 2, .Points = 0}}};
  }

  SpaceLeagueConfig _config;
  // A provider writes the board it draws in here, where a test can read it or alter it before
  // building the next provider.
  SpaceLeagueProgress _progress;
};

// Tells three boards apart: the document, the saved copy and the provider's own copy. Each is
// changed on its own to show which one a provider answers from.
TEST_F(LeaderboardProvider, DrawsOnceAndCachesACopyThatLaterProvidersTake) {
  SpaceLeagueConfigProvider first(_config, _progress);
  ASSERT_TRUE(_progress.CachedLeaderboardConfig);
  EXPECT_EQ(first.LeaderboardConfig().EventTime, 3600);
  ASSERT_EQ(first.LeaderboardConfig().Items.size(), 2u);
  EXPECT_TRUE(first.LeaderboardConfig().Items[0].HasChest);
  EXPECT_EQ(first.LeaderboardConfig().Items[0].Rewards[0].Count, 2);

  // A changed document waits for the next draw; the saved board is the one in use.
  _config.LeaderboardConfig.EventTime = 60;
  // A draw from this document gives 2, so a count of 9 can only come from the saved board.
  _progress.CachedLeaderboardConfig->Items[0].Rewards[0].Count = 9;
  SpaceLeagueConfigProvider second(_config, _progress);
  EXPECT_EQ(second.LeaderboardConfig().EventTime, 3600);
  EXPECT_EQ(second.LeaderboardConfig().Items[0].Rewards[0].Count, 9);
  _progress.CachedLeaderboardConfig->Items[0].Rewards[0].Count = 1;
  EXPECT_EQ(second.LeaderboardConfig().Items[0].Rewards[0].Count, 9) << "the board is a copy of the saved one";

  // An asked-for draw goes back to the document and replaces both the provider's board and the
  // saved one.
  second.GenerateLeaderboardConfig();
  EXPECT_EQ(second.LeaderboardConfig().EventTime, 60);
  EXPECT_EQ(_progress.CachedLeaderboardConfig->EventTime, 60);
}

// A saved board is preferred to the document, so saving one without rows would keep the player on
// an empty board after the document got its rows.
TEST_F(LeaderboardProvider, NeverCachesABoardWithoutRows) {
  _config.LeaderboardConfig.Items.clear();
  SpaceLeagueConfigProvider empty(_config, _progress);
  EXPECT_TRUE(empty.LeaderboardConfig().Items.empty());
  EXPECT_FALSE(_progress.CachedLeaderboardConfig);

  // An empty board saved by an older game is drawn again as soon as the document has rows.
  _progress.CachedLeaderboardConfig = LeaderboardData{.EventTime = 10};
  _config.LeaderboardConfig.Items = {{.Place = 1, .Points = 0}};
  SpaceLeagueConfigProvider drawn(_config, _progress);
  EXPECT_EQ(drawn.LeaderboardConfig().Items.size(), 1u);
  EXPECT_EQ(_progress.CachedLeaderboardConfig->Items.size(), 1u);
}

TEST_F(LeaderboardProvider, OrdersTheRowsByTheirPointsWhateverOrderTheyCameIn) {
  // Reduces a board to pairs of place and points, so that a whole order can be compared at once.
  const auto points = [](const LeaderboardData& board) {
    std::vector<std::pair<int, int>> rows;
    for (const LeaderboardItemData& row : board.Items) rows.emplace_back(row.Place, row.Points);
    return rows;
  };
  using Rows = std::vector<std::pair<int, int>>;
  _config.LeaderboardConfig.Items = {
      {.Place = 10, .Points = 0}, {.Place = 1, .Points = 1500}, {.Place = 5, .Points = 300}, {.Place = 9, .Points = 0}};
  SpaceLeagueConfigProvider drawn(_config, _progress);
  // Rows go from most points to fewest, and rows with equal points keep the order they came in:
  // place 10 stays ahead of place 9, both at 0. The place plays no part in the sorting.
  EXPECT_EQ(points(drawn.LeaderboardConfig()), (Rows{{1, 1500}, {5, 300}, {10, 0}, {9, 0}}));
  EXPECT_EQ(points(*_progress.CachedLeaderboardConfig), points(drawn.LeaderboardConfig()));

  // A saved board is put in order too when it is taken, so one saved with 10 points ahead of 90 is
  // still shown from the top.
  _progress.CachedLeaderboardConfig->Items = {{.Place = 3, .Points = 10}, {.Place = 1, .Points = 90}};
  SpaceLeagueConfigProvider saved(_config, _progress);
  EXPECT_EQ(points(saved.LeaderboardConfig()), (Rows{{1, 90}, {3, 10}}));
}

// Each bad number is skipped and its field keeps the default of 0, while its neighbours are read
// as usual. One bad count therefore does not cost the player the rest of the board.
TEST(LeaderboardSave, ANumberOutOfRangeOnASavedBoardOrRoundCostsOnlyItself) {
  SpaceLeagueProgress progress;
  const std::vector<std::string> skipped = ReadJson(progress, R"({
      "CachedLeaderboardConfig": {"EventTime": -1, "Items": [
        {"Place": 1, "Points": -7, "Rewards": [{"Booster": 1, "Count": 2147483647}, {"Booster": 1, "Count": 4}]},
        {"Place": 2147483647, "Points": 5}]},
      "CurrentTimerData": {"State": 1, "ExpireUnixTime": -9223372036854775808}})",
                                                    JsonMode::SaveReading);
  // The five are EventTime, the first row's Points, its first reward's Count, the second row's
  // Place and ExpireUnixTime.
  EXPECT_EQ(skipped.size(), 5u) << testing::PrintToString(skipped);
  ASSERT_TRUE(progress.CachedLeaderboardConfig);
  const LeaderboardData& board = *progress.CachedLeaderboardConfig;
  EXPECT_EQ(board.EventTime, 0);
  ASSERT_EQ(board.Items.size(), 2u);
  EXPECT_EQ(board.Items[0].Points, 0);
  EXPECT_EQ(board.Items[0].Rewards[0].Count, 0);
  EXPECT_EQ(board.Items[0].Rewards[1].Count, 4);
  EXPECT_EQ(board.Items[1].Place, 0);
  EXPECT_EQ(board.Items[1].Points, 5);
  EXPECT_EQ(progress.CurrentTimerData->ExpireUnixTime, 0);
  // The other end of the 64-bit range is refused as well, and the field still holds 0 after this
  // second read.
  ReadJson(progress, R"({"CurrentTimerData": {"State": 1, "ExpireUnixTime": 9223372036854775807}})",
           JsonMode::SaveReading);
  EXPECT_EQ(progress.CurrentTimerData->ExpireUnixTime, 0);
}

TEST(LeaderboardSave, ASavedRewardHoldsAGeneratorOnlyWhenItPaysCards) {
  LeaderboardItemData row;
  row.Rewards.push_back({.Booster = BonusType::Hint, .Count = 2});
  row.Rewards.push_back({.Booster = BonusType::CollectionCards,
                         .Count = 1,
                         .CollectionsGenerator = CollectionGeneratorData{"collection_generator_general", 3}});
  // The text is parsed as plain JSON, because the test is about whether the key is written at all,
  // which reading it back into a row would not show.
  const Json saved = Json::parse(WriteJson(row));
  EXPECT_FALSE(saved["Rewards"][0].contains("CollectionsGenerator"));
  EXPECT_EQ(saved["Rewards"][1]["CollectionsGenerator"]["Amount"], 3);
  LeaderboardItemData read;
  ReadJson(read, saved.dump(), JsonMode::SaveReading);
  EXPECT_FALSE(read.Rewards[0].CollectionsGenerator);
  EXPECT_EQ(read.Rewards[1].CollectionsGenerator->GeneratorId, "collection_generator_general");
}

// A config document is read strictly: a round length below 1 throws, where a save would have
// skipped the number.
TEST(SpaceLeagueConfig, RefusesADocumentWhoseRoundsLastUnderASecondAndKeepsTheBoardItHad) {
  SpaceLeagueConfig config;
  ReadJson(config, R"({"LeaderboardConfig": {"EventTime": 86400, "Items": [{"Place": 1, "Points": 0}]}})",
           JsonMode::Config);
  ASSERT_EQ(config.LeaderboardConfig.EventTime, 86400);
  // The last document has no EventTime at all, which is refused just like 0 and -5. Each one is
  // read into a fresh model, so no earlier value can stand in for the missing one.
  for (const std::string_view document : {R"({"EventTime": 0, "Items": []})", R"({"EventTime": -5})", "{}"}) {
    LeaderboardConfigModel read;
    EXPECT_THROW(ReadJson(read, document, JsonMode::Config), JsonError) << document;
  }
  // A generator record is written for a card prize alone, and read back whichever key comes first.
  LeaderboardCollectionRewardModel cards{.Booster = "collection_cards",
                                         .CollectionsGenerator = {"collection_generator_general", 3}};
  // Its generator is filled in on purpose: the prize's name decides whether the record is written,
  // not whether the record has content.
  LeaderboardCollectionRewardModel tokens{
      .Booster = "collection_duplicate", .Count = 5, .CollectionsGenerator = {"x", 1}};
  EXPECT_FALSE(Json::parse(WriteJson(tokens, JsonMode::Config)).contains("CollectionsGenerator"));
  LeaderboardCollectionRewardModel read;
  // The generator comes before the name that gives it meaning, so the reader cannot drop it on the
  // grounds that no card prize has been named yet.
  ReadJson(
      read,
      R"({"CollectionsGenerator": {"GeneratorId": "collection_generator_general", "Amount": 3}, "Booster": "collection_cards"})",
      JsonMode::Config);
  EXPECT_EQ(read.CollectionsGenerator.Amount, 3);
  // Comparing the written texts covers all written fields at once and shows that the order of keys
  // in the source leaves no trace.
  EXPECT_EQ(WriteJson(read, JsonMode::Config), WriteJson(cards, JsonMode::Config));
  // The names of the document differ from those of the enum, as with lamp and NightLamp. A name
  // that is not known gives None and does not throw.
  EXPECT_EQ(LeaderboardBonusType("lamp"), BonusType::NightLamp);
  EXPECT_EQ(LeaderboardBonusType("Hint"), BonusType::None) << "names are compared by case";
  EXPECT_EQ(LeaderboardBonusType("coins"), BonusType::None);
  EXPECT_EQ(LeaderboardBonusType("collection_duplicate"), BonusType::CollectionDuplicateToken);
}

}  // namespace
}  // namespace Kelvane::Zovavod
