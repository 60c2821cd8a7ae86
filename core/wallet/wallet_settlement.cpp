/*
 * Ties a payout to a counter in the wallet, so that repeating a payout with a count already
 * reached does nothing. The caller takes NextCount for its record, calls Pay with it, then
 * DropOnceSaved to forget the record.
 */
#include "core/wallet/wallet_settlement.hpp"

#include <algorithm>

#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/saturating.hpp"

namespace Kelvane::Core {

WalletSettlement::WalletSettlement(Wallet& wallet, CommonProfile& walletSave, WalletId counter)
    : _wallet(wallet), _walletSave(walletSave), _counter(std::move(counter)) {
  _wallet.Currencies.KeepCounter(_counter);
}

int WalletSettlement::Count() const { return _wallet.Currencies.Get(_counter).Value(); }

// A negative counter is taken as 0, so the result is at least 1.
int WalletSettlement::NextCount() const { return SaturatingAdd(std::max(Count(), 0), 1); }

bool WalletSettlement::Pay(int count, const std::function<void()>& pay, const std::string& source) {
  // With the counter at 5, a record naming 5 is refused and one naming 6 is paid.
  if (Count() >= count) return false;
  _wallet.ChangeWallet(
      [&] {
        pay();
        _wallet.Set(_counter, count, source);
      },
      source);
  return true;
}

void WalletSettlement::DropOnceSaved(std::function<void()> drop) {
  // Ends an earlier wait, whose drop would otherwise still run at the next save.
  _saved.Dispose();
  if (_walletSave.SaveNow()) return drop();
  _saved = _walletSave.OnSectionDidSave().Take(1).Subscribe(std::move(drop));
}

}  // namespace Kelvane::Core
