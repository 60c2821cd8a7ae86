#pragma once

#include <string>
#include <vector>

#include "core/marketing/product_def.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"

namespace Kelvane::Core {

/// How a store purchase ended.
struct StorePurchaseOutcome {
  enum class Kind { Bought, FetchError, PurchaseError, Undefined };
  enum class Reason { None, NoInternet, UserCancelled, Other };

  Kind Result = Kind::Undefined;
  Reason Why = Reason::None;
  /// Of a bought product, as the store charged it.
  double Price = 0;
  std::string Currency;
  std::string PriceText;
  /// The store's name of a bought order, by which the game says that it has delivered it.
  std::string OrderId;
};

/// An order that the store charged for and the game had not yet delivered when it was cut short.
struct UnfinishedStorePurchase {
  StorePurchaseOutcome Charged;
  std::string ProductId;
  /// The campaign that sold it; empty in orders kept before the ledger named it.
  std::string Campaign;
  Tovrik::ProductType Type = Tovrik::ProductType::Consumable;
  std::vector<PayoutDef> Payout;
};

/// The platform's store, through which products are bought.
class IStore {
 public:
  virtual ~IStore() = default;
  /// `source` names what sells the product: a campaign.
  virtual Task<StorePurchaseOutcome> Purchase(ProductDef product, std::string source, float timeout,
                                              CancellationToken token) = 0;
  /// Keeps the game's input from everything but the store's own dialog while a purchase runs.
  virtual Disposable LockInput() = 0;

  /// A bought order stays the store's to hand over again, at every start, until the game has delivered and saved it
  /// and says so here. False when the store could not let them go, and so hands them over again.
  virtual bool FinishPurchases(const std::vector<std::string>& orderIds) = 0;
  /// Oldest first.
  virtual std::vector<UnfinishedStorePurchase> UnfinishedPurchases() const = 0;
};

}  // namespace Kelvane::Core
