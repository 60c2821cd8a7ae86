/*
 * Shows the rows of the card exchange list, each a card set with up to three of its missing cards.
 * ExchangeCollectionItem::Setup creates the cells once, then refills them through
 * ShownMissingCards on every later call. A click goes to the row's handler and may bring up a hint
 * at a cell. The hint uses a tooltip supplied with the services, so the row numbers its own
 * showings and hides only what it put up itself. The row's bubble is separate and follows the
 * ticks on each Refresh.
 */
#include "game/meta/popups/exchange/exchange_list_views.hpp"

#include <algorithm>
#include <utility>

#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/collections/collection_types.hpp"
#include "game/meta/album/collection_popup.hpp"
#include "game/meta/album/text_tooltip.hpp"
#include "game/meta/collections/collections_manager.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"

namespace Kelvane::Zovavod {

// Picks the cards for the cells in their given order, holding back legendary ones so that common
// ones get a place. With 3 slots and missing cards legendary, legendary, common, common, the limit
// is 3 - 2 = 1: the second legendary is skipped and the other three are shown.
std::vector<Core::CollectionItemSettings> ShownMissingCards(const std::vector<Core::CollectionItemSettings>& missing,
                                                            int slots) {
  const int commons =
      int(std::ranges::count_if(missing, [](const auto& card) { return CardQualityTypeExt::IsCommon(card); }));
  // At least one legendary card is allowed even when commons could fill every slot: 3 slots and 5
  // commons give -2, raised to 1. The inner max keeps the upper bound from falling below the lower
  // one when slots is 0, which std::clamp does not permit.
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
  // An image without a sprite reference is switched off, and comes back when a later card has one.
  image->GetNode().SetActive(!reference.IsEmpty());
}

}  // namespace

void ExchangeCardItem::Describe(Type<ExchangeCardItem>& type) {
  type.Bases<Component>();
  type.Field("_root", &ExchangeCardItem::_root);
  type.Field("_fadeTime", &ExchangeCardItem::_fadeTime).Range(0, 1);
  type.Field("_icon", &ExchangeCardItem::_icon);
  type.Field("_frame", &ExchangeCardItem::_frame);
  type.Field("_background", &ExchangeCardItem::_background);
  type.Field("_pattern", &ExchangeCardItem::_pattern);
  type.Field("_description", &ExchangeCardItem::_description);
  type.Field("_checkmark", &ExchangeCardItem::_checkmark);
  type.Field("_button", &ExchangeCardItem::_button);
  type.Field("_errorInfoButton", &ExchangeCardItem::_errorInfoButton);
}

void ExchangeCardItem::Setup(const std::string& collection, const Core::CollectionItemSettings& card, bool isSelected,
                             const CollectionsContentProvider& contentProvider, const Core::ILocalizer& localizer) {
  // Compared before the two fields are overwritten; afterwards the answer would depend on nothing
  // but the new card.
  const bool sameCard = _collection == collection && _card == card.Name;
  _collection = collection;
  _card = card.Name;
  SetSelected(isSelected);
  GetNode().SetActive(true);
  // A cell that keeps its card only follows its tick; a new card fades in.
  if (sameCard) return;
  CollectionCardSourceData art;
  if (!contentProvider.TryGetCardData(collection, card.Name, art)) return;
  if (_root) _root->Alpha = 0;
  if (_description) _description->SetText(localizer.Translate(art.DescriptionKey));
  ShowSprite(_pattern, art.BackgroundPattern);
  ShowSprite(_background, art.Background);
  ShowSprite(_icon, art.Icon);
  // The frame depends on the card's quality, not on the card; a quality without a frame leaves the
  // image as it is.
  if (const FrameData* frame = contentProvider.GetCardFrame(CardQualityTypeExt::GetQuality(card)))
    ShowSprite(_frame, frame->Frame);
  if (!_root) return;
  // An earlier fade is stopped first, or two tweens would write the same Alpha.
  _fade.Kill();
  _fade = Tweens::Field(GetNode(), _root->Alpha, 1.f, std::clamp(_fadeTime, 0.f, 1.f));
}

void ExchangeCardItem::SetSelected(bool isSelected) {
  _selected = isSelected;
  if (_checkmark) _checkmark->SetActive(isSelected);
}

