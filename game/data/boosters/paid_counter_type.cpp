/*
 * Pairs the payout counters with wire names that cannot be worked out from the members:
 * PassWrapUps is "zovavodPassPaidWrapUps" and TaskPurchases is "farmPaidTaskPurchases", so a new
 * counter needs both strings spelt out.
 */
#include "game/data/boosters/paid_counter_type.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<PaidCounterType>& values) {
  values.Add(PaidCounterType::LeagueRounds, "LeagueRounds", {}, "spaceLeagueClaimedRounds");
  values.Add(PaidCounterType::RewardsBarStages, "RewardsBarStages", {}, "rewardsBarPaidStages");
  values.Add(PaidCounterType::PassWrapUps, "PassWrapUps", {}, "zovavodPassPaidWrapUps");
  values.Add(PaidCounterType::CollectionsPayouts, "CollectionsPayouts", {}, "collectionsPaidPayouts");
  values.Add(PaidCounterType::TaskPurchases, "TaskPurchases", {}, "farmPaidTaskPurchases");
}

}  // namespace Kelvane::Zovavod
