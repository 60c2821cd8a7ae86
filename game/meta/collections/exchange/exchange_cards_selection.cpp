/*
 * Builds the list of missing cards that wild cards can be exchanged for, and keeps the player's
 * ticks among them. Rows come from the open sets in the configuration, with ownership read from
 * the wallet and card settings from the common configuration. Ticks are limited by the wallet's
 * wild cards, and a change of them is announced to the subscribers. Nothing is spent here.
 */
#include "game/meta/collections/exchange/exchange_cards_selection.hpp"

#include <algorithm>

#include "core/collections/collections_view.hpp"
#include "core/config/common_config.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/log.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/rewards/currency_type.hpp"

namespace Kelvane::Zovavod {

ExchangeCardsSelection::ExchangeCardsSelection(Core::Wallet& wallet, const PlayerProgress& progress,
                                               const Core::CommonConfig& commonConfig,
                                               const Collections::CollectionsConfig& collectionsConfig)
    : _wallet(wallet), _progress(progress), _commonConfig(commonConfig), _collectionsConfig(collectionsConfig) {}

// Keyed by the number of missing cards, and a map runs upwards, so the sets nearest to completion
// come first. If A lacks 3 cards, B 1 and C 3, the result is 1: B, then 3: A, C, equal ones in
// configuration order.
std::map<int, std::vector<ExchangeCollectionItemData>> ExchangeCardsSelection::GetSortedCollections() const {
  std::map<int, std::vector<ExchangeCollectionItemData>> sorted;
  for (const Collections::CollectionConfigData& collection : _collectionsConfig.Collections) {
    if (_progress.CurrentLevel() < collection.LevelAvailable) continue;
    ExchangeCollectionItemData row;
    row.CollectionData = collection;
    for (const Collections::CardOwnership& card : Collections::CardsOf(_wallet, collection.Id)) {
      if (card.Owned) continue;
      if (const Core::CollectionItemSettings* settings =
              _commonConfig.GetCollectionItemSettings(collection.Id, card.Name))
        row.Cards.push_back(*settings);
      else
        Log::Error(fmt::format("[Collections] the set {} has no settings for its card {}", collection.Id, card.Name));
    }
    if (row.Cards.empty()) continue;
    // Counts the cards in the row, so one skipped for want of settings does not count: three
    // missing cards, one of them without settings, put the set under 2.
    const int missing = int(row.Cards.size());
    sorted[missing].push_back(std::move(row));
  }
  return sorted;
}

ExchangeCardsSelection::Rows ExchangeCardsSelection::CreateData(int itemsMax) const {
  Rows rows;
  for (auto& [missing, collections] : GetSortedCollections()) {
    // Tested between groups, so a group is taken whole. With a limit of 3 and groups of 2 and 4
    // rows, all 6 are returned.
    if (int(rows.size()) >= itemsMax) break;
    for (ExchangeCollectionItemData& row : collections)
      rows.push_back(std::make_shared<ExchangeCollectionItemData>(std::move(row)));
  }
  return rows;
}

int ExchangeCardsSelection::WildCards() const {
  const std::string wildCards = WireNameOf(CurrencyType::WildCard);
  // A wallet that does not know the currency counts as holding none.
  return _wallet.Currencies.IsCurrency(wildCards) ? _wallet.Currencies.Get(wildCards).Value() : 0;
}

// Whether one more card can be ticked: with 2 wild cards, yes at one tick and no at two.
bool ExchangeCardsSelection::IsWildCardsAvailable() const { return int(_selected.size()) < WildCards(); }

bool ExchangeCardsSelection::IsCardSelected(const std::string& collection, const std::string& card) const {
  return ExchangeCardResultExt::TryGetItem(_selected, collection, card) != nullptr;
}

bool ExchangeCardsSelection::Toggle(const std::string& collection, const std::string& card) {
  if (const ExchangeCardResult* ticked = ExchangeCardResultExt::TryGetItem(_selected, collection, card)) {
    // `ticked` points into `_selected`, so its distance from the start is the index to erase.
    // Unticking does not depend on the wild cards left.
    _selected.erase(_selected.begin() + (ticked - _selected.data()));
  } else {
    // Refused before anything changes, so subscribers hear nothing.
    if (!IsWildCardsAvailable()) return false;
    _selected.push_back({collection, card});
  }
  // Sent after the change, so both subscribers' values reflect the new ticks. Ticking with the
  // last free wild card sends false here.
  _availableChanged.OnNext(IsWildCardsAvailable());
  _changeSelected.OnNext(_selected);
  return true;
}

// Looks through the open sets and stops at the first card not owned; cards of sets above the
// player's level do not count.
bool HasAnyNonContainCard(Core::Wallet& wallet, const PlayerProgress& progress,
                          const Collections::CollectionsConfig& collectionsConfig) {
  return std::ranges::any_of(collectionsConfig.Collections, [&](const Collections::CollectionConfigData& collection) {
    if (progress.CurrentLevel() < collection.LevelAvailable) return false;
    return std::ranges::any_of(Collections::CardsOf(wallet, collection.Id),
                               [](const Collections::CardOwnership& card) { return !card.Owned; });
  });
}

}  // namespace Kelvane::Zovavod
