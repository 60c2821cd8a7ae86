#pragma once

#include <optional>

#include "core/marketing/purchase_handler.hpp"
#include "core/services/service.hpp"
#include "core/wallet/wallet.hpp"
#include "sdk/model/tracking_records.hpp"

namespace Kelvane::Core {

/// Puts the payouts of granted products into the wallet, and tells the marketing SDK of every income and expense of
/// the wallet, with the product that caused it.
class TransactionsTracker final : public Service, public IPurchaseHandler {
 public:
  explicit TransactionsTracker(Wallet& wallet) : _wallet(wallet) {}
  static void Describe(Type<TransactionsTracker>& type);
  std::string LogTag() const override { return "Tovrik"; }

  void ApplyPurchase(const PurchaseInfo& info) override;

 private:
  Task<> InitializeAsync() override;
  void OnWalletChanged(const Wallet::Changes& changes);

  Wallet& _wallet;
  /// Goes with the next income only.
  std::optional<Tovrik::ProductInfo> _info;
};

}  // namespace Kelvane::Core
