/*
 * Pays out what is left in ended passes, using the saved record as a journal of how far the payout
 * has come. TryShowBattlePassCompletion first settles an older record, then writes a new one,
 * marks the passes, generates the cards, shows them, and lets SettleUnsettled pay the wallet.
 * After a restart, Initialize settles the wallet's part alone; the passes and cards wait for the
 * next SettleUnsettled. Both routes compare current balances with the recorded ones to decide
 * whether the wallet still has to be paid.
 */
#include "game/meta/season_pass/zovavod_pass_wrap_up.hpp"

#include <cmath>

#include "core/battle_pass/battle_pass_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/data/season_pass/zovavod_pass_config.hpp"
#include "game/meta/season_pass/zovavod_pass_lto_handler.hpp"
#include "game/popups/popups_controller.hpp"
#include "libs/collections/collections_keys.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr std::string_view WalletSource = "default";
constexpr std::string_view CardsSource = "Bonus";
constexpr std::string_view CardsId = "collection_cards";

bool IsCardGenerator(const std::string& id) { return id.starts_with(Collections::CollectionsKeys::GeneratorPrefix); }

}  // namespace

void ZovavodPassWrapUpProfile::Describe(Type<ZovavodPassWrapUpProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("Passes", &ZovavodPassWrapUpProfile::Passes);
  type.Field("Amounts", &ZovavodPassWrapUpProfile::Amounts);
  type.Field("Before", &ZovavodPassWrapUpProfile::Before);
  type.Field("Cards", &ZovavodPassWrapUpProfile::Cards);
  type.Field("CardsPaid", &ZovavodPassWrapUpProfile::CardsPaid);
}

ZovavodPassWrapUp::ZovavodPassWrapUp(Core::BattlePassService& battlePassService, ZovavodPassConfig& config,
                                     ZovavodPassLtoHandler& handler, AppliedRewardsProvider& rewardsProvider,
                                     PopupsController& popupsController, Core::Wallet& wallet,
                                     Core::CommonProfile& walletSave, ZovavodPassWrapUpProfile& record)
    : _battlePassService(battlePassService),
      _config(config),
      _handler(handler),
      _rewardsProvider(rewardsProvider),
      _popupsController(popupsController),
      _wallet(wallet),
      _walletSave(walletSave),
      _record(record) {}

int ZovavodPassWrapUp::Balance(const std::string& currency) const {
  // An id that isn't a currency counts as 0 instead of being looked up.
  return _wallet.Currencies.IsCurrency(currency) ? _wallet.Currencies.Get(currency).Value() : 0;
}

void ZovavodPassWrapUp::Initialize() { InitializeAsync().Forget(); }

Task<> ZovavodPassWrapUp::InitializeAsync() {
  // Both sections are needed: the record holds the old balances, and the wallet's section the ones
  // they are compared with.
  co_await WhenAll(_record.WaitForSection(), _walletSave.WaitForSection());
  // Settled before the day's gifts or a level can change the balances that tell whether it was paid.
  SettleWallet();
}

void ZovavodPassWrapUp::SettleWallet() {
  if (_record.Before.empty()) return;
  if (IsUnpaid()) PayWallet();
  const auto forget = [this] {
    // Only the wallet's part goes. Passes, Cards and CardsPaid stay for SettleUnsettled, which
    // still has to mark the passes and generate cards not yet paid.
    _record.Amounts.clear();
    _record.Before.clear();
    _record.Save(/*immediately=*/true);
  };
  if (_walletSave.SaveNow()) return forget();
  // Until the wallet is saved the record must keep its old balances, or a restart could not tell
  // whether the payout had reached the disk.
  _walletSaved = _walletSave.OnSectionDidSave().Take(1).Subscribe(forget);
}

// One balance that differs is enough to count the payout as made. With 100 recorded and a payout
// of 50, a balance of 100 means unpaid and 150 means paid. With nothing recorded the answer is
// true, and PayWallet then finds no amounts.
bool ZovavodPassWrapUp::IsUnpaid() const {
  for (const auto& [currency, before] : _record.Before)
    if (Balance(currency) != before) return false;
  return true;
}

