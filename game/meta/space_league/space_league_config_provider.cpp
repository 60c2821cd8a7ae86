#include "game/meta/space_league/space_league_config_provider.hpp"

#include <algorithm>
#include <chrono>
#include <functional>

#include "game/data/space_league/space_league_config.hpp"
#include "game/data/space_league/space_league_progress.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A document's absurd count of draws would stall the game; no prize needs more.
constexpr int MostDrawsOfAPack = 1000;

/// The board is read from the top: a player takes the first row whose points he has, whatever order it came in.
LeaderboardData OrderedByPoints(LeaderboardData board) {
  std::ranges::stable_sort(board.Items, std::greater(), &LeaderboardItemData::Points);
  return board;
}

}  // namespace

SpaceLeagueConfigProvider::SpaceLeagueConfigProvider(SpaceLeagueConfig& config, SpaceLeagueProgress& progress)
    : _config(config),
      _progress(progress),
      _randomizer(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count())) {
  if (_progress.CachedLeaderboardConfig && !_progress.CachedLeaderboardConfig->Items.empty()) {
    _leaderboardConfig = OrderedByPoints(*_progress.CachedLeaderboardConfig);
    return;
  }
  GenerateLeaderboardConfig();
}

void SpaceLeagueConfigProvider::GenerateLeaderboardConfig() {
  const LeaderboardConfigModel& document = _config.LeaderboardConfig;
  LeaderboardData board{.EventTime = document.EventTime};
  for (const LeaderboardItemModel& row : document.Items) {
    board.Items.push_back(
        {.Place = row.Place, .Points = row.Points, .HasChest = row.HasChest, .Rewards = DrawRewards(row, _randomizer)});
  }
  board = OrderedByPoints(std::move(board));
  _leaderboardConfig = board;
  if (board.Items.empty()) {
    _progress.CachedLeaderboardConfig.reset();
  } else {
    _progress.CachedLeaderboardConfig = std::move(board);
  }
}

std::vector<LeaderboardRewardData> SpaceLeagueConfigProvider::DrawRewards(const LeaderboardItemModel& row,
                                                                          std::mt19937& random) {
  // By name in the order of the first hit: two unknown names give two rewards of kind None.
  std::vector<std::pair<std::string, LeaderboardRewardData>> drawn;
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (const LeaderboardRewardsPackModel& pack : row.RewardsPacks) {
    float totalWeight = 0;
    for (const LeaderboardRewardModel& entry : pack.Rewards) totalWeight += entry.Weight;
    for (int draw = 0; draw < std::min(pack.RewardsCount, MostDrawsOfAPack); ++draw) {
      double r = unit(random) * double(totalWeight);
      for (const LeaderboardRewardModel& entry : pack.Rewards) {
        const double weight = entry.Weight;
        if (!(r < weight)) {
          r -= weight;
          continue;
        }
        const auto known =
            std::ranges::find(drawn, entry.Booster, &std::pair<std::string, LeaderboardRewardData>::first);
        if (known != drawn.end()) {
          ++known->second.Count;
          break;
        }
        const BonusType kind = LeaderboardBonusType(entry.Booster);
        // Cards are paid only as the row's card prizes; the walk goes on as if the entry were not there.
        if (IsCollectionReward(kind)) continue;
        drawn.emplace_back(entry.Booster, LeaderboardRewardData{.Booster = kind, .Count = DropCount});
        break;
      }
    }
  }
  std::vector<LeaderboardRewardData> rewards;
  for (auto& [name, reward] : drawn) rewards.push_back(std::move(reward));
  for (const LeaderboardCollectionRewardModel& prize : row.CollectionRewards) {
    const BonusType kind = LeaderboardBonusType(prize.Booster);
    if (!IsCollectionReward(kind)) continue;
    if (kind == BonusType::CollectionCards) {
      rewards.push_back({.Booster = kind, .Count = 1, .CollectionsGenerator = prize.CollectionsGenerator});
    } else if (prize.Count > 0) {
      // A count below 1 would take wild cards or tokens from the winner.
      rewards.push_back({.Booster = kind, .Count = prize.Count});
    }
  }
  return rewards;
}

}  // namespace Kelvane::Zovavod
