#pragma once

#include <string>

#include "core/campaigns/product_def.hpp"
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
};

}  // namespace Kelvane::Core
