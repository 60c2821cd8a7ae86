#pragma once

#include <cstdint>

#include "game/data/rewards/bonus_type.hpp"
#include "game/data/rewards/reward_records.hpp"

namespace Kelvane::Zovavod {

struct LeaderboardRewardData {
  static void Describe(Type<LeaderboardRewardData>& type);

  BonusType Booster = BonusType::None;
  int Count = 0;
  /// Only for cards.
  std::optional<CollectionGeneratorData> CollectionsGenerator;
};

struct LeaderboardItemData {
  static void Describe(Type<LeaderboardItemData>& type);

  int Place = 0;
  int Points = 0;
  bool HasChest = false;
  std::vector<LeaderboardRewardData> Rewards;
};

/// The board that was drawn for a round.
struct LeaderboardData {
  static void Describe(Type<LeaderboardData>& type);

  /// The round's length in seconds.
  int EventTime = 0;
  std::vector<LeaderboardItemData> Items;
};

enum class SpaceLeagueTimerState { Started, Running, Stopped, Finished };

struct SpaceLeagueTimerSaveData {
  static void Describe(Type<SpaceLeagueTimerSaveData>& type);

  SpaceLeagueTimerState State = SpaceLeagueTimerState::Stopped;
  int64_t ExpireUnixTime = 0;
  /// The length of the round when it began, in seconds; 0 in saves that came before it was kept.
  int64_t RoundSeconds = 0;
};

/// A prize that is being paid with the end of its round. It is saved before the wallet is touched, and dropped once
/// the wallet's save holds the round as claimed; a start that finds it pays what the wallet lacks.
struct UnsettledLeaguePrize {
  static void Describe(Type<UnsettledLeaguePrize>& type);

  /// The count of claimed rounds in the wallet once this prize is paid.
  int Round = 0;
  /// The round's end also leaves space mode.
  bool IsExit = false;
  std::vector<BonusRewardData> Prize;
};

}  // namespace Kelvane::Zovavod
