#pragma once

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Zovavod {

/// The wallet's counts of the payouts that `Core::WalletSettlement` settles, one for each kind of payout. Each is
/// written with its payouts and never goes down.
enum class PaidCounterType {
  LeagueRounds = 0,
  RewardsBarStages = 1,
  PassWrapUps = 2,
  CollectionsPayouts = 3,
  TaskPurchases = 4
};
void DescribeEnum(Enum<PaidCounterType>& values);

}  // namespace Kelvane::Zovavod
