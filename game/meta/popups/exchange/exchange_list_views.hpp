#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/config/wallet_settings.hpp"
#include "engine/animation/tween.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "game/data/collections/collection_item_data.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CollectionProgressBar;
class CollectionsContentProvider;
class CollectionsManager;
class ExtendedCollectionInfoButton;
class TextTooltip;

/// Which of a set's missing cards a row shows in `slots` cells: the commons in order, and no more legendary ones than
/// the cells the commons leave, one at the least.
std::vector<Core::CollectionItemSettings> ShownMissingCards(const std::vector<Core::CollectionItemSettings>& missing,
                                                            int slots);

/// One missing card of the exchange list, ticked or not. It fades in once its face is set.
class ExchangeCardItem final : public Component {
 public:
  static void Describe(Type<ExchangeCardItem>& type);

  void Setup(const std::string& collection, const Core::CollectionItemSettings& card, bool isSelected,
             const CollectionsContentProvider& contentProvider, const Core::ILocalizer& localizer);
  void SetSelected(bool isSelected);
  void Clear();
  Observable<> Clicked() const;
  /// What the tooltips about this card point at.
  ExtendedCollectionInfoButton* InfoButton() const { return _errorInfoButton.Get(); }

  const std::string& Collection() const { return _collection; }
  const std::string& CardName() const { return _card; }
  bool Selected() const { return _selected; }

 private:
  Ref<CanvasGroup> _root;
  float _fadeTime = 0.15f;
  Ref<Image> _icon;
  Ref<Image> _frame;
  Ref<Image> _background;
  Ref<Image> _pattern;
  Ref<Text> _description;
  Ref<Node> _checkmark;
  Ref<Button> _button;
  Ref<ExtendedCollectionInfoButton> _errorInfoButton;
  std::string _collection;
  std::string _card;
  bool _selected = false;
  Tween _fade;
};

/// The small bubble of a row that asks for the last card of its set.
class ExchangeHorizontalTooltip final : public Component {
 public:
  static void Describe(Type<ExchangeHorizontalTooltip>& type);

  void Initialize();
  /// Nothing while it is up or on its way.
  void Show(std::string text);
  void Hide();
  bool IsShown() const { return _shown; }

 protected:
  void OnDestroy() override;

 private:
  Task<> ShowAsync(std::string text, CancellationToken token);

  float _showDuration = 0.2f;
  Ref<RectTransform> _root;
  Ref<Text> _text;
  Ref<CanvasGroup> _canvasGroup;
  std::optional<CancellationSource> _tokenSource;
  Tween _showTween;
  bool _shown = false;
};

/// One set of the exchange list: its name, its bar with its reward and up to three of its missing cards. Its bubble
/// asks for the last card of a set; the list's shared tooltip asks for the last unticked card, and says when no wild
/// card is left for a tap, for a few seconds or until the next tap.
class ExchangeCollectionItem final : public Component {
 public:
  struct Services {
    const CollectionsContentProvider& ContentProvider;
    const CollectionsManager& Manager;
    const Core::ILocalizer& Localizer;
    Core::AudioService& Audio;
    TextTooltip* Tooltip;
    RectTransform* TooltipArea;
    /// Where the chests' tooltips open, above the list.
    Ref<Node> ChestTooltipsRoot;
    std::function<bool(const std::string& collection, const std::string& card)> IsSelected;
    std::function<bool()> IsWildCardsAvailable;
  };

  static void Describe(Type<ExchangeCollectionItem>& type);

  void Setup(const ExchangeCollectionItemData& itemData, Services services);
  /// Each tapped cell: the list ticks or unticks its card at once, or refuses and says so through
  /// `ShowSelectionError`.
  void OnSelected(std::function<void(ExchangeCardItem&)> handler) { _onSelected = std::move(handler); }
  /// The ticks changed somewhere: the cells and the bubble follow.
  void Refresh();
  /// A tap on this card was refused; a row that does not show the card ignores it.
  void ShowSelectionError(const ExchangeCardItem& cell);
  bool IsInitialized() const { return _services.has_value(); }
  /// This row's tooltip is up, with its timer running.
  bool HasTooltipTimer() const { return _tooltipRun != 0; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void CardClicked(ExchangeCardItem& cell);
  void UpdateBubble();
  void ShowVerticalTooltip(const std::string& text, ExchangeCardItem& cell);
  void ForgetTooltip();
  Task<> HideTooltipAfter(int run, CancellationToken token);
  const std::string& Translated(const std::string& key, std::string& cache);

  Asset<Template> _cardItemTemplate;
  Ref<Node> _cardsRoot;
  Ref<CollectionProgressBar> _progressBar;
  Ref<Node> _content;
  Ref<Image> _background;
  Ref<Text> _collectionNameText;
  Ref<ExchangeHorizontalTooltip> _horizontalBubble;
  std::string _completeTheSetKey = "zovavod.collection.ui.complete.set";
  std::string _dontHaveWildCardKey = "zovavod.collection.ui.dont.have.wild.card";
  float _selectionErrorTime = 5;

  std::vector<Ref<ExchangeCardItem>> _cards;
  ExchangeCollectionItemData _itemData;
  std::optional<Services> _services;
  std::function<void(ExchangeCardItem&)> _onSelected;
  DisposableSet _disposables;
  std::string _dontHaveWildCardText;
  std::string _completeTheSetText;
  /// The timer of the tooltip this row showed last: its source, its number (0 for none) and its hide's subscription.
  CancellationSource _tooltipTokenSource;
  int _tooltipRun = 0;
  int _tooltipRuns = 0;
  Disposable _tooltipHidden;
};

}  // namespace Kelvane::Zovavod
