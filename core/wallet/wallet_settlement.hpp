#pragma once

#include <functional>
#include <string>

#include "core/config/wallet_settings.hpp"
#include "engine/base/disposable.hpp"

namespace Kelvane::Core {

class CommonProfile;
class Wallet;

/// Settles one kind of payout through a count in the wallet that only grows. The payout's record, written before
/// anything is paid, names the count that it brings the counter to; the payout and that count go into the wallet in one
/// change, and so into one write of its save; the record is dropped once that write is on disk. A record that a kill or
/// a failing write left behind is paid only while the counter stands below its count, so that nothing is lost or paid
/// twice, whatever the balances have done since. A new payout waits while a record is kept, which it would overwrite.
class WalletSettlement {
 public:
  /// The wallet keeps the counter, whatever the configuration lists.
  WalletSettlement(Wallet& wallet, CommonProfile& walletSave, WalletId counter);

  /// The count that the next payout's record names.
  int NextCount() const;
  /// Runs `pay` and brings the counter to `count` in one change of the wallet, unless the counter holds it already;
  /// says whether it paid.
  bool Pay(int count, const std::function<void()>& pay, const std::string& source);
  /// Runs `drop`, which forgets the record, once the wallet's save holds what `Pay` did: at once when the wallet can
  /// be written now, or else after its next write.
  void DropOnceSaved(std::function<void()> drop);

 private:
  int Count() const;

  Wallet& _wallet;
  CommonProfile& _walletSave;
  WalletId _counter;
  Disposable _saved;
};

}  // namespace Kelvane::Core
