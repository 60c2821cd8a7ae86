/*
 * Registers a text name, spelled like the enumerator, for seven values of LeaderboardResult; a
 * value without an entry here gets no name from this description.
 */
#include "engine/describe/enum_info.hpp"
#include "game/data/space_league/space_league_services.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<LeaderboardResult>& values) {
  using enum LeaderboardResult;
  values.Add(Close, "Close")
      .Add(GetReward, "GetReward")
      .Add(GetChest, "GetChest")
      .Add(Continue, "Continue")
      .Add(GetChestAndLeaveSpaceMode, "GetChestAndLeaveSpaceMode")
      .Add(GetRewardAndLeaveSpaceMode, "GetRewardAndLeaveSpaceMode")
      .Add(ContinueAndLeaveSpaceMode, "ContinueAndLeaveSpaceMode");
}

}  // namespace Kelvane::Zovavod
