#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/battle_pass/battle_pass_profile.hpp"

namespace Kelvane::Zovavod {

/// What the pass panel asks of the chest of event modes: a stage reward whose type names the rule pays one of its
/// items, the one the rule picks. Bound in the game's container.
class IZovavodPassChestRule {
 public:
  static constexpr std::string_view NotClaimedEventRewardAsc = "not_claimed_event_reward_asc";

  virtual ~IZovavodPassChestRule() = default;
  /// Exactly the rule's name, letter case included.
  virtual bool IsTypeARule(const std::string& type) const { return type == NotClaimedEventRewardAsc; }
  /// The items that the reward pays now; the items themselves for a type that is no rule.
  virtual std::vector<Core::BattlePassStageRewardItem> GetRewardsByRule(
      const std::string& rule, const std::vector<Core::BattlePassStageRewardItem>& rewards) const = 0;
};

}  // namespace Kelvane::Zovavod
