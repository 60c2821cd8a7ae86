#pragma once

#include <cstdint>

#include "game/data/meta/reward_records.hpp"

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
};

}  // namespace Kelvane::Zovavod
