#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/battle_pass/battle_pass_service.hpp"
#include "core/profile/profile_section.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/data/boosters/bonus_type.hpp"

namespace Kelvane::Core {
class CommonProfile;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class PopupsController;
class ZovavodPassConfig;
class ZovavodPassLtoHandler;

/// A wrap-up of ended passes that has begun and not yet reached the wallet's save: the passes, what goes into the
/// wallet, and the wallet's values before it.
class ZovavodPassWrapUpProfile final : public Core::ProfileSection {
 public:
  static void Describe(Type<ZovavodPassWrapUpProfile>& type);
  std::string Name() const override { return "ZovavodPassWrapUp"; }

  bool IsEmpty() const { return Passes.empty(); }
  void Clear() {
    Passes.clear();
    Amounts.clear();
    Before.clear();
    Cards.clear();
    CardsPaid = false;
  }

  std::vector<std::string> Passes;
  std::map<std::string, int> Amounts;
  std::map<std::string, int> Before;
  /// Card generators and their runs.
  std::map<std::string, int> Cards;
  /// The cards have been generated, and with that paid.
  bool CardsPaid = false;
};

/// Pays what the player left in passes that have ended, once, and marks them finished. A kill at any moment neither
/// loses it nor pays it twice: the record of the wrap-up is written before anything is paid, the passes are marked
/// finished next, and the record goes once the wallet holds the payout on disk. A start that finds a record whose
/// wallet still has the values before pays the wallet again, before anything else can change the wallet.
class ZovavodPassWrapUp final : public Object, public IInitializable {
 public:
  ZovavodPassWrapUp(Core::BattlePassService& battlePassService, ZovavodPassConfig& config,
                    ZovavodPassLtoHandler& handler, AppliedRewardsProvider& rewardsProvider,
                    PopupsController& popupsController, Core::Wallet& wallet, Core::CommonProfile& walletSave,
                    ZovavodPassWrapUpProfile& record);

  /// With the rewards left, when the configuration says so, shown first and then in the wallet.
  Task<> TryShowBattlePassCompletion();
  void Initialize() override;
  /// Ends a wrap-up that a kill interrupted.
  void SettleUnsettled();

 private:
  Task<> InitializeAsync();
  /// Pays the wallet's part of a wrap-up that a kill interrupted, and forgets it once the wallet is on disk.
  void SettleWallet();
  bool IsUnpaid() const;
  /// Generates the cards among the rewards, once, and lists all of them to show.
  std::vector<BonusRewardData> PayCards(const Core::BattlePassService::MergedItems& rewards);
  void PayWallet();
  void EndOnceTheWalletIsSaved();
  int Balance(const std::string& currency) const;

  Core::BattlePassService& _battlePassService;
  ZovavodPassConfig& _config;
  ZovavodPassLtoHandler& _handler;
  AppliedRewardsProvider& _rewardsProvider;
  PopupsController& _popupsController;
  Core::Wallet& _wallet;
  Core::CommonProfile& _walletSave;
  ZovavodPassWrapUpProfile& _record;
  Disposable _walletSaved;
};

}  // namespace Kelvane::Zovavod
