#pragma once

#include <vector>

#include "core/services/service.hpp"
#include "core/wallet/wallet_settlement.hpp"
#include "game/data/boosters/paid_counter_type.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/data/rewards/reward_records.hpp"

namespace Kelvane::Core {
class CommonProfile;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Collections {
class CollectionsService;
}  // namespace Kelvane::Collections

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class BoostersProfile;
class RewardsProgressBarConfig;
class RewardsProgressBarProfile;
struct RewardsProgressBarStage;
struct RewardsProgressBarUnsettledGrant;

/// The rewards bar's stages and their payouts, app-wide. At start it ends a payout that a kill interrupted and moves
/// what won levels left pending onto the bar, paying the stages that this reaches.
///
/// A stage is paid and the bar moved on in one step: the bar's section is written with the next stage and the record of
/// the payout, then the wallet gets the rewards with its count of paid stages, and the record goes once the wallet is
/// on disk. A start that finds the record pays it while the wallet's count stands below the record's; so a kill or a
/// failing write at any moment neither loses a stage's rewards nor pays them twice. A stage whose move cannot be
/// written, or that comes while an earlier stage's record waits for the wallet, is not paid yet.
class RewardsProgressBarService final : public Core::Service {
 public:
  /// What a stage paid, its cards generated, and whether it was the bar's last; nothing, and the bar where it was,
  /// when the stage could not be paid yet.
  struct StagePayout {
    std::vector<BonusRewardData> Rewards;
    bool IsPaid = false;
    bool IsCompleted = false;
  };

  RewardsProgressBarService(RewardsProgressBarConfig& config, RewardsProgressBarProfile& profile,
                            BoostersProfile& boosters, Collections::CollectionsService& collections,
                            AppliedRewardsProvider& rewardsProvider, Core::Wallet& wallet,
                            Core::CommonProfile& walletSave)
      : _config(config),
        _profile(profile),
        _boosters(boosters),
        _collections(collections),
        _rewardsProvider(rewardsProvider),
        _wallet(wallet),
        _settlement(wallet, walletSave, PaidCounterType::RewardsBarStages) {}
  static void Describe(Type<RewardsProgressBarService>& type);
  std::string LogTag() const override { return "RewardsProgressBar"; }

  /// Moves the pending amount onto the bar without any view, paying every stage that it reaches. A completed bar is
  /// left as it is.
  void CheckProgress();
  /// Of the current stage, in its order; a card reward counts the cards its generator gives.
  std::vector<BonusRewardData> GetCurrentStageRewards() const;
  ChestColor GetCurrentStageChestColor() const;

  /// Pays the current stage and moves the bar to the next one, whose surplus is left pending when it counts the same
  /// as this one; the last stage marks the bar completed instead. Not while the move cannot be written.
  StagePayout CollectCurrentStage();
  /// Moves to the next configured stage as `CollectCurrentStage` does, without paying; false, with the bar marked
  /// completed, when there is none.
  bool TryGetNextStage();
  /// Progress and pending 0, the first configured stage current, not completed.
  void ResetToFirstStage();

  /// Ends a payout that a kill interrupted.
  void SettleUnsettled();

 private:
  Task<> InitializeAsync() override;
  const std::vector<RewardsProgressBarStage>& Stages() const;
  void PayWallet(const RewardsProgressBarUnsettledGrant& grant);
  void DropOnceTheWalletIsSaved();
  void SaveProfile();

  RewardsProgressBarConfig& _config;
  RewardsProgressBarProfile& _profile;
  BoostersProfile& _boosters;
  Collections::CollectionsService& _collections;
  AppliedRewardsProvider& _rewardsProvider;
  Core::Wallet& _wallet;
  Core::WalletSettlement _settlement;
};

}  // namespace Kelvane::Zovavod
