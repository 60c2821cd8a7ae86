#pragma once

#include <set>

#include "core/wallet/wallet_handler.hpp"

namespace Kelvane::Core {

class IRemoteConfig;

/// Integer currencies. A balance has no limits: a caller that must not overspend tests it first.
class CurrencyWalletHandler final : public CachingWalletHandler {
 public:
  CurrencyWalletHandler(CommonProfile& profile, const CommonConfig& config, IRemoteConfig* remote)
      : CachingWalletHandler(profile, config), _remote(remote) {}

  /// A currency of the configuration, or a counter that is kept.
  bool IsCurrency(const WalletId& currency) const;
  /// Makes a count that only the code settles a currency from 0, whether or not the configuration lists it: a
  /// document that leaves it out must not leave a payout unrecorded.
  void KeepCounter(const WalletId& counter) { _counters.insert(counter); }
  /// The live balance. The first access creates it and reports the starting balance. Throws for other ids.
  ReadOnlyReactiveProperty<int> Get(const WalletId& currency) { return Access(currency); }
  int GetCached(const WalletId& currency) const;

  void Set(const WalletId& currency, int value);
  void Change(const WalletId& currency, int value);
  /// Overwrites the balance with one that was kept elsewhere.
  void Conversion(const WalletId& currency, int value);

  void ApplyCache() override;
  /// Gives every stored currency that is still untouched its remote starting balance, if it has one. Until then a new
  /// balance starts at its configured default, for the remote values may not be there yet.
  void SettleStartingBalances();

 private:
  ReactiveProperty<int>& Access(const WalletId& currency);
  std::optional<int> TryGetRemoteValue(const std::string& currency) const;
  void SendChanges(const WalletId& currency, int value, bool opening = false);

  IRemoteConfig* _remote;
  bool _remoteReady = false;
  std::set<WalletId> _counters;
};

}  // namespace Kelvane::Core
