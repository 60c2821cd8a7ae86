/*
 * Keeps integer balances in the profile, and creates one on first access from a remote or
 * configured starting value. Changes go straight to the live balance or, while caching, add up as
 * signed amounts that ApplyCache adds later. UsedCurrencies marks the balances that a remote
 * starting value may no longer replace. Records carry the live balance plus the cached amount.
 */
#include "core/wallet/currency_wallet_handler.hpp"

#include "core/config/common_config.hpp"
#include "core/config/remote_config.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/base/log.hpp"
#include "engine/base/saturating.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Core {

bool CurrencyWalletHandler::IsCurrency(const WalletId& currency) const {
  if (_counters.contains(currency)) return true;
  const CurrencySettings* settings = _config.GetCurrencySettings(currency);
  return settings && settings->ValueType == CurrencyValueType::Currency;
}

// The amount still waiting to be applied, not a balance; it can be negative.
int CurrencyWalletHandler::GetCached(const WalletId& currency) const {
  if (!IsCurrency(currency)) FailUndefined(currency);
  return Utilities::SafeGetValue(_profile.WalletCache, currency);
}

void CurrencyWalletHandler::Set(const WalletId& currency, int value) {
  // Turned into a difference: 50 over a live 30 becomes a change of 20. An equal value becomes 0,
  // which Change drops without a record.
  if (IsCurrency(currency)) Change(currency, value - Access(currency).Value());
}

void CurrencyWalletHandler::Change(const WalletId& currency, int value) {
  if (value == 0 || !IsCurrency(currency)) return;
  // Needed even while caching: a first access creates the starting balance and reports it before
  // this change.
  ReactiveProperty<int>& balance = Access(currency);
  // What the player has earned or spent must never give way to a remote starting balance.
  _profile.UsedCurrencies.insert(currency);
  if (_caching) {
    int& cached = _profile.WalletCache[currency];
    cached = SaturatingAdd(cached, value);
  } else {
    balance.Set(SaturatingAdd(balance.Value(), value));
  }
  SendChanges(currency, value);
}

void CurrencyWalletHandler::Conversion(const WalletId& currency, int value) {
  if (!IsCurrency(currency)) return;
  _profile.UsedCurrencies.insert(currency);
  // Stored directly, not through Access, so no starting balance is created or reported first.
  // SendChanges then finds this one.
  _profile.Wallet.Set(currency, ReactiveProperty(value));
  SendChanges(currency, value);
}

void CurrencyWalletHandler::ApplyCache() {
  if (_profile.WalletCache.empty()) return;
  for (const auto& [currency, amount] : std::exchange(_profile.WalletCache, {})) {
    // A cached id may no longer be a currency. Access would throw for it, so its amount is
    // dropped.
    if (!IsCurrency(currency)) continue;
    ReactiveProperty<int>& balance = Access(currency);
    // Cached amounts are differences: a live 100 with a cached -30 becomes 70.
    balance.Set(SaturatingAdd(balance.Value(), amount));
  }
  _profile.Save();
}

void CurrencyWalletHandler::SettleStartingBalances() {
  // Must be set before the loop, since TryGetRemoteValue returns nothing until then. Balances
  // created later ask for the remote value themselves.
  _remoteReady = true;
  if (!_remote) return;
  for (const auto& [currency, balance] : _profile.Wallet) {
    if (_profile.UsedCurrencies.contains(currency)) continue;
    if (const auto remote = TryGetRemoteValue(currency)) _profile.Wallet.Find(currency)->Set(*remote);
    // Marked even without a remote value, so a second call cannot replace the balance.
    _profile.UsedCurrencies.insert(currency);
  }
}

ReactiveProperty<int>& CurrencyWalletHandler::Access(const WalletId& currency) {
  if (!IsCurrency(currency)) FailUndefined(currency);
  if (!_profile.Wallet.Contains(currency)) {
    const std::optional<int> remote = TryGetRemoteValue(currency);
    // A balance that starts at its default stays unmarked, which lets SettleStartingBalances still
    // replace it.
    if (remote) _profile.UsedCurrencies.insert(currency);
    const CurrencySettings* settings = _config.GetCurrencySettings(currency);
    const int start = remote.value_or(settings ? settings->Default : 0);
    // Must be stored before the report: SendChanges calls Access again and would otherwise recurse
    // without end for a nonzero start.
    _profile.Wallet.Set(currency, ReactiveProperty(start));
    SendChanges(currency, start, /*opening=*/true);
  }
  return *_profile.Wallet.Find(currency);
}

std::optional<int> CurrencyWalletHandler::TryGetRemoteValue(const std::string& currency) const {
  // For "gems" the key is "default_gems_count".
  const std::string key = "default_" + currency + "_count";
  const std::optional<int64_t> value = _remote && _remoteReady ? _remote->TryGetInteger(key) : std::nullopt;
  if (!value) return std::nullopt;
  // Whatever a save could not hold either is refused, not cut down to a balance that nobody meant.
  if (*value < 0 || double(*value) > MostSavedCount) {
    Log::Error(fmt::format("The remote starting balance {} = {} is outside 0 to {}, so {} starts at its default", key,
                           *value, MostSavedCount, currency));
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

void CurrencyWalletHandler::SendChanges(const WalletId& currency, int value, bool opening) {
  if (value == 0) return;
  _changed.OnNext({_config.GetCurrencySettings(currency), currency, value,
                   SaturatingAdd(GetCached(currency), Access(currency).Value()), opening});
}

}  // namespace Kelvane::Core