void ExchangeCardItem::Clear() {
  // The empty name marks the cell as unused for the row's counts and searches. It also makes the
  // next Setup treat even the same card as new, so that it fades in again.
  _collection.clear();
  _card.clear();
  SetSelected(false);
  GetNode().SetActive(false);
}

Observable<> ExchangeCardItem::Clicked() const { return _button->OnClick(); }

void ExchangeHorizontalTooltip::Describe(Type<ExchangeHorizontalTooltip>& type) {
  type.Bases<Component>();
  type.Field("_showDuration", &ExchangeHorizontalTooltip::_showDuration);
  type.Field("_root", &ExchangeHorizontalTooltip::_root);
  type.Field("_text", &ExchangeHorizontalTooltip::_text);
  type.Field("_canvasGroup", &ExchangeHorizontalTooltip::_canvasGroup);
}

void ExchangeHorizontalTooltip::Initialize() {
  if (_canvasGroup) _canvasGroup->Alpha = 0;
}

void ExchangeHorizontalTooltip::Show(std::string text) {
  // A live token source means that the bubble is up or on its way, so a repeated Show changes
  // nothing, not even the text. Hide cancels the source, which lets the next Show through.
  if (_tokenSource && !_tokenSource->IsCancellationRequested()) return;
  _tokenSource.emplace();
  _shown = true;
  ShowAsync(std::move(text), _tokenSource->Token()).Forget();
}

Task<> ExchangeHorizontalTooltip::ShowAsync(std::string text, CancellationToken token) {
  // Full scale lets the layout settle at its real size while the group's zero Alpha keeps the
  // bubble out of sight.
  if (_root) _root->GetNode().SetLocalScale(Vec3(1));
  if (_text) _text->SetText(std::move(text));
  // The bubble follows its text's size by the end of the frame.
  co_await Yield(FramePhase::EndOfFrame, token).UnlessCanceled();
  // A canceled wait resumes here normally instead of throwing, so the token has to be checked. It
  // is tested before the member because it belongs to the coroutine itself.
  if (token.IsCancellationRequested() || !_root) co_return;
  // The scale drops to 0 before Alpha rises, otherwise the bubble would flash at full size before
  // growing. The OutBack ease overshoots 1 slightly and settles back.
  _root->GetNode().SetLocalScale(Vec3(0));
  if (_canvasGroup) _canvasGroup->Alpha = 1;
  _showTween = Tweens::Scale(_root->GetNode(), 1, _showDuration).SetEase(Ease::OutBack);
}

void ExchangeHorizontalTooltip::Hide() {
  _showTween.Kill();
  // Cancelling also stops a ShowAsync still waiting for the end of the frame, which would
  // otherwise make the bubble visible after this.
  if (_tokenSource) _tokenSource->Cancel();
  _shown = false;
  if (_canvasGroup) _canvasGroup->Alpha = 0;
}

void ExchangeHorizontalTooltip::OnDestroy() {
  if (_tokenSource) _tokenSource->Cancel();
  Component::OnDestroy();
}

void ExchangeCollectionItem::Describe(Type<ExchangeCollectionItem>& type) {
  type.Bases<Component>();
  type.Field("_cardItemTemplate", &ExchangeCollectionItem::_cardItemTemplate);
  type.Field("_cardsRoot", &ExchangeCollectionItem::_cardsRoot);
  type.Field("_progressBar", &ExchangeCollectionItem::_progressBar);
  type.Field("_content", &ExchangeCollectionItem::_content);
  type.Field("_background", &ExchangeCollectionItem::_background);
  type.Field("_collectionNameText", &ExchangeCollectionItem::_collectionNameText);
  type.Field("_horizontalBubble", &ExchangeCollectionItem::_horizontalBubble);
  type.Field("_completeTheSetKey", &ExchangeCollectionItem::_completeTheSetKey);
  type.Field("_dontHaveWildCardKey", &ExchangeCollectionItem::_dontHaveWildCardKey);
  type.Field("_selectionErrorTime", &ExchangeCollectionItem::_selectionErrorTime).Range(0, 60);
}

