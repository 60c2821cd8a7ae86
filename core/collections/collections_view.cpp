#include "core/collections/collections_view.hpp"

#include "core/collections/collections_config.hpp"
#include "core/wallet/wallet.hpp"

namespace Kelvane::Collections {

std::vector<CardOwnership> CardsOf(Core::Wallet& wallet, const std::string& collection) {
  std::vector<CardOwnership> cards;
  // The wallet's list tells its current value as soon as it is asked.
  const Disposable once =
      wallet.Collections.Get(collection).Subscribe([&cards](const std::vector<CardOwnership>& items) {
        cards = items;
      });
  return cards;
}

CollectionsView ViewOf(Core::Wallet& wallet, const CollectionsConfig& config) {
  CollectionsView view;
  for (const CollectionConfigData& collection : config.Collections)
    view.emplace(collection.Id, CardsOf(wallet, collection.Id));
  return view;
}

}  // namespace Kelvane::Collections
