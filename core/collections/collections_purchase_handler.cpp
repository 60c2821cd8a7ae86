/*
 * Turns a purchase's card payouts into generator requests, has CollectionsService draw and pay
 * them, then publishes the outcome. While a lock is held, ApplyPurchase neither draws nor
 * publishes.
 */
#include "core/collections/collections_purchase_handler.hpp"

#include <algorithm>

#include "core/collections/collections_keys.hpp"

namespace Kelvane::Collections {

void CollectionsPurchaseHandler::Describe(Type<CollectionsPurchaseHandler>& type) {
  type.Bases<Service, Core::IPurchaseHandler>();
  Core::RequireService<CollectionsService>(type);
}

std::vector<GeneratorRequest> CollectionsPurchaseHandler::GetGeneratorIds(const Core::PurchaseInfo& info) {
  std::vector<GeneratorRequest> requests;
  for (const Core::PayoutDef& payout : info.Bonuses) {
    if (!payout.Type.starts_with(CollectionsKeys::GeneratorPrefix)) continue;
    // Narrowed to just past what the service runs, so that it refuses a larger count by name.
    const float most = CollectionsKeys::MostGeneratorRuns + 1;
    // The cap comes before the cast because a float beyond int's range cannot be converted
    // validly. So 2.7 gives 2 runs, 5000 gives 1001, and -0.5 gives -1 instead of rounding to a
    // valid 0.
    const int runs = payout.Quantity >= 0 ? static_cast<int>(std::min(payout.Quantity, most)) : -1;
    requests.push_back({payout.Type.substr(CollectionsKeys::GeneratorPrefix.size()), runs});
  }
  return requests;
}

void CollectionsPurchaseHandler::ApplyPurchase(const Core::PurchaseInfo& info) {
  if (_lockers > 0) return;
  const std::vector<GeneratorRequest> requests = GetGeneratorIds(info);
  if (requests.empty()) return;
  const GenerationResult result = _collectionsService.Generate(requests, DescriptionOf(info.Source));
  _purchaseApplied.OnNext(CollectionPurchaseData(info, result));
}

Disposable CollectionsPurchaseHandler::LockHandle() {
  ++_lockers;
  // The handle captures this, so it must not be disposed after the handler is gone.
  return Disposable([this] { --_lockers; });
}

}  // namespace Kelvane::Collections
