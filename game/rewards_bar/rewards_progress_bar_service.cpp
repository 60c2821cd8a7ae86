/*
 * Moves the rewards progress bar through its configured stages and pays each finished one.
 * `CheckProgress` drives it: it takes in waiting progress and, at the target, has
 * `CollectCurrentStage` advance the profile and pay. The profile carries an `UnsettledGrant`, a
 * record of the payout that is saved before the payment and dropped only once the wallet is saved.
 * While that record stands, no further stage is paid, and `SettleUnsettled` takes it up again at
 * the next start or collection.
 */
#include "game/rewards_bar/rewards_progress_bar_service.hpp"

#include <algorithm>

#include "core/collections/collections_service.hpp"
#include "core/config/config_service.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/log.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/data/rewards/collection_reward_data.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_config.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr std::string_view WalletSource = "ProgressBarBonus";

/// The wallet's holding of a reward; none for a reward that the wallet does not keep.
std::optional<std::string> WalletCurrency(BonusType type) {
  if (type == BonusType::None || type == BonusType::NoAds || type == BonusType::CollectionCards) return std::nullopt;
  try {
    return std::string(Core::WalletId(ToCurrency(type)));
  } catch (const ArgumentError&) {
    // A type with no currency behind it makes the conversion throw, which here only means that the
    // wallet has nothing to add.
    return std::nullopt;
  }
}

// A target below 1 would be reached with no progress at all, and a stage without rewards would
// finish with nothing to give.
bool IsRunnable(const RewardsProgressBarStage& stage) {
  return stage.StageTargetAmount >= 1 && !stage.StageRewards.empty();
}

}  // namespace

void RewardsProgressBarService::Describe(Type<RewardsProgressBarService>& type) {
  type.Bases<Service>();
  Core::RequireService<Core::ConfigService, Core::RemoteConfigService, Core::ProfileService, Core::Wallet,
                       Collections::CollectionsService>(type);
}

Task<> RewardsProgressBarService::InitializeAsync() {
  // A payout left over from the last run is settled before the stages are looked at, as the checks
  // below may move the bar on and pay again.
  SettleUnsettled();
  const std::vector<RewardsProgressBarStage>& stages = Stages();
  if (!_profile.CurrentTimerData || !_profile.CurrentProgressBarStage) {
    ResetToFirstStage();
    return {};
  }
  // A served list may have become shorter than the saved stage, and a damaged save may hold a stage that cannot run.
  if (_profile.CurrentStageIndex >= static_cast<int>(stages.size())) {
    ResetToFirstStage();
  } else if (!IsRunnable(*_profile.CurrentProgressBarStage)) {
    // The index still fits the served list, so the player keeps the place and only the stage's
    // data is taken afresh.
    _profile.CurrentProgressBarStage = stages[_profile.CurrentStageIndex];
  }
  CheckProgress();
  return {};
}

const std::vector<RewardsProgressBarStage>& RewardsProgressBarService::Stages() const {
  return _config.ConfigData.ProgressBarStages;
}

void RewardsProgressBarService::ResetToFirstStage() { _profile.ResetToFirstStage(Stages()); }

// Loops because the surplus of one stage may finish the next one too. It stops when the target is
// not reached, when the last stage is done, or when a stage could not be paid; going on after a
// failed payment would try the same stage again without end.
void RewardsProgressBarService::CheckProgress() {
  while (!_profile.IsCompleted && _profile.CurrentProgressBarStage) {
    if (_profile.HasAmountToAdd()) _profile.IncreaseCurrentProgress();
    if (_profile.CurrentProgress < _profile.CurrentProgressBarStage->StageTargetAmount) return;
    const StagePayout payout = CollectCurrentStage();
    if (!payout.IsPaid || payout.IsCompleted) return;
  }
}

std::vector<BonusRewardData> RewardsProgressBarService::GetCurrentStageRewards() const {
  std::vector<BonusRewardData> rewards;
  if (!_profile.CurrentProgressBarStage) return rewards;
  for (const ProgressBarStageReward& reward : _profile.CurrentProgressBarStage->StageRewards) {
    const BonusType type = GetBonusType(reward.RewardType);
    if (type != BonusType::CollectionCards) {
      rewards.push_back({type, reward.RewardAmount});
      continue;
    }
    const CollectionGeneratorData generator = reward.CollectionsGenerator.value_or(CollectionGeneratorData());
    const auto [id, runs] = GeneratorsHelper::FilterGeneratorData(generator);
    // The reward's amount is the number of cards, not of generator runs. With no generator id left
    // after the filter it is 0.
    const int cards = id.empty() ? 0 : _collections.GetCardsCountByGenerator(id, runs);
    auto collection = std::make_shared<CollectionRewardData>(type, cards, generator);
    rewards.push_back({type, cards, collection});
  }
  return rewards;
}

ChestColor RewardsProgressBarService::GetCurrentStageChestColor() const {
  return GetChestColor(_profile.CurrentProgressBarStage ? _profile.CurrentProgressBarStage->ChestColor : "");
}