void ExchangeCollectionItem::Setup(const ExchangeCollectionItemData& itemData, Services services) {
  // Empty services mark the first Setup; this must be read before emplace fills them. Later calls
  // reuse the cells, the click subscriptions and the progress bar's setup.
  const bool first = !_services;
  _itemData = itemData;
  _services.emplace(std::move(services));
  if (first) {
    if (_horizontalBubble) _horizontalBubble->Initialize();
    if (_progressBar) {
      _progressBar->Initialize(_services->Localizer, _services->Audio);
      if (_services->ChestTooltipsRoot) _progressBar->SetChestInfoRoot(_services->ChestTooltipsRoot);
    }
    for (int index = 1; index <= 3 && _cardItemTemplate && _cardsRoot; ++index) {
      Node& node = Instantiate(*_cardItemTemplate, *_cardsRoot);
      node.SetName(FormatText("Card{0}", index));
      auto& cell = node.RequireComponent<ExchangeCardItem>();
      _cards.emplace_back(&cell);
      // The handler captures this, so the subscription is kept in _disposables and ended in
      // OnDestroy.
      _disposables += cell.Clicked().Subscribe([this, ref = Ref<ExchangeCardItem>(&cell)] {
        if (ref) CardClicked(*ref);
      });
    }
  }
  if (_progressBar) _progressBar->SetVisible(true);
  if (_content) _content->SetActive(false);
  CollectionItemUIData data;
  if (_progressBar && _services->Manager.TryGetCollectionUIData(itemData.Id(), data))
    _progressBar->SetupReward(data.Info.Rewards);
  // Runs before the content lookup, so the cells and the bubble match the new data even when the
  // set has no content and Setup returns early.
  Refresh();
  CollectionSourceData art;
  // A set without content shows no body.
  if (!_services->ContentProvider.TryGetCollectionData(itemData.Id(), art)) return;
  if (_collectionNameText) {
    _collectionNameText->SetText(_services->Localizer.Translate(art.DescriptionKey));
    if (!art.DescriptionMaterial.IsEmpty()) _collectionNameText->SetStyle(art.DescriptionMaterial.Address);
  }
  if (_background && !art.RewardBackground.IsEmpty()) _background->SetSprite(art.RewardBackground.Address);
  const int total = 9;
  // The row receives only the missing cards and takes every set to have nine: with 2 missing, the
  // bar shows 7 of 9.
  const int owned = total - int(itemData.Cards.size());
  if (_progressBar) _progressBar->SetProgress({owned, total}, /*instantly=*/true).Forget();
  if (_content) _content->SetActive(true);
}

void ExchangeCollectionItem::Refresh() {
  // The number of cells limits the choice; cells beyond the chosen cards are cleared, since they
  // may still hold cards from an earlier set.
  const std::vector<Core::CollectionItemSettings> shown = ShownMissingCards(_itemData.Cards, int(_cards.size()));
  for (size_t cell = 0; cell < _cards.size(); ++cell) {
    if (cell < shown.size())
      _cards[cell]->Setup(_itemData.Id(), shown[cell], _services->IsSelected(_itemData.Id(), shown[cell].Name),
                          _services->ContentProvider, _services->Localizer);
    else
      _cards[cell]->Clear();
  }
  UpdateBubble();
}

void ExchangeCollectionItem::UpdateBubble() {
  if (!_horizontalBubble) return;
  const auto shows = [](const Ref<ExchangeCardItem>& cell) { return !cell->CardName().empty(); };
  const bool one = std::ranges::count_if(_cards, shows) == 1;
  const bool ticked = std::ranges::any_of(_cards, [&](const auto& cell) { return shows(cell) && cell->Selected(); });
  // One card would finish the set: the row asks for it while a wild card is free for it.
  if (one && !ticked && _services->IsWildCardsAvailable())
    _horizontalBubble->Show(Translated(_completeTheSetKey, _completeTheSetText));
  else
    _horizontalBubble->Hide();
}

