#pragma once

#include <cstdint>

#include "engine/describe/type_fwd.hpp"
#include "engine/reactive/observable.hpp"
#include "game/data/space_league/space_league_records.hpp"

namespace Kelvane::Zovavod {

/// The board of the current round, drawn once per round and kept in the saved progress.
class ISpaceLeagueConfigProvider {
 public:
  virtual ~ISpaceLeagueConfigProvider() = default;

  virtual const LeaderboardData& LeaderboardConfig() const = 0;
  /// Draws a new board from the configuration, makes it current and caches a copy in the progress.
  virtual void GenerateLeaderboardConfig() = 0;
};

/// What the round timer tells its observers once a second.
struct SpaceLeagueTimerData {
  int64_t Seconds = 0;
  SpaceLeagueTimerState State = SpaceLeagueTimerState::Stopped;
};

/// The round's countdown against the device's clock; its expiry time is saved, so a round runs on while the app is
/// closed.
class ISpaceLeagueTimer {
 public:
  virtual ~ISpaceLeagueTimer() = default;

  virtual SpaceLeagueTimerState CurrentState() const = 0;
  /// The remaining seconds as last computed.
  virtual int64_t CurrentValue() const = 0;
  virtual Observable<SpaceLeagueTimerData> OnChanged() const = 0;
  virtual void StartTimer() = 0;
  virtual void RestartTimer() = 0;
  virtual void StopTimer(bool reset) = 0;
  virtual void FinishTimer() = 0;
  /// Whether the round has ended: finished, or saved as running with its expiry time passed. A round that no timer
  /// has started yet has not.
  virtual bool IsExpired() const = 0;
};

/// The board as the leaderboard shows it: the player's place (0 when no row is reached) and every row.
struct LeaderboardProgressData {
  int PlaceOnBoard = 0;
  std::vector<LeaderboardItemData> Items;
};

/// The player's place on the round's board, the count of place changes, and the end of a round.
class ILeaderboardProgress {
 public:
  virtual ~ILeaderboardProgress() = default;

  virtual LeaderboardProgressData GetLeaderboardProgress() = 0;
  /// The first place whose points the player's reach, else the last place.
  virtual int GetPlayerPlaceOnBoard() const = 0;
  /// Counts a change of place since it was last looked at.
  virtual void UpdateMissedEvents() = 0;
  /// Ends the round: the next one starts, or with `isExit` the player leaves space mode.
  virtual void ResetProgress(bool isExit) = 0;
  /// Pays the finished round's prize (which may be empty) and ends the round as `ResetProgress` does, as one step
  /// that a kill cannot split: the prize and the round's end reach the device together, and a start after a kill pays
  /// what the wallet's save lacks. The cards of the prize are drawn here, into `prize`, so that it holds what was
  /// paid. False, paying nothing, while the round has not finished, while an earlier claim waits for the wallet's
  /// save, or when the league's progress cannot be saved.
  virtual bool ClaimPrize(std::vector<BonusRewardData>& prize, bool isExit) = 0;
};

/// What the leaderboard popup closes with, which tells its caller what to show next.
enum class LeaderboardResult {
  Close = 0,
  GetReward = 1,
  GetChest = 2,
  Continue = 3,
  GetChestAndLeaveSpaceMode = 4,
  GetRewardAndLeaveSpaceMode = 5,
  ContinueAndLeaveSpaceMode = 6,
};
void DescribeEnum(Enum<LeaderboardResult>& values);

}  // namespace Kelvane::Zovavod
