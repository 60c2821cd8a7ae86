/*
 * Gives out, spends and counts boosters by turning each BonusType into a wallet currency with
 * ToCurrency. Revive uses are counted in this section instead, under the name of the current pack.
 * Construct has to run first, because the other methods dereference the pointers it stores. Adding
 * waits for the section to load, while reading and decreasing act at once.
 */
#include "game/data/boosters/boosters_profile.hpp"

#include "core/wallet/wallet.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/rewards/currency_type.hpp"

namespace Kelvane::Zovavod {

void BoostersProfile::Describe(Type<BoostersProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("RewardRevivesUsedCount", &BoostersProfile::_rewardRevivesUsedCount).Range(0, Core::MostSavedCount);
  type.Field("BoosterAmounts", &BoostersProfile::_boosterAmounts).Range(0, Core::MostSavedCount);
  Core::BumpToVersion(type, "2.2.1", &BoostersProfile::BumpTo221);
}

void BoostersProfile::Construct(Core::Wallet& wallet, CommonLevelsProgress& levelsProgress) {
  _wallet = &wallet;
  _levelsProgress = &levelsProgress;
}

int BoostersProfile::GetBoosterAmount(BonusType type) const {
  return _wallet->Currencies.Get(ToCurrency(type)).Value();
}

// An amount of 4 gives "lessthan5" and 5 already gives "5ormore".
std::string BoostersProfile::GetQuantity(BonusType type) const {
  const int amount = GetBoosterAmount(type);
  return amount >= 5 ? "5ormore" : amount == 0 ? "zero" : "lessthan5";
}

// The task is let go with Forget, so the wallet may not hold the amount yet when this returns, and
// a count read straight afterwards can still be the old one.
void BoostersProfile::AddBooster(BonusType type, int amount, std::string transactionSource) {
  if (type != BonusType::CollectionCards) AddWhenLoaded(type, amount, std::move(transactionSource)).Forget();
}

void BoostersProfile::CollectReward(std::span<const BonusRewardData> rewards, const std::string& source) {
  for (const BonusRewardData& reward : rewards) AddBooster(reward.Type, reward.Amount, source);
}

int BoostersProfile::DecreaseBooster(BonusType type) {
  _wallet->Remove(ToCurrency(type), 1, "default");
  return GetBoosterAmount(type);
}

int BoostersProfile::GetRewardReviveUsed() { return _rewardRevivesUsedCount[_levelsProgress->GetCurrentPackName()]; }

void BoostersProfile::RewardReviveUsed() {
  ++_rewardRevivesUsedCount[_levelsProgress->GetCurrentPackName()];
  Save();
}

void BoostersProfile::ResetReviveUsed() {
  _rewardRevivesUsedCount[_levelsProgress->GetCurrentPackName()] = 0;
  Save();
}

// The source is taken by value so that the coroutine keeps its own string across the wait; a
// reference could outlive the caller's.
Task<> BoostersProfile::AddWhenLoaded(BonusType type, int amount, std::string transactionSource) {
  co_await WaitForSection();
  _wallet->Add(ToCurrency(type), amount, transactionSource);
}

// Resetting the map after the conversion makes a second call return at the first check, so the
// same amounts are not converted twice.
void BoostersProfile::BumpTo221() {
  if (!_boosterAmounts) return;
  for (const auto& [type, amount] : *_boosterAmounts) _wallet->Conversion(ToCurrency(type), amount);
  _boosterAmounts.reset();
}

}  // namespace Kelvane::Zovavod
