#pragma once

#include <optional>

#include "core/wallet/wallet_settlement.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/data/space_league/space_league_services.hpp"

namespace Kelvane::Collections {
class CollectionsService;
}  // namespace Kelvane::Collections

namespace Kelvane::Core {
class CommonProfile;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class BoostersProfile;
class LocationsConfigProvider;
class MetaAnalyticsProgress;
class MetaCurrency;
class PlayerProgress;
class SpaceLeagueCurrency;
class SpaceLeagueProgress;

/// The player's place on the round's board from the league points, the count of place changes, and the end of a
/// round. A board without rows has no place for anyone. At its start it settles a claim that a kill interrupted.
class LeaderboardProgress final : public ILeaderboardProgress, public IInitializable {
 public:
  LeaderboardProgress(ISpaceLeagueConfigProvider& configProvider, SpaceLeagueProgress& spaceLeagueProgress,
                      SpaceLeagueCurrency& spaceLeagueCurrency, ISpaceLeagueTimer& spaceLeagueTimer,
                      PlayerProgress& playerProgress, MetaAnalyticsProgress& analyticsProgress,
                      LocationsConfigProvider& locationsConfigProvider, MetaCurrency& metaCurrency,
                      Collections::CollectionsService& collectionsService, BoostersProfile& boosters,
                      AppliedRewardsProvider& appliedRewards, Core::Wallet& wallet, Core::CommonProfile& commonProfile);

  void Initialize() override;

  /// Each card prize shows the cards its generator gives.
  LeaderboardProgressData GetLeaderboardProgress() override;
  /// 0 on a board without rows.
  int GetPlayerPlaceOnBoard() const override;
  void UpdateMissedEvents() override;
  void ResetProgress(bool isExit) override;
  bool ClaimPrize(std::vector<BonusRewardData>& prize, bool isExit) override;

  /// The place of the board's last row; none on a board without rows.
  std::optional<int> LastPlace() const;

 private:
  int Points() const;
  /// What ending a round changes in the wallet's save: the points, the round's levels, and the stars when leaving.
  void ResetWalletSide(bool isExit);
  /// What it changes in the league's own save: the place, the timer and the board, or the whole stay when leaving.
  void ResetLeagueSide(bool isExit);
  /// Pays the unsettled claim unless the wallet's count of claimed rounds holds it, ends its round if it still runs,
  /// and drops the claim once the wallet's save holds it. What was paid goes to `paid`, when given.
  void Settle(std::vector<BonusRewardData>* paid = nullptr);

  ISpaceLeagueConfigProvider& _configProvider;
  SpaceLeagueProgress& _spaceLeagueProgress;
  SpaceLeagueCurrency& _spaceLeagueCurrency;
  ISpaceLeagueTimer& _spaceLeagueTimer;
  PlayerProgress& _playerProgress;
  MetaAnalyticsProgress& _analyticsProgress;
  LocationsConfigProvider& _locationsConfigProvider;
  MetaCurrency& _metaCurrency;
  Collections::CollectionsService& _collectionsService;
  BoostersProfile& _boosters;
  AppliedRewardsProvider& _appliedRewards;
  Core::WalletSettlement _settlement;
};

}  // namespace Kelvane::Zovavod
