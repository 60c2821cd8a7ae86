#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/config/wallet_settings.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/component.hpp"
#include "game/data/collections/collection_item_data.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CollectionsContentProvider;
class UIProgressBar;

/// Which of a set's missing cards a row shows in `slots` cells: the commons in order, and no more legendary ones than
/// the cells the commons leave, one at the least.
std::vector<Core::CollectionItemSettings> ShownMissingCards(const std::vector<Core::CollectionItemSettings>& missing,
                                                            int slots);

/// One missing card of the exchange list, ticked or not.
class ExchangeCardItem final : public Component {
 public:
  static void Describe(Type<ExchangeCardItem>& type);

  void Setup(const std::string& collection, const Core::CollectionItemSettings& card, bool isSelected,
             const CollectionsContentProvider& contentProvider, const Core::ILocalizer& localizer);
  void SetSelected(bool isSelected);
  void Clear();
  Observable<> Clicked() const;

  const std::string& Collection() const { return _collection; }
  const std::string& CardName() const { return _card; }
  bool Selected() const { return _selected; }

 private:
  Ref<Image> _icon;
  Ref<Image> _frame;
  Ref<Image> _background;
  Ref<Image> _pattern;
  Ref<Text> _description;
  Ref<Node> _checkmark;
  Ref<Button> _button;
  std::string _collection;
  std::string _card;
  bool _selected = false;
};

/// One set of the exchange list: its name, its progress and up to three of its missing cards. Its bubble asks for
/// the last card of a set, and says when no wild card is left for a tap.
class ExchangeCollectionItem final : public Component {
 public:
  struct Services {
    const CollectionsContentProvider& ContentProvider;
    const Core::ILocalizer& Localizer;
    std::function<bool(const std::string& collection, const std::string& card)> IsSelected;
    std::function<bool()> IsWildCardsAvailable;
  };

  static void Describe(Type<ExchangeCollectionItem>& type);

  void Setup(const ExchangeCollectionItemData& itemData, Services services);
  /// Each tapped cell, by the set and the card it shows.
  void OnSelected(std::function<void(ExchangeCardItem&)> handler) { _onSelected = std::move(handler); }
  /// The ticks changed somewhere: the cells and the bubble follow.
  void Refresh();
  /// A tap on this card of the row was refused.
  void ShowSelectionError(const ExchangeCardItem& cell);

 private:
  void ShowBubble(const std::string& key);

  std::vector<Ref<ExchangeCardItem>> _cards;
  Ref<Text> _collectionNameText;
  Ref<UIProgressBar> _progressBar;
  Ref<CanvasGroup> _bubble;
  Ref<Text> _bubbleText;
  std::string _completeTheSetKey = "zovavod.collection.ui.complete.set";
  std::string _dontHaveWildCardKey = "zovavod.collection.ui.dont.have.wild.card";
  ExchangeCollectionItemData _itemData;
  std::optional<Services> _services;
  std::function<void(ExchangeCardItem&)> _onSelected;
  DisposableSet _disposables;
};

}  // namespace Kelvane::Zovavod
