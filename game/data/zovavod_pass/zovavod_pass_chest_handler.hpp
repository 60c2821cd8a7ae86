#pragma once

#include <string>
#include <vector>

#include "core/battle_pass/battle_pass_profile.hpp"

namespace Kelvane::Core {
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// Picks what a season pass chest of event modes pays: the first of its items that the player does not hold. Every
/// view and every payout of such a chest asks it, so that the chest shows and pays the same item.
class ZovavodPassChestHandler {
 public:
  explicit ZovavodPassChestHandler(Core::Wallet& wallet) : _wallet(wallet) {}

  static bool IsTypeARule(std::string_view type);
  /// The rule's choice among the items when the type is a rule; the items themselves otherwise.
  std::vector<Core::BattlePassStageRewardItem> GetRewardsByRule(
      std::string_view rule, const std::vector<Core::BattlePassStageRewardItem>& rewards) const;
  /// The first item that names an event mode the player does not hold, or that names none; all of them when every
  /// one is held.
  std::vector<Core::BattlePassStageRewardItem> NotClaimedEventRewardAscRule(
      const std::vector<Core::BattlePassStageRewardItem>& rewards) const;
  /// What a stage reward pays now, by its own rule.
  std::vector<Core::BattlePassStageRewardItem> ItemsOf(const Core::BattlePassStageReward& reward) const {
    return GetRewardsByRule(reward.Type, reward.Payouts);
  }

 private:
  Core::Wallet& _wallet;
};

}  // namespace Kelvane::Zovavod
