#pragma once

#include <vector>

#include "core/services/service.hpp"
#include "engine/base/disposable.hpp"
#include "game/data/boosters/bonus_type.hpp"
#include "game/data/meta/reward_records.hpp"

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

/// The rewards bar's stages and their payouts, app-wide. At start it ends a payout that a kill interrupted and moves
/// what won levels left pending onto the bar, paying the stages that this reaches.
///
/// A stage is paid and the bar moved on in one step: the wallet as it was is written, then the bar's section with the
/// next stage and the record of the payout, then the wallet gets the rewards and is written, and the record goes. A
/// start that finds the record while the wallet still holds its values before pays the wallet again; so a kill at any
/// moment neither loses a stage's rewards nor pays them twice.
class RewardsProgressBarService final : public Core::Service {
 public:
  /// What a stage paid, its cards generated, and whether it was the bar's last.
  struct StagePayout {
    std::vector<BonusRewardData> Rewards;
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
        _walletSave(walletSave) {}
  static void Describe(Type<RewardsProgressBarService>& type);
  std::string LogTag() const override { return "RewardsProgressBar"; }

  /// Moves the pending amount onto the bar without any view, paying every stage that it reaches. A completed bar is
  /// left as it is.
  void CheckProgress();
  /// Of the current stage, in its order; a card reward counts the cards its generator gives.
  std::vector<BonusRewardData> GetCurrentStageRewards() const;
  ChestColor GetCurrentStageChestColor() const;

  /// Pays the current stage and moves the bar to the next one, whose surplus is left pending when it counts the same
  /// as this one; the last stage marks the bar completed instead.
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
  int Balance(const std::string& currency) const;
  bool IsUnpaid() const;
  void PayCards();
  void PayWallet();
  void EndOnceTheWalletIsSaved();
  void SaveProfile();

  RewardsProgressBarConfig& _config;
  RewardsProgressBarProfile& _profile;
  BoostersProfile& _boosters;
  Collections::CollectionsService& _collections;
  AppliedRewardsProvider& _rewardsProvider;
  Core::Wallet& _wallet;
  Core::CommonProfile& _walletSave;
  Disposable _walletSaved;
};

}  // namespace Kelvane::Zovavod
