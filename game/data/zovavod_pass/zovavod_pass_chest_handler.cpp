/*
 * Narrows a stage's items to a single one when its type is the rule, and passes them on unchanged
 * otherwise. The wallet is asked on each call, so the choice moves on once an item is held.
 */
#include "game/data/zovavod_pass/zovavod_pass_chest_handler.hpp"

#include <algorithm>

#include "game/data/events/event_types.hpp"
#include "game/data/meta/chest_rule_types.hpp"

namespace Kelvane::Zovavod {

bool ZovavodPassChestHandler::IsTypeARule(std::string_view type) {
  return type == ChestRuleTypes::NotClaimedEventRewardAsc;
}

std::vector<Core::BattlePassStageRewardItem> ZovavodPassChestHandler::GetRewardsByRule(
    std::string_view rule, const std::vector<Core::BattlePassStageRewardItem>& rewards) const {
  return IsTypeARule(rule) ? NotClaimedEventRewardAscRule(rewards) : rewards;
}

std::vector<Core::BattlePassStageRewardItem> ZovavodPassChestHandler::NotClaimedEventRewardAscRule(
    const std::vector<Core::BattlePassStageRewardItem>& rewards) const {
  const auto missing = std::ranges::find_if(rewards, [this](const Core::BattlePassStageRewardItem& item) {
    return !TimeLimitedEventTypeUtil::HasEvent(_wallet, item.Type);
  });
  // Of the event modes A, B and C with only A held, B alone is returned; an empty list comes back
  // empty.
  if (missing == rewards.end()) return rewards;
  return {*missing};
}

}  // namespace Kelvane::Zovavod
