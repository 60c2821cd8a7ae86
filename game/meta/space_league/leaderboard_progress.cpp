/*
 * Places the player on the round's board by his league points and ends a finished round with its
 * prize. Reading the board changes nothing in the saves. A claim goes through three stages: it is
 * written to the league's save, paid into the wallet through the settlement, and dropped once the
 * wallet is saved. Ending a round is therefore split into a wallet half, done together with the
 * payment, and a league half that can be completed later. A start after an interruption resumes
 * from the saved claim.
 */
#include "game/meta/space_league/leaderboard_progress.hpp"

#include "core/collections/collections_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/log.hpp"
#include "engine/base/saturating.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/boosters/paid_counter_type.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_analytics_progress.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/rewards/collection_reward_data.hpp"
#include "game/data/space_league/space_league_currency.hpp"
#include "game/data/space_league/space_league_progress.hpp"

namespace Kelvane::Zovavod {

LeaderboardProgress::LeaderboardProgress(ISpaceLeagueConfigProvider& configProvider,
                                         SpaceLeagueProgress& spaceLeagueProgress,
                                         SpaceLeagueCurrency& spaceLeagueCurrency, ISpaceLeagueTimer& spaceLeagueTimer,
                                         PlayerProgress& playerProgress, MetaAnalyticsProgress& analyticsProgress,
                                         LocationsConfigProvider& locationsConfigProvider, MetaCurrency& metaCurrency,
                                         Collections::CollectionsService& collectionsService, BoostersProfile& boosters,
                                         AppliedRewardsProvider& appliedRewards, Core::Wallet& wallet,
                                         Core::CommonProfile& commonProfile)
    : _configProvider(configProvider),
      _spaceLeagueProgress(spaceLeagueProgress),
      _spaceLeagueCurrency(spaceLeagueCurrency),
      _spaceLeagueTimer(spaceLeagueTimer),
      _playerProgress(playerProgress),
      _analyticsProgress(analyticsProgress),
      _locationsConfigProvider(locationsConfigProvider),
      _metaCurrency(metaCurrency),
      _collectionsService(collectionsService),
      _boosters(boosters),
      _appliedRewards(appliedRewards),
      _settlement(wallet, commonProfile, PaidCounterType::LeagueRounds) {}

void LeaderboardProgress::Initialize() {
  // A claim still in the league's progress was not finished in an earlier run. There is no popup
  // waiting for the result now, so nothing is passed to receive the paid prize.
  if (_spaceLeagueProgress.UnsettledPrize) Settle();
}

int LeaderboardProgress::Points() const { return _spaceLeagueCurrency.StarsAmount().Value(); }

std::optional<int> LeaderboardProgress::LastPlace() const {
  const auto& rows = _configProvider.LeaderboardConfig().Items;
  if (rows.empty()) return std::nullopt;
  return rows.back().Place;
}

int LeaderboardProgress::GetPlayerPlaceOnBoard() const {
  const int points = Points();
  for (const LeaderboardItemData& row : _configProvider.LeaderboardConfig().Items) {
    // The rows run from the most points to the fewest, so the first one within reach is the best.
    // With rows at 300, 200 and 100, a player with 250 gets the row of 200; one with 50 reaches
    // none and gets the last place below.
    if (row.Points <= points) return row.Place;
  }
  return LastPlace().value_or(0);
}

LeaderboardProgressData LeaderboardProgress::GetLeaderboardProgress() {
  const int points = Points();
  LeaderboardProgressData shown;
  bool taken = false;
  // The row is taken by value, because the card counts are rewritten below and the provider's
  // board must keep its own.
  for (LeaderboardItemData row : _configProvider.LeaderboardConfig().Items) {
    int rowPoints = row.Points;
    // Only the first reachable row becomes the player's, and it shows his own points: 250 in place
    // of the row's 200. Without the flag, every lower row would be reachable too and would move
    // his place down to the last.
    if (!taken && points >= row.Points) {
      taken = true;
      shown.PlaceOnBoard = row.Place;
      rowPoints = points;
    }
    for (LeaderboardRewardData& reward : row.Rewards) {
      // Only card prizes with a generator get their count from the collections; other rewards keep
      // the count drawn with the board.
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
  // The first call after the place was unset only records it, as there is nothing to compare with.
  // Later calls count one event for each changed place, up or down and however far, so a move from
  // 5 to 2 adds 1.
  if (_spaceLeagueProgress.LastLeaderboardPlace) {
    if (*_spaceLeagueProgress.LastLeaderboardPlace == current) return;
    _spaceLeagueProgress.MissedLeaderboardEvents.Set(
        SaturatingAdd(_spaceLeagueProgress.MissedLeaderboardEvents.Value(), 1));
  }
  _spaceLeagueProgress.LastLeaderboardPlace = current;
}

void LeaderboardProgress::ResetProgress(bool isExit) {
  ResetWalletSide(isExit);
  ResetLeagueSide(isExit);
}

void LeaderboardProgress::ResetWalletSide(bool isExit) {
  _spaceLeagueCurrency.ResetStars("default");
  _playerProgress.ClearSavedLevel();
  _playerProgress.ResetSpaceLeagueRound();
  if (isExit) _metaCurrency.SetStarsDebug(0);
}

void LeaderboardProgress::ResetLeagueSide(bool isExit) {
  // Starting again from the last place makes a later climb count as a change. On a board without
  // rows this unsets the place instead.
  _spaceLeagueProgress.LastLeaderboardPlace = LastPlace();
  _spaceLeagueProgress.MissedLeaderboardEvents.Set(0);
  if (isExit) {
    _spaceLeagueTimer.StopTimer(false);
    _spaceLeagueProgress.IsSpaceModeOn.Set(false);
    _spaceLeagueProgress.CurrentTimerData.reset();
    _spaceLeagueProgress.NewLocationsPopupShowed = false;
    // Leaving drops the stored board and returns before the restart below, so no new round is
    // prepared.
    _spaceLeagueProgress.CachedLeaderboardConfig.reset();
    _analyticsProgress.ResetFirstSpaceLevelOpened();
    _locationsConfigProvider.UpdateNewLocationsState();
    return;
  }
  // The next round is timed by the board of the round that ends, before the new one is drawn. A timer that has not
  // been started, as at a start that settles a claim, first takes the saved round, so that the restart replaces it.
  _spaceLeagueTimer.StartTimer();
  _spaceLeagueTimer.RestartTimer();
  _spaceLeagueTimer.StopTimer(false);
  _configProvider.GenerateLeaderboardConfig();
}

bool LeaderboardProgress::ClaimPrize(std::vector<BonusRewardData>& prize, bool isExit) {
  // One claim at a time, and only for a round whose time is over. A refusal leaves the caller's
  // prize untouched.
  if (_spaceLeagueProgress.UnsettledPrize || !_spaceLeagueTimer.IsExpired()) return false;
  // On the disk before the wallet changes, so that a kill at any later moment finds the claim.
  _spaceLeagueProgress.UnsettledPrize =
      UnsettledLeaguePrize{.Round = _settlement.NextCount(), .IsExit = isExit, .Prize = prize};
  if (!_spaceLeagueProgress.SaveNow()) {
    Log::Warning("The league's prize is not paid: the league's progress cannot be saved");
    // Nothing has been paid yet, so taking the claim back lets the player try again; left in
    // place, it would make the check above refuse each further attempt.
    _spaceLeagueProgress.UnsettledPrize.reset();
    return false;
  }
  // The caller's list is replaced by what was really paid, with the cards drawn, so that it can be
  // shown.
  Settle(&prize);
  return true;
}

void LeaderboardProgress::Settle(std::vector<BonusRewardData>* paid) {
  // A copy, since the last step below clears the stored claim.
  const UnsettledLeaguePrize claim = *_spaceLeagueProgress.UnsettledPrize;
  // Cards that a kill took are drawn again, as none of them reached the device.
  std::vector<BonusRewardData> prize = claim.Prize;
  // The cards are drawn before the prize is collected, as both work on the same list. The wallet
  // half of the reset belongs to this step, so a round that the wallet already counts is neither
  // paid nor reset there a second time.
  const auto pay = [&] {
    _appliedRewards.GenerateCards(prize, DescriptionOf(AppliedRewardSource::SpaceLeagueLeaderBoard));
    _boosters.CollectReward(prize, "LeaderboardBonus");
    ResetWalletSide(claim.IsExit);
  };
  if (_settlement.Pay(claim.Round, pay, "LeaderboardBonus") && paid) *paid = std::move(prize);
  // A round that still reads finished has not been ended in the league's save.
  if (_spaceLeagueTimer.IsExpired()) ResetLeagueSide(claim.IsExit);
  // The claim goes last. Dropped before the wallet's save holds the payment, a kill in between
  // would lose the prize with no record left to pay it from.
  _settlement.DropOnceSaved([this] {
    _spaceLeagueProgress.UnsettledPrize.reset();
    _spaceLeagueProgress.Save(/*immediately=*/true);
  });
}

}  // namespace Kelvane::Zovavod
