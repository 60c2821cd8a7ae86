#pragma once

#include <vector>

#include "core/collections/collection_records.hpp"
#include "core/collections/collections_service.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/services/service.hpp"
#include "engine/base/disposable.hpp"

namespace Kelvane::Collections {

/// Runs the card-generator payouts of every applied product and announces what they gave. Purchases that come while
/// a lock is held are left alone: the lock's holder pays their cards itself.
class CollectionsPurchaseHandler final : public Core::Service, public Core::IPurchaseHandler {
 public:
  explicit CollectionsPurchaseHandler(CollectionsService& collectionsService)
      : _collectionsService(collectionsService) {}
  static void Describe(Type<CollectionsPurchaseHandler>& type);

  /// One item per applied purchase that had card payouts.
  Observable<CollectionPurchaseData> PurchaseApplied() const { return _purchaseApplied; }
  void ApplyPurchase(const Core::PurchaseInfo& info) override;
  /// Counted; each lock releases once, on its first disposal.
  [[nodiscard]] Disposable LockHandle();
  bool IsLocked() const { return _lockers > 0; }

  /// The card-generator payouts of a purchase, in payout order, each with its quantity's whole part.
  static std::vector<GeneratorRequest> GetGeneratorIds(const Core::PurchaseInfo& info);

 private:
  CollectionsService& _collectionsService;
  Subject<CollectionPurchaseData> _purchaseApplied;
  int _lockers = 0;
};

}  // namespace Kelvane::Collections
