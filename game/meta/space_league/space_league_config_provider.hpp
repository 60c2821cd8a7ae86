#pragma once

#include <random>

#include "game/data/space_league/space_league_services.hpp"

namespace Kelvane::Zovavod {

struct LeaderboardItemModel;
class SpaceLeagueConfig;
class SpaceLeagueProgress;

/// Draws the prizes of every place once a round, and keeps the drawn board in the saved progress, so that every later
/// load of the meta screen shows the same board until the round is reset.
class SpaceLeagueConfigProvider final : public ISpaceLeagueConfigProvider {
 public:
  /// What one draw adds to a reward.
  static constexpr int DropCount = 1;

  /// Takes the saved board, else draws one.
  SpaceLeagueConfigProvider(SpaceLeagueConfig& config, SpaceLeagueProgress& progress);

  const LeaderboardData& LeaderboardConfig() const override { return _leaderboardConfig; }
  /// An empty board is current but never cached, so that a document that brings rows later is drawn at once.
  void GenerateLeaderboardConfig() override;

  /// The prizes of one row of the document, drawn with `random`: its packs' drawn boosters in the order of their
  /// first hit, then its card prizes as they stand.
  static std::vector<LeaderboardRewardData> DrawRewards(const LeaderboardItemModel& row, std::mt19937& random);

 private:
  SpaceLeagueConfig& _config;
  SpaceLeagueProgress& _progress;
  std::mt19937 _randomizer;
  LeaderboardData _leaderboardConfig;
};

}  // namespace Kelvane::Zovavod