Task<> ZovavodPassWrapUp::TryShowBattlePassCompletion() {
  SettleUnsettled();
  const std::vector<std::string> passes = _battlePassService.GetNotActiveAndNotFinishedPasses();
  if (passes.empty()) co_return;
  if (!_config.ZovavodPassFinalRewards) {
    _battlePassService.SetBattlePassFinished(passes, /*markItemsAsCollected=*/false);
    co_return;
  }
  // A chest of event modes pays the one mode it shows, as it does in the pass.
  const Core::BattlePassService::MergedItems all = _handler.GetAvailableItemsMerged(passes);
  _record.Clear();
  _record.Passes = passes;
  for (const auto& [id, quantity] : all) {
    // Fractions are dropped before the check: 2.9 pays 2, and 0.5 becomes 0 and is skipped.
    const auto amount = static_cast<int>(std::trunc(quantity));
    if (amount <= 0 || id == CardsId) continue;
    if (IsCardGenerator(id)) {
      _record.Cards[id] += amount;
    } else {
      _record.Amounts[id] += amount;
      // Read before anything is added, under the same ids as Amounts, since IsUnpaid relies on
      // these values.
      _record.Before[id] = Balance(id);
    }
  }
  // Nothing is paid until both the wallet as it was and the record are on disk; a later visit tries again.
  if (!_walletSave.SaveNow() || !_record.SaveNow()) {
    Log::Warning("The season pass's wrap-up waits for a save that works");
    // Emptied in memory too, or the next SettleUnsettled would take this attempt for one that had
    // begun and pay it.
    _record.Clear();
    co_return;
  }
  _battlePassService.SetBattlePassFinished(passes, /*markItemsAsCollected=*/true);
  std::vector<BonusRewardData> shown = PayCards(all);
  if (!shown.empty()) co_await _popupsController.ShowClaimZovavodPassRewardsPopup(std::move(shown));
  // Marks the passes again and pays the wallet; the cards are not generated twice, because
  // CardsPaid is already set.
  SettleUnsettled();
}

std::vector<BonusRewardData> ZovavodPassWrapUp::PayCards(const Core::BattlePassService::MergedItems& rewards) {
  std::vector<BonusRewardData> shown;
  if (_record.CardsPaid) return shown;
  _rewardsProvider.TryClaimCards(rewards, std::string(CardsSource), /*canClaimMode=*/true, shown);
  _record.CardsPaid = true;
  if (!_record.SaveNow()) _record.Save(/*immediately=*/true);
  return shown;
}

void ZovavodPassWrapUp::SettleUnsettled() {
  if (_record.IsEmpty()) return;
  // The passes may not have been marked before the kill.
  _battlePassService.SetBattlePassFinished(_record.Passes, /*markItemsAsCollected=*/true);
  Core::BattlePassService::MergedItems cards;
  // Rebuilds the reward list from the record, since the merged items of the interrupted run are
  // gone by now.
  for (const auto& [generator, runs] : _record.Cards) cards[generator] = static_cast<float>(runs);
  PayCards(cards);
  if (IsUnpaid()) PayWallet();
  EndOnceTheWalletIsSaved();
}

void ZovavodPassWrapUp::PayWallet() {
  std::vector<Core::Wallet::Amount> amounts;
  for (const auto& [id, amount] : _record.Amounts) amounts.push_back({id, static_cast<double>(amount)});
  // The list is empty after SettleWallet has cleared the amounts, and the wallet is then left
  // alone.
  if (!amounts.empty()) _wallet.Add(amounts, std::string(WalletSource));
}

void ZovavodPassWrapUp::EndOnceTheWalletIsSaved() {
  const auto end = [this] {
    _record.Clear();
    _record.Save(/*immediately=*/true);
  };
  if (_walletSave.SaveNow()) return end();
  _walletSaved = _walletSave.OnSectionDidSave().Take(1).Subscribe(end);
}

}  // namespace Kelvane::Zovavod
