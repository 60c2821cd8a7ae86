#pragma once

#include <string_view>

namespace Kelvane::Zovavod {

/// The rules by which a chest pays one of its items rather than all of them.
struct ChestRuleTypes {
  /// The first event mode, in the chest's order, that the player does not hold.
  static constexpr std::string_view NotClaimedEventRewardAsc = "not_claimed_event_reward_asc";
};

}  // namespace Kelvane::Zovavod
