#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/battle_pass/battle_pass_service.hpp"
#include "core/profile/profile_section.hpp"
#include "core/wallet/wallet_settlement.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Core {
class CommonProfile;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AppliedRewardsProvider;
class PopupsController;
class ZovavodPassConfig;
class ZovavodPassLtoHandler;

/// A wrap-up of ended passes that has begun and that the wallet's save may not hold yet: the passes, what goes into the
/// wallet, the card generators and their runs, and the wallet's count of paid wrap-ups once it is paid.
class ZovavodPassWrapUpProfile final : public Core::ProfileSection {
 public:
  static void Describe(Type<ZovavodPassWrapUpProfile>& type);
  std::string Name() const override { return "ZovavodPassWrapUp"; }

  bool IsEmpty() const { return Passes.empty(); }
  void Clear() {
    Passes.clear();
    Amounts.clear();
    Cards.clear();
    Count = 0;
  }

  std::vector<std::string> Passes;
  std::map<std::string, int> Amounts;
  std::map<std::string, int> Cards;
  int Count = 0;
};

/// Pays what the player left in passes that have ended, once, and marks them finished. A kill or a failing write at
/// any moment neither loses it nor pays it twice: the record of the wrap-up is written before anything is paid, the
/// passes are marked finished next, the cards and the wallet's part are paid with the wallet's count of paid wrap-ups,
/// and the record goes once the wallet holds them on disk. A start that finds a record pays it while the wallet's count
/// stands below the record's. The wallet's save marks each pass wrapped up with its payout, so that a pass whose
/// section could not be written, or was lost, is finished at the next start and not paid again.
class ZovavodPassWrapUp final : public Object {
 public:
  ZovavodPassWrapUp(Core::BattlePassService& battlePassService, ZovavodPassConfig& config,
                    ZovavodPassLtoHandler& handler, AppliedRewardsProvider& rewardsProvider,
                    PopupsController& popupsController, Core::Wallet& wallet, Core::CommonProfile& walletSave,
                    ZovavodPassWrapUpProfile& record);

  /// With the rewards left, when the configuration says so, shown first and then in the wallet.
  Task<> TryShowBattlePassCompletion();
  /// Ends a wrap-up that a kill or a failing write interrupted.
  void SettleUnsettled();

 private:
  /// Pays the record's cards and wallet part unless the wallet's count holds it, and forgets it once the wallet is on
  /// disk. The cards paid are listed in `shown`, with the rest of the rewards, when given.
  void Settle(const Core::BattlePassService::MergedItems& rewards, std::vector<BonusRewardData>* shown);

  Core::BattlePassService& _battlePassService;
  ZovavodPassConfig& _config;
  ZovavodPassLtoHandler& _handler;
  AppliedRewardsProvider& _rewardsProvider;
  PopupsController& _popupsController;
  Core::Wallet& _wallet;
  Core::CommonProfile& _walletSave;
  ZovavodPassWrapUpProfile& _record;
  Core::WalletSettlement _settlement;
};

}  // namespace Kelvane::Zovavod
