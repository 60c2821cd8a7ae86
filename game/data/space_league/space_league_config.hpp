#pragma once

#include "core/config/config_section.hpp"
#include "game/data/rewards/reward_records.hpp"

namespace Kelvane::Zovavod {

/// One weighted entry of a pack; `Booster` is a reward's name ("hint", "wild_card", ...).
struct LeaderboardRewardModel {
  static void Describe(Type<LeaderboardRewardModel>& type);

  std::string Booster;
  float Weight = 0;
};

/// `RewardsCount` draws from `Rewards`.
struct LeaderboardRewardsPackModel {
  static void Describe(Type<LeaderboardRewardsPackModel>& type);

  int RewardsCount = 0;
  std::vector<LeaderboardRewardModel> Rewards;
};

/// A card prize of a place, paid as it stands: cards from a generator, wild cards or duplicate tokens.
struct LeaderboardCollectionRewardModel {
  static void Describe(Type<LeaderboardCollectionRewardModel>& type);

  std::string Booster;
  int Count = 0;
  /// Only for "collection_cards".
  CollectionGeneratorData CollectionsGenerator;
};

/// One row of the board as the document gives it: a rival's place and points, and what the place pays.
struct LeaderboardItemModel {
  static void Describe(Type<LeaderboardItemModel>& type);

  int Place = 0;
  int Points = 0;
  bool HasChest = false;
  std::vector<LeaderboardRewardsPackModel> RewardsPacks;
  std::vector<LeaderboardCollectionRewardModel> CollectionRewards;
};

/// The leaderboard document: the round's length in seconds and the rows, best place first, points falling.
struct LeaderboardConfigModel {
  static void Describe(Type<LeaderboardConfigModel>& type);

  int EventTime = 0;
  std::vector<LeaderboardItemModel> Items;

 private:
  /// A document whose rounds last less than a second is refused as a whole, and the board that was read before stays.
  void RefuseRoundsWithoutTime();
};

/// The space league's settings and its leaderboard document.
class SpaceLeagueConfig final : public Core::ConfigSection {
 public:
  static void Describe(Type<SpaceLeagueConfig>& type);

  /// League points for a won level, and taken for a restarted one.
  int IncreasePointsCount = 1;
  int DecreasePointsCount = 1;
  LeaderboardConfigModel LeaderboardConfig;
};

/// The bonus a reward's name stands for, read as every payout's name is (`GetBonusType`).
BonusType LeaderboardBonusType(std::string_view name);

}  // namespace Kelvane::Zovavod
