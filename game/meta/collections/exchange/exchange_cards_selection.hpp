#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/subject.hpp"
#include "game/data/collections/collection_item_data.hpp"
#include "game/data/collections/exchange_card_result.hpp"

namespace Kelvane::Core {
class CommonConfig;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class PlayerProgress;

/// What the exchange offers and what the player has ticked of it: up to one missing card per wild card, in tick order.
class ExchangeCardsSelection {
 public:
  using Rows = std::vector<std::shared_ptr<IExchangeCollectionItemData>>;

  ExchangeCardsSelection(Core::Wallet& wallet, const PlayerProgress& progress, const Core::CommonConfig& commonConfig,
                         const Collections::CollectionsConfig& collectionsConfig);

  /// The open sets that miss cards, by how many they miss, each with its missing cards in set order.
  std::map<int, std::vector<ExchangeCollectionItemData>> GetSortedCollections() const;
  /// The sets closest to completion first, in configuration order among equals. A count of missing cards is taken
  /// whole, so the rows can pass `itemsMax` by the last count's sets.
  Rows CreateData(int itemsMax) const;

  /// Ticks a card, or unticks it if it is ticked. A tick beyond the wild cards is refused: false, and nothing changes.
  bool Toggle(const std::string& collection, const std::string& card);
  bool IsCardSelected(const std::string& collection, const std::string& card) const;
  /// One more card may be ticked.
  bool IsWildCardsAvailable() const;
  int WildCards() const;
  const std::vector<ExchangeCardResult>& Selected() const { return _selected; }

  /// The ticked cards after every accepted tap.
  Observable<std::vector<ExchangeCardResult>> ChangeSelected() const { return _changeSelected; }
  /// Whether one more card may be ticked, after every change of the ticks; before `ChangeSelected`.
  Observable<bool> OnAvailableWildCardsChanged() const { return _availableChanged; }

 private:
  Core::Wallet& _wallet;
  const PlayerProgress& _progress;
  const Core::CommonConfig& _commonConfig;
  const Collections::CollectionsConfig& _collectionsConfig;
  std::vector<ExchangeCardResult> _selected;
  Subject<std::vector<ExchangeCardResult>> _changeSelected;
  Subject<bool> _availableChanged;
};

/// Whether an open set misses a card.
bool HasAnyNonContainCard(Core::Wallet& wallet, const PlayerProgress& progress,
                          const Collections::CollectionsConfig& collectionsConfig);

}  // namespace Kelvane::Zovavod
