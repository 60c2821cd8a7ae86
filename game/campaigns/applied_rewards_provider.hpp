#pragma once

#include <map>
#include <vector>

#include "game/data/boosters/bonus_type.hpp"

namespace Kelvane::Zovavod {

struct RewardChestSetup;

enum class AppliedRewardSource { ProgressBar, LocationChest, ModeChest, SpaceLeagueLeaderBoard, ZovavodPass };
void DescribeEnum(Enum<AppliedRewardSource>& values);

/// Rewards that one feature pays and another shows later, one list a source, each shown once.
class AppliedRewardsProvider {
 public:
  /// Replaces a list that has not been taken.
  void SetRewards(AppliedRewardSource source, std::vector<BonusRewardData> rewards);
  /// Takes the list out; empty when there is none.
  std::vector<BonusRewardData> GetRewards(AppliedRewardSource source);

  /// One reward a row. The game counts boosters alone and has no card sets, so any other row gives nothing, and so
  /// does an amount below 1.
  static std::vector<BonusRewardData> CreateChestRewards(const RewardChestSetup& chest);

 private:
  std::map<AppliedRewardSource, std::vector<BonusRewardData>> _rewards;
};

}  // namespace Kelvane::Zovavod
