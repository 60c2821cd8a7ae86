/*
 * Feeds arbitrary bytes to the space league's configuration and to its saved progress, and throws
 * std::logic_error when a rule is broken. The configuration reader builds a provider over an
 * unsaved progress and checks the board it draws. The progress reader first checks that the save
 * is stable and its counts are in range, then builds a provider and a timer over that same
 * progress. The provider links the two: it gets both the configuration and the progress, where a
 * drawn board is cached.
 */
#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>

#include "core/profile/profile_section.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/clock.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/describe/json.hpp"
#include "game/data/space_league/space_league_config.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/space_league/space_league_config_provider.hpp"
#include "game/meta/space_league/space_league_timer.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace Kelvane::Fuzz {
namespace {

using namespace Zovavod;
using Texts = std::vector<std::string>;

std::string ShippedConfig() {
  const std::string file = "Configs/SpaceLeagueConfig.json";
  // Without the file an empty object is read, which leaves the configuration at its defaults.
  return Assets::Current().HasFile(file) ? Assets::Current().ReadFile(file) : std::string("{}");
}

/// Every drawn prize pays something, and the draw of any document ends.
void CheckBoard(const LeaderboardData& board) {
  // A board without rows passes; only prizes that are present are checked.
  for (const LeaderboardItemData& row : board.Items) {
    for (const LeaderboardRewardData& reward : row.Rewards) {
      if (reward.Count < 1) throw std::logic_error("a prize of no count was drawn");
      if (reward.Booster == BonusType::CollectionCards && !reward.CollectionsGenerator)
        throw std::logic_error("a card prize without its generator was drawn");
    }
  }
}

/// The first byte chooses the document: the whole configuration, or the remote leaderboard document that replaces the
/// shipped board as a whole, or keeps it when it does not read.
Texts ConfigSeeds() {
  // The first served board mixes weighted packs with card prizes, and its second row asks for one
  // reward from an empty list, a draw that still has to end. The last seed has an EventTime of 0,
  // which must not survive the reading.
  return {char(0) + ShippedConfig(), char(1) + std::string(R"({"EventTime": 3600, "Items": [
              {"Place": 1, "Points": 30, "HasChest": true, "RewardsPacks": [{"RewardsCount": 3, "Rewards": [
                {"Booster": "hint", "Weight": 1}, {"Booster": "wild_card", "Weight": 5}, {"Booster": "coins", "Weight": 2}]}],
               "CollectionRewards": [{"Booster": "collection_cards", "Count": 7,
                 "CollectionsGenerator": {"GeneratorId": "collection_generator_general", "Amount": 2}},
                 {"Booster": "collection_duplicate", "Count": 20}]},
              {"Place": 2, "Points": 0, "RewardsPacks": [{"RewardsCount": 1, "Rewards": []}]}]})"),
          char(1) + std::string(R"({"EventTime": 0, "Items": [{"Place": 1}]})")};
}

void ReadConfig(std::string_view bytes) {
  if (bytes.empty()) return;
  SpaceLeagueConfig config;
  ReadJson(config, ShippedConfig(), JsonMode::Config);
  // Copied before the input is read, because the served branch clears the board and needs this
  // copy to put back.
  const LeaderboardConfigModel shipped = config.LeaderboardConfig;
  if (bytes.front() % 2 == 0) {
    ReadJson(config, bytes.substr(1), JsonMode::Config);
  } else {
    try {
      // Cleared first, so a field that the served document lacks takes its default and not the
      // shipped value.
      config.LeaderboardConfig = {};
      ReadJson(config.LeaderboardConfig, bytes.substr(1), {.Replace = true});
    } catch (const Error&) {
      config.LeaderboardConfig = shipped;
    }
    // Checked after both outcomes, so a restored shipped board is held to the same rule. An
    // EventTime of 0 throws, and 1 is the least that passes.
    if (config.LeaderboardConfig.EventTime < 1) throw std::logic_error("a board of rounds without time was taken");
  }
  SpaceLeagueProgress progress;
  const SpaceLeagueConfigProvider provider(config, progress);
  CheckBoard(provider.LeaderboardConfig());
  // Looked at only after the provider was asked for its board. Having no cached board is accepted;
  // having an empty one is not.
  if (progress.CachedLeaderboardConfig && progress.CachedLeaderboardConfig->Items.empty())
    throw std::logic_error("an empty board was cached");
}