void ExchangeCollectionItem::CardClicked(ExchangeCardItem& cell) {
  _services->Audio.PlaySound(UiSounds::Click).Forget();
  // The handler runs before the ticks are counted, so a selection that it changes at once is
  // included below.
  if (_onSelected) _onSelected(cell);
  if (!_services->IsWildCardsAvailable()) return;
  const int missing = int(_itemData.Cards.size());
  const int ticked = int(std::ranges::count_if(_cards, [](const auto& shown) { return shown->Selected(); }));
  // The hint appears when exactly one missing card is left unticked: 3 missing with 2 ticked
  // qualifies, 5 with 3 does not. A set missing a single card is left to the bubble.
  if (missing > 1 && missing == ticked + 1) {
    const auto unticked = std::ranges::find_if(
        _cards, [](const auto& shown) { return !shown->CardName().empty() && !shown->Selected(); });
    // The last unticked card may have no cell: with 4 missing and all 3 cells ticked the count
    // fits, but nothing is found and no hint is shown.
    if (unticked != _cards.end()) {
      ShowVerticalTooltip(Translated(_completeTheSetKey, _completeTheSetText), **unticked);
      return;
    }
  }
  if (HasTooltipTimer()) {
    ForgetTooltip();
    if (_services->Tooltip) _services->Tooltip->Hide();
  }
}

void ExchangeCollectionItem::ShowSelectionError(const ExchangeCardItem& cell) {
  // The match is by set and card name, not by address, so the cell passed in need not be one of
  // this row's. If the row does not show that card, nothing happens.
  const auto shown = std::ranges::find_if(_cards, [&](const auto& item) {
    return !item->CardName().empty() && item->Collection() == cell.Collection() && item->CardName() == cell.CardName();
  });
  if (shown == _cards.end()) return;
  ShowVerticalTooltip(Translated(_dontHaveWildCardKey, _dontHaveWildCardText), **shown);
}

void ExchangeCollectionItem::ShowVerticalTooltip(const std::string& text, ExchangeCardItem& cell) {
  TextTooltip* tooltip = _services->Tooltip;
  ExtendedCollectionInfoButton* anchor = cell.InfoButton();
  if (!tooltip || !anchor) return;
  // A timer of this row's earlier tooltip no longer hides anything.
  ForgetTooltip();
  tooltip->Show(text, _services->TooltipArea, *anchor, 0);
  // The same anchor again closes the tooltip instead.
  if (!tooltip->IsShown()) return;
  // Each showing gets its own number, which its timer carries along. A timer started for showing 4
  // finds 5 in _tooltipRun after a newer one and leaves it alone.
  const int run = _tooltipRun = ++_tooltipRuns;
  const CancellationToken token = _tooltipTokenSource.Renew();
  // If the tooltip is hidden by other means, the row gives up its claim, so its timer cannot close
  // a tooltip shown later for something else.
  _tooltipHidden = tooltip->Hidden().Subscribe([this] { ForgetTooltip(); });
  HideTooltipAfter(run, token).Forget();
}

void ExchangeCollectionItem::ForgetTooltip() {
  // Reset before the cancel: should cancelling resume the timer at once, its number no longer
  // matches and it returns without hiding anything.
  _tooltipRun = 0;
  _tooltipHidden.Dispose();
  _tooltipTokenSource.Cancel();
}

Task<> ExchangeCollectionItem::HideTooltipAfter(int run, CancellationToken token) {
  co_await Delay(_selectionErrorTime, token).UnlessCanceled();
  // A canceled delay also arrives here, so the number decides whether this timer still owns the
  // tooltip.
  if (run != _tooltipRun) co_return;
  // The claim is dropped before Hide, so the Hidden subscription is already gone when the tooltip
  // closes.
  ForgetTooltip();
  if (_services && _services->Tooltip) _services->Tooltip->Hide();
}

void ExchangeCollectionItem::Update() {
  // Any tap takes down the tooltip that this row showed.
  if (!HasTooltipTimer() || !Input::WasPointerPressed()) return;
  ForgetTooltip();
  if (_services->Tooltip) _services->Tooltip->Hide();
}

void ExchangeCollectionItem::OnDestroy() {
  ForgetTooltip();
  _disposables.Clear();
  Component::OnDestroy();
}

const std::string& ExchangeCollectionItem::Translated(const std::string& key, std::string& cache) {
  // The first non-empty translation is kept in the caller's cache string, and the returned
  // reference points into it. An empty translation is looked up again on the next call.
  if (cache.empty()) cache = _services->Localizer.Translate(key);
  return cache;
}

}  // namespace Kelvane::Zovavod
