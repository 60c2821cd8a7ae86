#include "game/meta/popups/exchange/exchange_list_views.hpp"

#include <algorithm>

#include "core/localization/localizer.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/data/collections/collection_types.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/meta/common/ui_progress_bar.hpp"

namespace Kelvane::Zovavod {

std::vector<Core::CollectionItemSettings> ShownMissingCards(const std::vector<Core::CollectionItemSettings>& missing,
                                                            int slots) {
  const int commons =
      int(std::ranges::count_if(missing, [](const auto& card) { return CardQualityTypeExt::IsCommon(card); }));
  const int legendaryLimit = std::clamp(slots - commons, 1, std::max(slots, 1));
  std::vector<Core::CollectionItemSettings> shown;
  int legendaries = 0;
  for (const Core::CollectionItemSettings& card : missing) {
    if (int(shown.size()) >= slots) break;
    const bool legendary = CardQualityTypeExt::IsLegendary(card);
    if (legendary && legendaries >= legendaryLimit) continue;
    shown.push_back(card);
    legendaries += legendary;
  }
  return shown;
}

namespace {

void ShowSprite(const Ref<Image>& image, const Utilities::AssetReference& reference) {
  if (!image) return;
  image->SetSprite(reference.Address);
  image->GetNode().SetActive(!reference.IsEmpty());
}

}  // namespace

void ExchangeCardItem::Describe(Type<ExchangeCardItem>& type) {
  type.Bases<Component>();
  type.Field("_icon", &ExchangeCardItem::_icon);
  type.Field("_frame", &ExchangeCardItem::_frame);
  type.Field("_background", &ExchangeCardItem::_background);
  type.Field("_pattern", &ExchangeCardItem::_pattern);
  type.Field("_description", &ExchangeCardItem::_description);
  type.Field("_checkmark", &ExchangeCardItem::_checkmark);
  type.Field("_button", &ExchangeCardItem::_button);
}

void ExchangeCardItem::Setup(const std::string& collection, const Core::CollectionItemSettings& card, bool isSelected,
                             const CollectionsContentProvider& contentProvider, const Core::ILocalizer& localizer) {
  _collection = collection;
  _card = card.Name;
  SetSelected(isSelected);
  GetNode().SetActive(true);
  CollectionCardSourceData art;
  if (!contentProvider.TryGetCardData(collection, card.Name, art)) return;
  if (_description) _description->SetText(localizer.Translate(art.DescriptionKey));
  ShowSprite(_pattern, art.BackgroundPattern);
  ShowSprite(_background, art.Background);
  ShowSprite(_icon, art.Icon);
  if (const FrameData* frame = contentProvider.GetCardFrame(CardQualityTypeExt::GetQuality(card)))
    ShowSprite(_frame, frame->Frame);
}

void ExchangeCardItem::SetSelected(bool isSelected) {
  _selected = isSelected;
  if (_checkmark) _checkmark->SetActive(isSelected);
}

void ExchangeCardItem::Clear() {
  _collection.clear();
  _card.clear();
  SetSelected(false);
  GetNode().SetActive(false);
}

Observable<> ExchangeCardItem::Clicked() const { return _button->OnClick(); }

void ExchangeCollectionItem::Describe(Type<ExchangeCollectionItem>& type) {
  type.Bases<Component>();
  type.Field("_cards", &ExchangeCollectionItem::_cards);
  type.Field("_collectionNameText", &ExchangeCollectionItem::_collectionNameText);
  type.Field("_progressBar", &ExchangeCollectionItem::_progressBar);
  type.Field("_bubble", &ExchangeCollectionItem::_bubble);
  type.Field("_bubbleText", &ExchangeCollectionItem::_bubbleText);
}

void ExchangeCollectionItem::Setup(const ExchangeCollectionItemData& itemData, Services services) {
  const bool first = !_services;
  _itemData = itemData;
  _services.emplace(std::move(services));
  if (first) {
    for (const Ref<ExchangeCardItem>& cell : _cards) {
      _disposables += cell->Clicked().Subscribe([this, cell = cell.Get()] {
        if (_onSelected) _onSelected(*cell);
      });
    }
  }
  CollectionSourceData art;
  const int total = 9;
  const int owned = total - int(itemData.Cards.size());
  if (_services->ContentProvider.TryGetCollectionData(itemData.Id(), art) && _collectionNameText)
    _collectionNameText->SetText(_services->Localizer.Translate(art.DescriptionKey));
  if (_progressBar) {
    _progressBar->SetText(FormatText("{0}/{1}", owned, total));
    _progressBar->SetProgress(float(owned) / float(total), /*isAnimation=*/false);
  }
  Refresh();
}

void ExchangeCollectionItem::Refresh() {
  const std::vector<Core::CollectionItemSettings> shown = ShownMissingCards(_itemData.Cards, int(_cards.size()));
  for (size_t cell = 0; cell < _cards.size(); ++cell) {
    if (cell < shown.size())
      _cards[cell]->Setup(_itemData.Id(), shown[cell], _services->IsSelected(_itemData.Id(), shown[cell].Name),
                          _services->ContentProvider, _services->Localizer);
    else
      _cards[cell]->Clear();
  }
  // One card would finish the set: the row asks for it while a wild card is free for it.
  const bool last = shown.size() == 1 && !_cards.front()->Selected() && _services->IsWildCardsAvailable();
  const int ticked = int(std::ranges::count_if(_cards, [](const auto& cell) { return cell->Selected(); }));
  const bool oneLeft =
      _itemData.Cards.size() > 1 && int(_itemData.Cards.size()) == ticked + 1 && _services->IsWildCardsAvailable();
  if (last || oneLeft)
    ShowBubble(_completeTheSetKey);
  else if (_bubble)
    _bubble->Alpha = 0;
}

void ExchangeCollectionItem::ShowSelectionError(const ExchangeCardItem& cell) {
  if (std::ranges::none_of(_cards, [&](const auto& shown) { return shown.Get() == &cell; })) return;
  ShowBubble(_dontHaveWildCardKey);
}

void ExchangeCollectionItem::ShowBubble(const std::string& key) {
  if (!_bubble) return;
  _bubbleText->SetText(_services->Localizer.Translate(key));
  _bubble->Alpha = 1;
}

}  // namespace Kelvane::Zovavod
