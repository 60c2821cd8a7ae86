#include "game/campaigns/applied_rewards_provider.hpp"

#include "engine/describe/enum_info.hpp"
#include "game/data/meta/reward_records.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<AppliedRewardSource>& values) {
  values.Add(AppliedRewardSource::ProgressBar, "ProgressBar", "ProgressBarBonus");
  values.Add(AppliedRewardSource::LocationChest, "LocationChest", "AreaCompleteChest");
  values.Add(AppliedRewardSource::ModeChest, "ModeChest", "ModeCompleteChest");
  values.Add(AppliedRewardSource::SpaceLeagueLeaderBoard, "SpaceLeagueLeaderBoard", "LeaderboardBonus");
  values.Add(AppliedRewardSource::ZovavodPass, "ZovavodPass", "Bonus");
}

void AppliedRewardsProvider::SetRewards(AppliedRewardSource source, std::vector<BonusRewardData> rewards) {
  _rewards[source] = std::move(rewards);
}

std::vector<BonusRewardData> AppliedRewardsProvider::GetRewards(AppliedRewardSource source) {
  const auto found = _rewards.find(source);
  if (found == _rewards.end()) return {};
  std::vector<BonusRewardData> rewards = std::move(found->second);
  _rewards.erase(found);
  return rewards;
}

std::vector<BonusRewardData> AppliedRewardsProvider::CreateChestRewards(const RewardChestSetup& chest) {
  std::vector<BonusRewardData> rewards;
  for (const ChestRewardSetup& row : chest.Rewards) {
    const bool counted = row.BonusType >= BonusType::Hint && row.BonusType <= BonusType::TimerClock;
    if (!counted || row.Amount <= 0) continue;
    rewards.push_back({row.BonusType, row.Amount});
  }
  return rewards;
}

}  // namespace Kelvane::Zovavod
