/*
 * Groups changes made through the four handlers into frames and announces a frame as one set of
 * records with its source. An operation opens a frame, calls the handlers, and their records come
 * back through OnWalletHandlerChanged into the innermost frame. Closing the frame asks for a save,
 * then notifies subscribers. InitializeAsync has to make the subscription first, or the records
 * reach no frame.
 */
#include "core/wallet/wallet.hpp"

#include "core/config/config_service.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"

namespace Kelvane::Core {
namespace {

const std::string DefaultSource = "default";

}  // namespace

Wallet::Wallet(CommonConfig& config, CommonProfile& profile, RemoteConfigService& remote,
               std::vector<WalletEnumeration*> enumerations)
    : Currencies(profile, config, remote.Implementation()),
      Timers(profile, config),
      Collections(profile, config, enumerations),
      NonConsumables(profile, config),
      _profile(profile),
      _remote(remote) {}

void Wallet::Describe(Type<Wallet>& type) {
  type.Bases<Service>();
  RequireService<ProfileService, ConfigService>(type);
}

void Wallet::ChangeWallet(const std::function<void()>& action, const std::string& source) {
  _frames.emplace_back();
  // Declared after the frame is added, so leaving the scope closes exactly that frame. A nested
  // call closes its own first and is announced before the outer one.
  const Disposable close([&] { ApplyChanges(source); });
  if (action) action();
}

void Wallet::Set(const std::vector<Amount>& amounts, const std::string& source) {
  const auto setAll = [&] {
    // Both handlers get the amount, and the one whose kind does not match ignores it. A currency
    // value of 2.9 is cut to 2.
    for (const auto& [currency, value] : amounts) {
      Timers.Set(currency, value);
      Currencies.Set(currency, static_cast<int>(value));
    }
  };
  ChangeWallet(setAll, source);
}

void Wallet::Add(const std::vector<Amount>& amounts, const std::string& source) {
  const auto addAll = [&] {
    for (const auto& [currency, value] : amounts) {
      Timers.Change(currency, value);
      Currencies.Change(currency, static_cast<int>(value));
    }
  };
  ChangeWallet(addAll, source);
}

void Wallet::Remove(std::vector<Amount> amounts, const std::string& source) {
  // The vector was taken by value, so the caller's amounts keep their sign.
  for (Amount& amount : amounts) amount.Value = -amount.Value;
  Add(amounts, source);
}

void Wallet::Change(const std::string& source, const std::vector<Amount>& bonuses) {
  const auto changeAll = [&] {
    for (const auto& [currency, value] : bonuses) {
      Timers.Change(currency, value);
      Currencies.Change(currency, static_cast<int>(value));
      // Zero is no change for timers and currencies, but for an id such as "hats-cap" it takes the
      // item.
      Collections.Change(currency, value > 0);
    }
  };
  ChangeWallet(changeAll, source);
}

void Wallet::Conversion(const WalletId& currency, double value) {
  const auto convert = [&] {
    Timers.Conversion(currency, FromSeconds(value));
    Currencies.Conversion(currency, static_cast<int>(value));
  };
  ChangeWallet(convert, DefaultSource);
}

void Wallet::SetOwned(const std::vector<Ownership>& nonConsumables, const std::string& source) {
  const auto setAll = [&] {
    // Undefined ids and flags that already match add no record, so the announced list can be
    // empty.
    for (const auto& [currency, owned] : nonConsumables) NonConsumables.Change(currency, owned);
  };
  ChangeWallet(setAll, source);
}

void Wallet::SetItems(const std::vector<CollectionItem>& items, const std::string& source) {
  const auto setAll = [&] {
    // An unknown item throws: the items before it stay changed and are announced, those after it
    // are not reached.
    for (const auto& [collection, item, owned] : items) Collections.Set(collection, item, owned);
  };
  ChangeWallet(setAll, source);
}

void Wallet::BeginTransactionsCaching() {
  // Non-consumables take no part in caching and still change at once.
  for (CachingWalletHandler* handler : CachingHandlers()) handler->BeginTransactionsCaching();
}

void Wallet::FinishTransactionsCaching() {
  for (CachingWalletHandler* handler : CachingHandlers()) handler->FinishTransactionsCaching();
}

Task<> Wallet::InitializeAsync() {
  const auto records =
      NonConsumables.OnChanged().Merge(Collections.OnChanged()).Merge(Currencies.OnChanged()).Merge(Timers.OnChanged());
  // Subscribed before the caches are applied, because applying one can create a starting balance,
  // whose record would otherwise be lost.
  AddDisposer(records.Subscribe([this](const TransactionRecord& record) { OnWalletHandlerChanged(record); }));
  // Left by a run that ended while it was caching.
  for (CachingWalletHandler* handler : CachingHandlers()) handler->ApplyCache();
  // Not awaited, so the wallet is ready without the remote values; balances use their defaults
  // meanwhile.
  WaitForRemoteConfig().Forget();
  return {};
}

Task<> Wallet::WaitForRemoteConfig() {
  co_await _remote.LoadAwaiter();
  Currencies.SettleStartingBalances();
}

void Wallet::OnWalletHandlerChanged(const TransactionRecord& record) {
  // A record can arrive with no frame open, for example when the first read of a currency reports
  // its starting balance. It then gets a frame of its own under the default source.
  if (_frames.empty()) {
    ChangeWallet([&] { _frames.back().push_back(record); }, DefaultSource);
  } else {
    _frames.back().push_back(record);
  }
}

void Wallet::ApplyChanges(const std::string& source) {
  // Records are moved out and the frame removed before anyone is notified, so a subscriber that
  // changes the wallet cannot add to the frame being announced.
  const Changes changes{std::move(_frames.back()), source};
  _frames.pop_back();
  _profile.Save();
  _changed.OnNext(changes);
}

}  // namespace Kelvane::Core
