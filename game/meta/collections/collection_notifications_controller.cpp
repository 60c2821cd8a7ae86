/*
 * Keeps one reactive counter of unseen cards for each configured set, plus a total that adds
 * completed, unclaimed sets and affordable wild cards. Construct hands over the dependencies and
 * has to run before Initialize, which creates the counters and subscribes to the wallet. From then
 * on an added item goes into NotViewedCards, refreshes its set's counter and then the total, while
 * a token change refreshes the total alone. The counters are derived from the progress and the
 * wallet, so they can be recomputed at will.
 */
#include "game/meta/collections/collection_notifications_controller.hpp"

#include "core/collections/collections_config.hpp"
#include "core/collections/collections_keys.hpp"
#include "core/collections/collections_view.hpp"
#include "core/wallet/wallet.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/meta/meta_config.hpp"

namespace Kelvane::Zovavod {

void CollectionNotificationsController::Construct(CollectionsProgress& progress, Collections::CollectionsConfig& config,
                                                  MetaConfig& metaConfig, Core::Wallet& wallet) {
  _progress = &progress;
  _config = &config;
  _metaConfig = &metaConfig;
  _wallet = &wallet;
}

void CollectionNotificationsController::Initialize() {
  for (const Collections::CollectionConfigData& collection : _config->Collections) {
    // The counter has to exist before the update below, which skips an id without one.
    _collectionNotifications.emplace(collection.Id, std::make_shared<ReactiveProperty<int>>(0));
    UpdateCollectionNotifications(collection.Id);
  }
  _addedDisposable =
      _wallet->Collections.OnAdded().Subscribe([this](const Core::CollectionWalletHandler::Addition& added) {
        OnCollectionChanged(added.Collection, added.Item);
      });
  _tokenDisposable =
      _wallet->Currencies.Get(WireNameOf(Collections::CollectionsCurrencyType::DuplicateToken)).Subscribe([this](int) {
        UpdateTotalNotification();
      });
}

void CollectionNotificationsController::Dispose() {
  _addedDisposable = {};
  _tokenDisposable = {};
}

void CollectionNotificationsController::OnCollectionChanged(const std::string& collection, const std::string& card) {
  _progress->NotViewedCards[collection].insert(card);
  UpdateCollectionNotifications(collection);
}

void CollectionNotificationsController::SetCardsAsViewed(const std::string& collectionId) {
  const auto entry = _progress->NotViewedCards.find(collectionId);
  if (entry != _progress->NotViewedCards.end()) {
    // Cards the player does not own keep their unseen mark; an entry left without names is removed
    // as a whole.
    for (const Collections::CardOwnership& card : Collections::CardsOf(*_wallet, collectionId))
      if (card.Owned) entry->second.erase(card.Name);
    if (entry->second.empty()) _progress->NotViewedCards.erase(entry);
  }
  UpdateCollectionNotifications(collectionId);
}

void CollectionNotificationsController::UpdateCollectionNotifications(const std::string& collectionId) {
  const auto counter = _collectionNotifications.find(collectionId);
  if (counter != _collectionNotifications.end()) {
    const auto unseen = _progress->NotViewedCards.find(collectionId);
    counter->second->Set(unseen == _progress->NotViewedCards.end() ? 0 : int(unseen->second.size()));
  }
  UpdateTotalNotification();
}

int CollectionNotificationsController::CountWildCards(int tokens, int firstCost, int cost) {
  // A cost below 1 would buy wild cards without end.
  if (firstCost < 1 || cost < 1) return 0;
  if (tokens < firstCost) return 0;
  // The first card has its own price and a remainder buys nothing: 24 tokens at 10 for the first
  // and 5 for the next give 1 + 14 / 5 = 3.
  return 1 + (tokens - firstCost) / cost;
}

bool CollectionNotificationsController::IsCompletedAndUnclaimed(const std::string& collection) {
  if (_progress->IsCollectionFinished(collection)) return false;
  const auto cards = Collections::CardsOf(*_wallet, collection);
  // all_of is true for an empty list, so a set without cards has to be ruled out first.
  return !cards.empty() && std::ranges::all_of(cards, &Collections::CardOwnership::Owned);
}

void CollectionNotificationsController::UpdateTotalNotification() {
  // An update requested before Construct finds no counter and ends here.
  if (!_wallet) return;
  const int tokens = _wallet->Currencies.Get(WireNameOf(Collections::CollectionsCurrencyType::DuplicateToken)).Value();
  const int cost = _metaConfig->ProgressbarWildCardCount;
  // While no bar size of at least 1 is stored, the first card costs as much as the others.
  const int first = _progress->LastProgressbarWildCardCount >= 1 ? _progress->LastProgressbarWildCardCount : cost;
  int total = CountWildCards(tokens, first, cost);
  // Two affordable wild cards, three unseen cards and one completed, unclaimed set make 2 + 3 + 1
  // = 6.
  for (const auto& [collection, counter] : _collectionNotifications)
    total += counter->Value() + (IsCompletedAndUnclaimed(collection) ? 1 : 0);
  _totalNotifications.Set(total);
}

}  // namespace Kelvane::Zovavod
