/*
 * Registers the collections configuration, the generator service and the purchase handler with the
 * container; the handler takes the service as its constructor argument.
 */
#include "core/collections/collections_installer.hpp"

#include "core/app/bindings.hpp"
#include "core/collections/collections_config.hpp"
#include "core/collections/collections_purchase_handler.hpp"
#include "core/collections/collections_service.hpp"

namespace Kelvane::Collections {

void BindCollectionsLibrary(Container& container) {
  Core::BindConfigSection<CollectionsConfig>(container);
  Core::BindService<CollectionsService, CollectionsPurchaseHandler>(container);
}

}  // namespace Kelvane::Collections
