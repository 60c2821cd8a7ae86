#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/services/service.hpp"
#include "core/wallet/collection_wallet_handler.hpp"
#include "core/wallet/currency_wallet_handler.hpp"
#include "core/wallet/non_consumable_wallet_handler.hpp"
#include "core/wallet/timer_wallet_handler.hpp"

namespace Kelvane::Core {

class RemoteConfigService;

/// Everything that the player owns. Read through the four handlers; change through the operations here, each of which
/// announces its records together, with their source, and asks for a save.
class Wallet final : public Service {
 public:
  /// Units of a currency (the fraction is dropped) or seconds of a timer.
  struct Amount {
    WalletId Currency;
    double Value;
  };
  struct Ownership {
    WalletId Currency;
    bool Value;
  };
  struct CollectionItem {
    WalletId Collection;
    /// The item's name or element.
    WalletId Currency;
    bool Value = true;
  };
  struct Changes {
    /// May be empty.
    std::vector<TransactionRecord> Records;
    std::string Source;
  };

  Wallet(CommonConfig& config, CommonProfile& profile, RemoteConfigService& remote,
         std::vector<WalletEnumeration*> enumerations);
  static void Describe(Type<Wallet>& type);

  Observable<Changes> OnChanged() const { return _changed; }

  /// Runs the action in a change frame of its own, which is announced even when the action throws.
  void ChangeWallet(const std::function<void()>& action, const std::string& source);

  void Set(const std::vector<Amount>& amounts, const std::string& source);
  void Add(const std::vector<Amount>& amounts, const std::string& source);
  void Remove(std::vector<Amount> amounts, const std::string& source);
  void Set(const WalletId& currency, double value, const std::string& source) { Set({{currency, value}}, source); }
  void Add(const WalletId& currency, double value, const std::string& source) { Add({{currency, value}}, source); }
  void Remove(const WalletId& currency, double value, const std::string& source) {
    Remove({{currency, value}}, source);
  }
  /// As `Add`, and an id "<collection>-<item name>" grants the item for a value above 0 and takes it otherwise.
  void Change(const std::string& source, const std::vector<Amount>& bonuses);
  /// Moves in a balance that was kept elsewhere, overwriting ours.
  void Conversion(const WalletId& currency, double value);

  void SetOwned(const std::vector<Ownership>& nonConsumables, const std::string& source);
  void SetItems(const std::vector<CollectionItem>& items, const std::string& source);

  /// Between the two, changes are announced at once but reach the live values only at the finish.
  void BeginTransactionsCaching();
  void FinishTransactionsCaching();

  CurrencyWalletHandler Currencies;
  TimerWalletHandler Timers;
  CollectionWalletHandler Collections;
  NonConsumableWalletHandler NonConsumables;

 private:
  Task<> InitializeAsync() override;
  Task<> WaitForRemoteConfig();
  std::array<CachingWalletHandler*, 3> CachingHandlers() { return {&Collections, &Currencies, &Timers}; }
  void OnWalletHandlerChanged(const TransactionRecord& record);
  void ApplyChanges(const std::string& source);

  CommonProfile& _profile;
  RemoteConfigService& _remote;
  /// The open change frames, innermost last.
  std::vector<std::vector<TransactionRecord>> _frames;
  Subject<Changes> _changed;
};

}  // namespace Kelvane::Core
