/*
 * Describes the saved form of the season passes, mends it when it loads and answers which rewards
 * of a pass are open. A stage's index ties the parts together: stages below LastOpenedStage are
 * opened, and the two collected lists name those already claimed on each track. The reward methods
 * work from these three values and cap the opened count at the stages the pass has.
 */
#include "core/battle_pass/battle_pass_profile.hpp"

#include <algorithm>
#include <ranges>

#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Core {
namespace {

bool Contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

void AddOnce(std::vector<int>& list, int value) {
  if (!Contains(list, value)) list.push_back(value);
}

/// Keeps the first of each index that can name a stage.
void KeepValidIndexes(std::vector<int>& list) {
  // Goes through AddOnce, so that the order stays and repeats fall out: 2, -1, 0, 2 becomes 2, 0.
  std::vector<int> kept;
  for (const int index : list)
    if (index >= 0) AddOnce(kept, index);
  list = std::move(kept);
}

}  // namespace

void BattlePassStageRewardItem::Describe(Kelvane::Type<BattlePassStageRewardItem>& type) {
  type.Field("Type", &BattlePassStageRewardItem::Type);
  type.Field("Quantity", &BattlePassStageRewardItem::Quantity).Range(0, MostSavedCount);
  type.Field("Context", &BattlePassStageRewardItem::Context);
}

void BattlePassStageReward::Describe(Kelvane::Type<BattlePassStageReward>& type) {
  type.Field("Type", &BattlePassStageReward::Type);
  type.Field("Payouts", &BattlePassStageReward::Payouts);
}

void BattlePassStage::Describe(Type<BattlePassStage>& type) {
  type.Field("AmountToUnlock", &BattlePassStage::AmountToUnlock).Range(0, MostSavedCount);
  type.Field("FreeProduct", &BattlePassStage::FreeProduct);
  type.Field("PaidProduct", &BattlePassStage::PaidProduct);
}

void BattlePassUserInfo::Describe(Type<BattlePassUserInfo>& type) {
  using Self = BattlePassUserInfo;
  type.Field("LastViewedExternalPassLevel", &Self::LastViewedExternalPassLevel).Range(0, MostSavedCount);
  type.Field("LastViewedExternalCurrencyCount", &Self::LastViewedExternalCurrencyCount).Range(0, MostSavedCount);
  type.Field("LastViewedInternalPassLevel", &Self::LastViewedInternalPassLevel).Range(0, MostSavedCount);
  type.Field("LastViewedInternalProgressCount", &Self::LastViewedInternalProgressCount).Range(0, MostSavedCount);
  // The two collected lists carry no range here; KeepUsablePasses drops their negative and
  // repeated entries instead.
  type.Field("CollectedFreeTierStages", &Self::CollectedFreeTierStages);
  type.Field("CollectedPaidTierStages", &Self::CollectedPaidTierStages);
  type.Field("LastOpenedStage", &Self::LastOpenedStage).Range(0, MostSavedCount);
  type.Field("LastKnownItemsToOpenCount", &Self::LastKnownItemsToOpenCount).Range(0, MostSavedCount);
}

BattlePassInfo::BattlePassInfo(std::string id, std::string currency, DateTime start, DateTime end)
    : Id(std::move(id)), Currency(std::move(currency)), StartDate(start), EndDate(end) {}

void BattlePassInfo::Describe(Type<BattlePassInfo>& type) {
  type.Field("Id", &BattlePassInfo::Id);
  type.Field("Currency", &BattlePassInfo::Currency);
  type.Field("StartDate", &BattlePassInfo::StartDate);
  type.Field("EndDate", &BattlePassInfo::EndDate);
  type.Field("IsFinished", &BattlePassInfo::IsFinished);
  type.Field("IsInterrupted", &BattlePassInfo::IsInterrupted);
  type.Field("Stages", &BattlePassInfo::Stages);
  type.Field("UserInfo", &BattlePassInfo::UserInfo);
}

bool BattlePassInfo::IsEnded() const { return Time::UtcNow() >= EndDate; }

