#pragma once

#include <optional>

#include "game/data/space_league/space_league_services.hpp"

namespace Kelvane::Collections {
class CollectionsService;
}  // namespace Kelvane::Collections

namespace Kelvane::Zovavod {

class LocationsConfigProvider;
class MetaAnalyticsProgress;
class MetaCurrency;
class PlayerProgress;
class SpaceLeagueCurrency;
class SpaceLeagueProgress;

/// The player's place on the round's board from the league points, the count of place changes, and the end of a
/// round. A board without rows has no place for anyone.
class LeaderboardProgress final : public ILeaderboardProgress {
 public:
  LeaderboardProgress(ISpaceLeagueConfigProvider& configProvider, SpaceLeagueProgress& spaceLeagueProgress,
                      SpaceLeagueCurrency& spaceLeagueCurrency, ISpaceLeagueTimer& spaceLeagueTimer,
                      PlayerProgress& playerProgress, MetaAnalyticsProgress& analyticsProgress,
                      LocationsConfigProvider& locationsConfigProvider, MetaCurrency& metaCurrency,
                      Collections::CollectionsService& collectionsService);

  /// Each card prize shows the cards its generator gives.
  LeaderboardProgressData GetLeaderboardProgress() override;
  /// 0 on a board without rows.
  int GetPlayerPlaceOnBoard() const override;
  void UpdateMissedEvents() override;
  void ResetProgress(bool isExit) override;

  /// The place of the board's last row; none on a board without rows.
  std::optional<int> LastPlace() const;

 private:
  int Points() const;

  ISpaceLeagueConfigProvider& _configProvider;
  SpaceLeagueProgress& _spaceLeagueProgress;
  SpaceLeagueCurrency& _spaceLeagueCurrency;
  ISpaceLeagueTimer& _spaceLeagueTimer;
  PlayerProgress& _playerProgress;
  MetaAnalyticsProgress& _analyticsProgress;
  LocationsConfigProvider& _locationsConfigProvider;
  MetaCurrency& _metaCurrency;
  Collections::CollectionsService& _collectionsService;
};

}  // namespace Kelvane::Zovavod