Texts ProgressSeeds() {
  SpaceLeagueProgress progress;
  progress.IsSpaceModeOn.Set(true);
  // The rows go from 20 points down to 0, the order that ReadProgress demands of a board.
  progress.CachedLeaderboardConfig = LeaderboardData{
      .EventTime = 3600,
      .Items = {{.Place = 1,
                 .Points = 20,
                 .HasChest = true,
                 .Rewards = {{.Booster = BonusType::Hint, .Count = 2},
                             {.Booster = BonusType::CollectionCards,
                              .Count = 1,
                              .CollectionsGenerator = CollectionGeneratorData{"collection_generator_general", 2}}}},
                {.Place = 2, .Points = 0}}};
  // A running round that ended one second after the Unix epoch, so the timer meets an end long
  // past.
  progress.CurrentTimerData = SpaceLeagueTimerSaveData{.State = SpaceLeagueTimerState::Running, .ExpireUnixTime = 1};
  progress.LastLeaderboardPlace = 2;
  progress.MissedLeaderboardEvents.Set(3);
  progress.UnsettledPrize = UnsettledLeaguePrize{.Round = 4, .Prize = {{.Type = BonusType::Shuffle, .Amount = 1}}};
  return {WriteJson(progress, JsonMode::Save)};
}

/// As the profile reads it: a value that does not read costs only itself, what is read saves and reads again, and a
/// board that is read serves the next provider.
void ReadProgress(std::string_view bytes) {
  // Both stay alive across calls and so outlast the provider and the timer made below.
  static ManualClock clock;
  static FrameLoop loop{clock};
  SpaceLeagueProgress progress;
  ReadJson(progress, bytes, JsonMode::SaveReading);
  const std::string saved = WriteJson(progress, JsonMode::Save);
  SpaceLeagueProgress again;
  try {
    // The first read may report values it dropped, so its result is ignored. This one reads what
    // the code itself has just written and must report nothing.
    if (!ReadJson(again, saved, JsonMode::SaveReading).empty()) throw std::logic_error("a save does not read back");
  } catch (const Error& error) {
    throw std::logic_error(error.what());
  }
  if (WriteJson(again, JsonMode::Save) != saved) throw std::logic_error("a save changes as it is read back");
  if (progress.MissedLeaderboardEvents.Value() < 0) throw std::logic_error("a counter is below 0");
  if (progress.UnsettledPrize && progress.UnsettledPrize->Round < 0) throw std::logic_error("a round is below 0");
  if (progress.CachedLeaderboardConfig) {
    for (const LeaderboardItemData& row : progress.CachedLeaderboardConfig->Items) {
      // Both ends are allowed: 0 and MostSavedCount pass. A prize count of 0 is accepted in a
      // save, although CheckBoard asks for at least 1 in a drawn board.
      if (row.Points < 0 || row.Points > Core::MostSavedCount) throw std::logic_error("a row's points out of range");
      for (const LeaderboardRewardData& reward : row.Rewards)
        if (reward.Count < 0 || reward.Count > Core::MostSavedCount)
          throw std::logic_error("a prize's count overflows");
    }
  }
  SpaceLeagueConfig config;
  ReadJson(config, ShippedConfig(), JsonMode::Config);
  // Takes the progress just read, so a board cached in the save is there for the provider to
  // serve.
  SpaceLeagueConfigProvider provider(config, progress);
  // An empty board is accepted only when the configuration's own board has no rows either.
  if (provider.LeaderboardConfig().Items.empty() && !config.LeaderboardConfig.Items.empty())
    throw std::logic_error("an empty board stayed in place of the document's");
  // Sorted by std::greater means points never rise from row to row: 20, 20, 0 passes and 0, 20
  // throws.
  if (!std::ranges::is_sorted(provider.LeaderboardConfig().Items, std::greater(), &LeaderboardItemData::Points))
    throw std::logic_error("a board is not read from its top");
  // The saved round's end is counted to from the clock, which must not overflow.
  const SpaceLeagueTimer timer(provider, progress);
  // Both results are dropped, as these calls are made for their arithmetic on whatever end time
  // the save held.
  timer.IsExpired();
  timer.GetRemainingSeconds();
}

}  // namespace

const Target LeagueConfigs{"league-configs", ConfigSeeds, ReadConfig};
const Target LeagueSaves{"league-saves", ProgressSeeds, ReadProgress};

}  // namespace Kelvane::Fuzz