// With 3 stages opened of 10, stages 0 to 2 can be ready and stage 3, still in progress, cannot. A
// negative index or one past the stages gives false, so a caller need not check it first.
bool BattlePassInfo::IsReadyToCollect(int stage, bool isPaid) const {
  if (stage < 0 || stage >= std::min(UserInfo.LastOpenedStage.Value(), static_cast<int>(Stages.size()))) return false;
  return !Contains(isPaid ? UserInfo.CollectedPaidTierStages : UserInfo.CollectedFreeTierStages, stage);
}

std::vector<BattlePassStageReward> BattlePassInfo::GetNotCollectedItems() const {
  std::vector<BattlePassStageReward> rewards;
  // A record can say more stages were opened than the pass has; only real stages pay.
  const int opened = std::min(UserInfo.LastOpenedStage.Value(), static_cast<int>(Stages.size()));
  for (int stage = 0; stage < opened; ++stage) {
    // With stages 0 and 1 opened and only the free reward of 0 collected, this gives the paid one
    // of 0 and then both of 1: three rewards.
    if (!Contains(UserInfo.CollectedFreeTierStages, stage)) rewards.push_back(Stages[stage].FreeProduct);
    if (!Contains(UserInfo.CollectedPaidTierStages, stage)) rewards.push_back(Stages[stage].PaidProduct);
  }
  return rewards;
}

// Only marks; nothing is paid here. AddOnce leaves earlier claims alone, so a second call changes
// nothing.
void BattlePassInfo::MarkOpenedItemsAsCollected() {
  const int opened = std::min(UserInfo.LastOpenedStage.Value(), static_cast<int>(Stages.size()));
  for (int stage = 0; stage < opened; ++stage) {
    AddOnce(UserInfo.CollectedFreeTierStages, stage);
    AddOnce(UserInfo.CollectedPaidTierStages, stage);
  }
}

void BattlePassClaimRecord::Describe(Type<BattlePassClaimRecord>& type) {
  type.Field("PassId", &BattlePassClaimRecord::PassId);
  type.Field("Stage", &BattlePassClaimRecord::Stage).Range(0, MostSavedCount);
  type.Field("IsPaid", &BattlePassClaimRecord::IsPaid);
  type.Field("Count", &BattlePassClaimRecord::Count).Range(0, MostSavedCount);
}

void BattlePassProfile::Describe(Type<BattlePassProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("PassEntries", &BattlePassProfile::PassEntries);
  type.Field("IsTutorialFinished", &BattlePassProfile::IsTutorialFinished);
  type.Field("UnsettledClaims", &BattlePassProfile::UnsettledClaims);
}

void BattlePassProfile::SectionLoaded() { KeepUsablePasses(); }

void BattlePassProfile::KeepUsablePasses() {
  // The loop has no step of its own: erase gives the next entry, and only a kept pass moves the
  // iterator on.
  for (auto entry = PassEntries.begin(); entry != PassEntries.end();) {
    auto& [id, pass] = *entry;
    // A pass on another currency would reset and climb with what the player owns otherwise.
    if (id.empty() || pass.Currency != BattlePassInfo::PassCurrency) {
      // Logged before the erase, as id and pass refer into the entry that goes.
      Log::Error("BattlePass: the saved pass \"" + id + "\" on \"" + pass.Currency + "\" is left out");
      entry = PassEntries.erase(entry);
      continue;
    }
    // The map's key is the identity that lookups use, so a saved Id that differs gives way to it.
    pass.Id = id;
    KeepValidIndexes(pass.UserInfo.CollectedFreeTierStages);
    KeepValidIndexes(pass.UserInfo.CollectedPaidTierStages);
    const int stages = static_cast<int>(pass.Stages.size());
    // A saved count of 12 on a pass of 10 stages becomes 10.
    if (pass.UserInfo.LastOpenedStage.Value() > stages) pass.UserInfo.LastOpenedStage.Set(stages);
    ++entry;
  }
}

}  // namespace Kelvane::Core
