/*
 * Pays cards, currencies and owned items so that a run cut short neither loses a payout nor pays
 * it twice, although wallet and progress are saved separately. Pay first saves the wallet, then
 * writes the payout as Unsettled together with the caller's progress change, applies it to the
 * wallet and clears the record once the wallet is saved. At the next start SettleUnsettled picks
 * up a record that is still there and uses its mark or count to decide whether to apply it.
 */
#include "game/meta/collections/collections_payouts.hpp"

#include "core/collections/collections_config.hpp"
#include "core/collections/collections_keys.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/log.hpp"
#include "game/data/boosters/paid_counter_type.hpp"
#include "game/data/rewards/currency_type.hpp"

namespace Kelvane::Zovavod {

CollectionsPayouts::CollectionsPayouts(Core::Wallet& wallet, Core::CommonProfile& walletSave,
                                       CollectionsProgress& progress)
    : _wallet(wallet),
      _walletSave(walletSave),
      _progress(progress),
      _settlement(wallet, walletSave, PaidCounterType::CollectionsPayouts) {}

// A currency unknown to the wallet counts as 0, so the cost checks below refuse it.
int CollectionsPayouts::Balance(const std::string& currency) const {
  return _wallet.Currencies.IsCurrency(currency) ? _wallet.Currencies.Get(currency).Value() : 0;
}

// There is room for one record, so an earlier one has to go first. The wallet is saved before that
// record is cleared, as it may be the only trace of a payout not yet on disk.
bool CollectionsPayouts::PrepareForPayout() {
  if (!_progress.Unsettled.IsEmpty() && !_walletSave.SaveNow()) return false;
  if (!_progress.Unsettled.IsEmpty()) {
    _progress.Unsettled = {};
    if (!_progress.SaveNow()) return false;
  }
  return _walletSave.SaveNow();
}

bool CollectionsPayouts::IsUnpaid(const UnsettledCollectionsPayout& payout) const {
  // A mark decides on its own. Without one the count is compared: with the counter at 4, payout 5
  // is still unpaid, and at 5 it is taken as paid.
  if (!payout.Mark.empty()) return !_walletSave.DoneOnce.contains(payout.Mark);
  if (payout.Count > 0) return _wallet.Currencies.Get(PaidCounterType::CollectionsPayouts).Value() < payout.Count;
  // Nothing tells whether the wallet holds it: paying it again could pay it twice.
  Log::Warning("[Collections] a payout recorded by an older version is not paid again: it names no count");
  return false;
}

void CollectionsPayouts::Apply(const UnsettledCollectionsPayout& payout) {
  std::vector<Core::Wallet::CollectionItem> cards;
  for (const PayoutCard& card : payout.Cards) cards.push_back({card.Collection, card.Card, true});
  // The mark is inserted in the same wallet change as the goods, so that it stands for their being
  // there.
  const auto pay = [&] {
    for (const PayoutCurrency& currency : payout.Currencies)
      if (currency.Change != 0)
        _wallet.Add(currency.Currency, currency.Change, currency.Source.empty() ? payout.Source : currency.Source);
    if (!cards.empty()) _wallet.SetItems(cards, payout.Source);
    for (const std::string& item : payout.Owned) _wallet.SetOwned({{item, true}}, payout.Source);
    if (!payout.Mark.empty()) _walletSave.DoneOnce.insert(payout.Mark);
  };
  // A payout without a mark goes through the settlement with its count, the number IsUnpaid
  // compares later.
  if (payout.Mark.empty()) {
    _settlement.Pay(payout.Count, pay, payout.Source);
  } else {
    _wallet.ChangeWallet(pay, payout.Source);
  }
}

// With 12 tokens, a cost of 10 and a next cost of 15, the player gets one wild card, keeps 2
// tokens and sees the bar restart at 0 with size 15.
bool CollectionsPayouts::GrantBarWildCard(int cost, int nextCost) {
  const std::string tokens = WireNameOf(Collections::CollectionsCurrencyType::DuplicateToken);
  // A cost below 1 would grant wild cards without end.
  if (cost < 1 || Balance(tokens) < cost) return false;
  const int progressBefore = _progress.CurrentWildCardsProgress;
  const int countBefore = _progress.LastProgressbarWildCardCount;
  return Pay(
      {.Source = "default",
       .Currencies = {{tokens, -cost, "default"}, {WireNameOf(CurrencyType::WildCard), 1, "ProgressBarWildCard"}}},
      [&] {
        _progress.CurrentWildCardsProgress = 0;
        _progress.LastProgressbarWildCardCount = nextCost;
      },
      [&] {
        _progress.CurrentWildCardsProgress = progressBefore;
        _progress.LastProgressbarWildCardCount = countBefore;
      });
}

bool CollectionsPayouts::ExchangeWildCards(const std::vector<ExchangeCardResult>& cards) {
  const std::string wildCards = WireNameOf(CurrencyType::WildCard);
  if (cards.empty() || Balance(wildCards) < int(cards.size())) return false;
  UnsettledCollectionsPayout payout{.Source = "default", .Currencies = {{wildCards, -int(cards.size()), ""}}};
  for (const ExchangeCardResult& card : cards) {
    // One card already owned refuses the whole exchange, before anything is recorded or taken.
    if (_wallet.Collections.IsOwned(card.Collection, card.Item)) return false;
    payout.Cards.push_back({card.Collection, card.Item});
  }
  // The whole set is copied because some ids may have been in it before; erasing the new ones on
  // undo would lose those.
  const std::set<std::string> usedBefore = _progress.UsedWildCards;
  return Pay(
      std::move(payout),
      [&] {
        for (const ExchangeCardResult& card : cards) _progress.UsedWildCards.insert(card.Collection);
      },
      [&] { _progress.UsedWildCards = usedBefore; });
}

// True means that the payout is recorded and applied, even if the wallet's own save has to wait;
// false means that nothing was paid and undo has run if record did.
bool CollectionsPayouts::Pay(UnsettledCollectionsPayout payout, const std::function<void()>& record,
                             const std::function<void()>& undo) {
  if (!PrepareForPayout()) {
    Log::Warning("[Collections] nothing is paid: the wallet cannot be saved");
    return false;
  }
  if (payout.Mark.empty()) payout.Count = _settlement.NextCount();
  _progress.Unsettled = payout;
  if (record) record();
  // This save is the turning point: before it nothing is paid, after it the record on disk is
  // enough to finish the payout.
  if (!_progress.SaveNow()) {
    Log::Warning("[Collections] nothing is paid: the collections cannot be saved");
    _progress.Unsettled = {};
    if (undo) undo();
    return false;
  }
  Apply(payout);
  SettleOnceTheWalletIsSaved();
  return true;
}

// Clears the record even when the payout turns out to be paid already, since then only the
// clearing was missing.
void CollectionsPayouts::SettleUnsettled() {
  if (_progress.Unsettled.IsEmpty()) return;
  if (IsUnpaid(_progress.Unsettled)) Apply(_progress.Unsettled);
  SettleOnceTheWalletIsSaved();
}

void CollectionsPayouts::SettleOnceTheWalletIsSaved() {
  const auto settle = [this] {
    _progress.Unsettled = {};
    _progress.Save(/*immediately=*/true);
  };
  // A wait left from an earlier payout is dropped, so at most one subscription is there to clear
  // the record.
  _walletSaved = {};
  if (_walletSave.SaveNow()) return settle();
  // The record stays on disk, so that the next start pays what the wallet could not keep.
  _walletSaved = _walletSave.OnSectionDidSave().Take(1).Subscribe(settle);
}

}  // namespace Kelvane::Zovavod