bool RewardsProgressBarService::TryGetNextStage() {
  const std::vector<RewardsProgressBarStage>& stages = Stages();
  const int next = _profile.CurrentStageIndex + 1;
  if (next >= static_cast<int>(stages.size()) || !_profile.CurrentProgressBarStage) {
    _profile.SetProgressBarCompleted(true);
    return false;
  }
  // A copy, as the profile's current stage is replaced below while the old target and task type
  // are still needed.
  const RewardsProgressBarStage finished = *_profile.CurrentProgressBarStage;
  const int surplus = std::max(_profile.CurrentProgress - finished.StageTargetAmount, 0);
  _profile.SetCurrentProgressBarStage(stages[next]);
  _profile.SetCurrentStageIndex(next);
  _profile.ResetProgress();
  // Surplus counts only towards the same kind of task. With a target of 10 and a progress of 13, 3
  // is left for `CheckProgress` to add to the next stage; if the task type differs, it is lost.
  if (stages[next].ProgressBarTaskType == finished.ProgressBarTaskType) _profile.SetAmountToAdd(surplus);
  return true;
}

RewardsProgressBarService::StagePayout RewardsProgressBarService::CollectCurrentStage() {
  SettleUnsettled();
  StagePayout payout;
  // Still set when the wallet's save has not been confirmed. A new grant would overwrite this
  // record, so the stage stays as it is and is returned as unpaid.
  if (_profile.UnsettledGrant) {
    Log::Warning("RewardsProgressBar: a stage waits until the wallet holds the last stage's payout on disk");
    return payout;
  }
  // Read before `TryGetNextStage`, after which the current stage is already the next one.
  std::vector<BonusRewardData> rewards = GetCurrentStageRewards();
  RewardsProgressBarUnsettledGrant grant{.Count = _settlement.NextCount()};
  for (const BonusRewardData& reward : rewards) {
    if (reward.Collection && reward.Collection->HasGenerator()) {
      // Cards are recorded as runs of their generator, so that they can be generated again from
      // the record alone.
      grant.Cards[reward.Collection->GeneratorData.GeneratorId] += reward.Collection->GeneratorData.Amount;
      continue;
    }
    const std::optional<std::string> currency = WalletCurrency(reward.Type);
    if (!currency || reward.Amount <= 0 || !_wallet.Currencies.IsCurrency(*currency)) continue;
    // Rewards in the same currency add up: 50 and 25 coins are recorded as one amount of 75.
    grant.Amounts[*currency] += reward.Amount;
  }
  // The next stage with the record of this payout is on disk before anything is paid.
  const RewardsProgressBarPlace place = _profile.Place();
  payout.IsCompleted = !TryGetNextStage();
  _profile.UnsettledGrant = grant;
  if (!_profile.SaveNow()) {
    Log::Warning("RewardsProgressBar: a stage is not paid yet, as the bar's progress cannot be saved");
    // Nothing has been paid yet, so the bar goes back to its old place, and the stage can be
    // collected at a later check.
    _profile.SetPlace(place);
    _profile.UnsettledGrant.reset();
    return {};
  }
  const auto pay = [&] {
    // `rewards` is moved away here, so the payout's list is read back from the provider. The
    // wallet's part comes from `grant`, which was filled before.
    _rewardsProvider.SetRewards(AppliedRewardSource::ProgressBar, std::move(rewards));
    payout.Rewards = _rewardsProvider.GetRewards(AppliedRewardSource::ProgressBar);
    PayWallet(grant);
  };
  _settlement.Pay(grant.Count, pay, std::string(WalletSource));
  payout.IsPaid = true;
  DropOnceTheWalletIsSaved();
  return payout;
}

void RewardsProgressBarService::SettleUnsettled() {
  if (!_profile.UnsettledGrant) return;
  // A copy, as `DropOnceTheWalletIsSaved` clears the profile's record. Its `Count` is the one
  // taken when the stage was collected, so the settlement sees the same payout and not a new one.
  const RewardsProgressBarUnsettledGrant grant = *_profile.UnsettledGrant;
  const auto pay = [&] {
    for (const auto& [generator, runs] : grant.Cards)
      _rewardsProvider.GenerateCardsByGenerator(generator, runs, DescriptionOf(AppliedRewardSource::ProgressBar));
    PayWallet(grant);
  };
  _settlement.Pay(grant.Count, pay, std::string(WalletSource));
  DropOnceTheWalletIsSaved();
}

void RewardsProgressBarService::PayWallet(const RewardsProgressBarUnsettledGrant& grant) {
  std::vector<Core::Wallet::Amount> amounts;
  for (const auto& [currency, amount] : grant.Amounts) amounts.push_back({currency, static_cast<double>(amount)});
  // The currencies go to the wallet in a single call, and a grant of cards alone does not touch
  // it.
  if (!amounts.empty()) _wallet.Add(amounts, std::string(WalletSource));
}

void RewardsProgressBarService::DropOnceTheWalletIsSaved() {
  // The record must outlast the wallet's save: dropped earlier, a payout lost with an unsaved
  // wallet could not be made good at the next start.
  _settlement.DropOnceSaved([this] {
    _profile.UnsettledGrant.reset();
    SaveProfile();
  });
}

void RewardsProgressBarService::SaveProfile() {
  if (!_profile.SaveNow()) _profile.Save(/*immediately=*/true);
}

}  // namespace Kelvane::Zovavod
