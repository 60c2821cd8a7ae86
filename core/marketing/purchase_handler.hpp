#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/marketing/product_def.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {

class IModuleHistory;

/// One product granted to the player: bought, watched, taken for free, or paid by a feature on its own account.
struct PurchaseInfo {
  PurchaseInfo(Tovrik::ProductType type, ProductSource source, std::string productId, std::string fullPriceString,
               double realPrice, std::string currency, std::string placement, std::string customProductSource,
               std::shared_ptr<const Tovrik::ICampaign> campaign, std::vector<PayoutDef> bonuses,
               std::optional<Tovrik::AttributeMap> context);
  PurchaseInfo(const ProductDef& product, std::string placement, std::shared_ptr<const Tovrik::ICampaign> campaign);
  /// A product that a feature grants itself; the wallet sees `customProductSource` as the source.
  PurchaseInfo(const ProductDef& product, std::string placement, std::string customProductSource,
               std::shared_ptr<const Tovrik::ICampaign> campaign);
  friend bool operator==(const PurchaseInfo& left, const PurchaseInfo& right);

  std::optional<Tovrik::CampaignType> CampaignType() const;
  std::string CampaignName() const;

  ProductSource Source = ProductSource::Custom;
  Tovrik::ProductType Type = Tovrik::ProductType::Consumable;
  std::string ProductId;
  /// Empty for what the store did not sell.
  std::string FullPriceString;
  double RealPrice = 0;
  std::string Currency;
  std::string Placement;
  std::string CustomProductSource;
  std::shared_ptr<const Tovrik::ICampaign> Campaign;
  std::optional<Tovrik::AttributeMap> Context;
  std::vector<PayoutDef> Bonuses;
};

/// Receives every granted product.
class IPurchaseHandler {
 public:
  virtual ~IPurchaseHandler() = default;
  virtual void ApplyPurchase(const PurchaseInfo& info) = 0;
};

/// Hands each granted product to the purchase handlers of the app and of the loaded modules, each once, and then
/// announces it. A handler that throws is logged and the others still run. A product that pays a count that cannot be
/// paid is refused, with the reason logged.
class PurchaseHandler final {
 public:
  PurchaseHandler(Container& container, IModuleHistory& moduleHistory);
  ~PurchaseHandler();
  PurchaseHandler(const PurchaseHandler&) = delete;
  PurchaseHandler& operator=(const PurchaseHandler&) = delete;

  void ApplyPurchase(const PurchaseInfo& info);
  /// After every handler has had the purchase.
  Observable<PurchaseInfo> AppliedPurchase() const { return _appliedPurchase; }

 private:
  void FindHandlersInContainer(Container& container);
  void RemoveContainerHandlers(Container& container);

  Container& _container;
  /// The app's own container first.
  std::vector<std::pair<Container*, std::vector<IPurchaseHandler*>>> _handlers;
  Subject<PurchaseInfo> _appliedPurchase;
  DisposableSet _subscriptions;
};

}  // namespace Kelvane::Core
