#pragma once

#include "core/wallet/wallet_handler.hpp"

namespace Kelvane::Core {

/// Permanent items, each owned or not.
class NonConsumableWalletHandler final : public WalletHandler {
 public:
  using WalletHandler::WalletHandler;

  bool IsNonConsumable(const WalletId& currency) const;

  /// Any text has a flag, defined or not.
  ReadOnlyReactiveProperty<bool> Get(const std::string& currency) { return Access(currency); }
  template <DescribedEnum E>
  ReadOnlyReactiveProperty<bool> Get(E currency) {
    if (!IsNonConsumable(currency)) FailUndefined(NameOf(currency));
    return Access(WireNameOf(currency));
  }

  void Change(const WalletId& currency, bool owned);

 private:
  ReactiveProperty<bool>& Access(const std::string& currency);
};

}  // namespace Kelvane::Core
