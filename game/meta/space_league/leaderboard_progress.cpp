#include "game/meta/space_league/leaderboard_progress.hpp"

#include "engine/base/saturating.hpp"
#include "game/data/collections/collection_reward_data.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/locations_config_provider.hpp"
#include "game/data/meta/meta_analytics_progress.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/space_league/space_league_currency.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "libs/collections/collections_service.hpp"

namespace Kelvane::Zovavod {

LeaderboardProgress::LeaderboardProgress(ISpaceLeagueConfigProvider& configProvider,
                                         SpaceLeagueProgress& spaceLeagueProgress,
                                         SpaceLeagueCurrency& spaceLeagueCurrency, ISpaceLeagueTimer& spaceLeagueTimer,
                                         PlayerProgress& playerProgress, MetaAnalyticsProgress& analyticsProgress,
                                         LocationsConfigProvider& locationsConfigProvider, MetaCurrency& metaCurrency,
                                         Collections::CollectionsService& collectionsService)
    : _configProvider(configProvider),
      _spaceLeagueProgress(spaceLeagueProgress),
      _spaceLeagueCurrency(spaceLeagueCurrency),
      _spaceLeagueTimer(spaceLeagueTimer),
      _playerProgress(playerProgress),
      _analyticsProgress(analyticsProgress),
      _locationsConfigProvider(locationsConfigProvider),
      _metaCurrency(metaCurrency),
      _collectionsService(collectionsService) {}

int LeaderboardProgress::Points() const { return _spaceLeagueCurrency.StarsAmount().Value(); }

std::optional<int> LeaderboardProgress::LastPlace() const {
  const auto& rows = _configProvider.LeaderboardConfig().Items;
  if (rows.empty()) return std::nullopt;
  return rows.back().Place;
}

int LeaderboardProgress::GetPlayerPlaceOnBoard() const {
  const int points = Points();
  for (const LeaderboardItemData& row : _configProvider.LeaderboardConfig().Items) {
    if (row.Points <= points) return row.Place;
  }
  return LastPlace().value_or(0);
}

LeaderboardProgressData LeaderboardProgress::GetLeaderboardProgress() {
  const int points = Points();
  LeaderboardProgressData shown;
  bool taken = false;
  for (LeaderboardItemData row : _configProvider.LeaderboardConfig().Items) {
    int rowPoints = row.Points;
    if (!taken && points >= row.Points) {
      taken = true;
      shown.PlaceOnBoard = row.Place;
      rowPoints = points;
    }
    for (LeaderboardRewardData& reward : row.Rewards) {
      if (reward.Booster != BonusType::CollectionCards || !reward.CollectionsGenerator) continue;
      const auto [generatorId, iterations] = GeneratorsHelper::FilterGeneratorData(*reward.CollectionsGenerator);
      reward.Count = _collectionsService.GetCardsCountByGenerator(generatorId, iterations);
    }
    shown.Items.push_back({.Place = row.Place, .Points = rowPoints, .HasChest = row.HasChest, .Rewards = row.Rewards});
  }
  return shown;
}

void LeaderboardProgress::UpdateMissedEvents() {
  const int current = GetPlayerPlaceOnBoard();
  if (_spaceLeagueProgress.LastLeaderboardPlace) {
    if (*_spaceLeagueProgress.LastLeaderboardPlace == current) return;
    _spaceLeagueProgress.MissedLeaderboardEvents.Set(
        SaturatingAdd(_spaceLeagueProgress.MissedLeaderboardEvents.Value(), 1));
  }
  _spaceLeagueProgress.LastLeaderboardPlace = current;
}

void LeaderboardProgress::ResetProgress(bool isExit) {
  _spaceLeagueCurrency.ResetStars("default");
  _spaceLeagueProgress.LastLeaderboardPlace = LastPlace();
  _spaceLeagueProgress.MissedLeaderboardEvents.Set(0);
  _playerProgress.ClearSavedLevel();
  _playerProgress.ResetSpaceLeagueRound();
  if (isExit) {
    _spaceLeagueTimer.StopTimer(false);
    _spaceLeagueProgress.IsSpaceModeOn.Set(false);
    _spaceLeagueProgress.CurrentTimerData.reset();
    _spaceLeagueProgress.NewLocationsPopupShowed = false;
    _spaceLeagueProgress.CachedLeaderboardConfig.reset();
    _analyticsProgress.ResetFirstSpaceLevelOpened();
    _locationsConfigProvider.UpdateNewLocationsState();
    _metaCurrency.SetStarsDebug(0);
    return;
  }
  // The next round is timed by the board of the round that ends, before the new one is drawn.
  _spaceLeagueTimer.RestartTimer();
  _spaceLeagueTimer.StopTimer(false);
  _configProvider.GenerateLeaderboardConfig();
}

}  // namespace Kelvane::Zovavod
