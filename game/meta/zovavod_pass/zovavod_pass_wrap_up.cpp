/*
 * Pays out the rewards left in passes that have ended, once per pass, even if the app is killed
 * midway. What is owed is first written to a record on disk, then the passes are marked finished,
 * then the wallet is paid, and the record is cleared only after the wallet is saved. A record
 * found on a later visit is settled before new passes are looked at. Marks in the wallet's save
 * keep a pass from being paid again when the pass section has lost its finish.
 */
#include "game/meta/zovavod_pass/zovavod_pass_wrap_up.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "core/battle_pass/battle_pass_service.hpp"
#include "core/collections/collections_keys.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/log.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/data/boosters/paid_counter_type.hpp"
#include "game/data/zovavod_pass/zovavod_pass_config.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto_handler.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr std::string_view WalletSource = "default";
constexpr std::string_view CardsSource = "Bonus";
constexpr std::string_view CardsId = "collection_cards";

// The amount under such an id is a number of generator runs, so it is kept apart from the plain
// wallet amounts.
bool IsCardGenerator(const std::string& id) { return id.starts_with(Collections::CollectionsKeys::GeneratorPrefix); }

/// The wallet's mark of a pass whose wrap-up is paid.
std::string WrapUpMark(const std::string& pass) { return "season_pass_wrap_up/" + pass; }

}  // namespace

// Holds all that is needed to finish a payment after a restart: the passes, the wallet amounts,
// the card generator runs and the number of the settlement.
void ZovavodPassWrapUpProfile::Describe(Type<ZovavodPassWrapUpProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("Passes", &ZovavodPassWrapUpProfile::Passes);
  type.Field("Amounts", &ZovavodPassWrapUpProfile::Amounts).Range(0, Core::MostSavedCount);
  type.Field("Cards", &ZovavodPassWrapUpProfile::Cards).Range(0, Core::MostSavedCount);
  type.Field("Count", &ZovavodPassWrapUpProfile::Count).Range(0, Core::MostSavedCount);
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
      _record(record),
      _settlement(wallet, walletSave, PaidCounterType::PassWrapUps) {}

Task<> ZovavodPassWrapUp::TryShowBattlePassCompletion() {
  SettleUnsettled();
  // The record has room for one wrap-up. Starting another here would overwrite a payment that may
  // not be on disk yet.
  if (!_record.IsEmpty()) {
    Log::Warning("The season pass's wrap-up waits until the wallet holds the last one on disk");
    co_return;
  }
  std::vector<std::string> passes = _battlePassService.GetNotActiveAndNotFinishedPasses();
  // Partition puts the passes without a mark first, so `wrapped` points at the first one already
  // paid, and erasing from there leaves those still owed.
  const auto [wrapped, end] = std::ranges::partition(
      passes, [this](const std::string& pass) { return !_walletSave.DoneOnce.contains(WrapUpMark(pass)); });
  if (wrapped != end) {
    // The wallet holds their wrap-up, and their section lost its finish: they are finished, and paid no more.
    const std::vector<std::string> finished(wrapped, end);
    Log::Warning(fmt::format("The season pass's wrap-up of {} is paid already: it is not paid again",
                             fmt::join(finished, ", ")));
    _battlePassService.SetBattlePassFinished(finished, /*markItemsAsCollected=*/true);
    passes.erase(wrapped, end);
  }
  if (passes.empty()) co_return;
  // With final rewards switched off, the passes are finished without a payment, and their items
  // are not marked as collected.
  if (!_config.ZovavodPassFinalRewards) {
    _battlePassService.SetBattlePassFinished(passes, /*markItemsAsCollected=*/false);
    co_return;
  }
  // A chest of event modes pays the one mode it shows, as it does in the pass.
  const Core::BattlePassService::MergedItems all = _handler.GetAvailableItemsMerged(passes);
  _record.Passes = passes;
  // The number is saved with the record, so that after a restart Pay can tell whether the wallet
  // already holds this settlement.
  _record.Count = _settlement.NextCount();
  for (const auto& [id, quantity] : all) {
    // Fractions are dropped: 150.7 is recorded as 150, and 0.5 becomes 0 and is skipped.
    const auto amount = static_cast<int>(std::trunc(quantity));
    if (amount <= 0 || id == CardsId) continue;
    (IsCardGenerator(id) ? _record.Cards : _record.Amounts)[id] += amount;
  }
  // Nothing is paid until the record is on disk; a later visit tries again.
  if (!_record.SaveNow()) {
    Log::Warning("The season pass's wrap-up waits for a save that works");
    // Clearing the record keeps the next visit from taking it for an unsettled one. The passes are
    // not marked finished yet, so they can be gathered again.
    _record.Clear();
    co_return;
  }
  // Comes after the save: if the app dies in between, SettleUnsettled marks the passes from the
  // record. Marked first, they could end up finished with no record of what they owe.
  _battlePassService.SetBattlePassFinished(passes, /*markItemsAsCollected=*/true);
  std::vector<BonusRewardData> shown;
  Settle(all, &shown);
  if (!shown.empty()) co_await _popupsController.ShowClaimZovavodPassRewardsPopup(std::move(shown));
}

// Can run again for the same record, since Pay goes by its count. The card rewards are rebuilt
// from the record, and the null list means that no popup follows.
void ZovavodPassWrapUp::SettleUnsettled() {
  if (_record.IsEmpty()) return;
  // The passes may not have been marked before the kill.
  _battlePassService.SetBattlePassFinished(_record.Passes, /*markItemsAsCollected=*/true);
  Core::BattlePassService::MergedItems cards;
  for (const auto& [generator, runs] : _record.Cards) cards[generator] = static_cast<float>(runs);
  Settle(cards, nullptr);
}

// The wallet amounts are read from the record, but the cards come from `rewards`, so the caller
// has to pass a list that matches the record. `shown` is filled only when the payment is made now.
void ZovavodPassWrapUp::Settle(const Core::BattlePassService::MergedItems& rewards,
                               std::vector<BonusRewardData>* shown) {
  const auto mark = [this] {
    for (const std::string& pass : _record.Passes) _walletSave.DoneOnce.insert(WrapUpMark(pass));
  };
  const auto pay = [&] {
    std::vector<BonusRewardData> claimed;
    _rewardsProvider.TryClaimCards(rewards, std::string(CardsSource), /*canClaimMode=*/true, claimed);
    std::vector<Core::Wallet::Amount> amounts;
    for (const auto& [id, amount] : _record.Amounts) amounts.push_back({id, static_cast<double>(amount)});
    if (!amounts.empty()) _wallet.Add(amounts, std::string(WalletSource));
    // The marks are set in the same step as the payment, in the save that the settlement also
    // works with.
    mark();
    if (shown) *shown = std::move(claimed);
  };
  // A record that the wallet's count holds is paid: its marks go with the wallet's next write.
  if (!_settlement.Pay(_record.Count, pay, std::string(WalletSource))) mark();
  // The marks have to be set before this, because they are read from the record's passes and the
  // callback empties it. Until the callback runs, the record stays and TryShowBattlePassCompletion
  // holds back new wrap-ups.
  _settlement.DropOnceSaved([this] {
    _record.Clear();
    _record.Save(/*immediately=*/true);
  });
}

}  // namespace Kelvane::Zovavod
