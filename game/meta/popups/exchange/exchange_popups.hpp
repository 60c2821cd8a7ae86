#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "game/data/collections/exchange_card_result.hpp"
#include "game/meta/collections/exchange/exchange_cards_selection.hpp"
#include "game/popups/base_generic_popup.hpp"

namespace Kelvane {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Collections {
class CollectionsConfig;
}  // namespace Kelvane::Collections

namespace Kelvane::Core {
class AudioService;
class CommonConfig;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class BalanceConfig;
class CollectionsContentProvider;
class CollectionsManager;
class ExchangeCollectionItem;
class TextTooltip;
class IMainScreen;
class CollectionsProgress;
class MetaConfig;
class PlayerProgress;
class PopupsController;
class UIProgressBar;

/// Lends the album's wild-card badge to a popup while the album is the current page: it stands on the popup's `place`,
/// at its size on screen, glowing, not tappable and with its count shown however low, and what the place showed in its
/// stead is hidden. Letting go of the result puts it home with its flags, counting the wallet's wild cards. Nothing
/// when the album is not current.
Disposable BorrowWildCardBadge(IMainScreen& mainScreen, Node& place, Core::Wallet& wallet,
                               std::function<void(int)>* setCount);

/// A bubble that shows for the configured longest time, and that a tap hides once it has been up for the shortest; or
/// also, where it is bound so, a pointer moving.
class ExchangeMessageBubble {
 public:
  void Bind(Ref<CanvasGroup> bubble, Ref<Node> activated, const BalanceConfig& balance, bool hidesOnMove = false);
  /// A second show while it is up gives it a fresh time.
  void Show();
  void Hide();
  void OnTap();
  bool IsShown() const { return _shown; }

 private:
  Task<> Run();

  Ref<CanvasGroup> _bubble;
  Ref<Node> _activated;
  const BalanceConfig* _balance = nullptr;
  bool _hidesOnMove = false;
  bool _shown = false;
  float _time = 0;
  Vec2 _pointer{0};
  CancellationSource _run;
};

/// Tells how to get wild cards. Its exchange button, Ok, shows only while a wild card can buy a missing card; the
/// disabled one says why not.
class PrepareToExchangeCardsPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<PrepareToExchangeCardsPopup>& type);
  void Construct(Collections::CollectionsConfig& collectionsConfig, PlayerProgress& playerProgress,
                 BalanceConfig& balanceConfig, Core::Wallet& wallet, IMainScreen& mainScreen);
  int WildcardsCount() const;
  PopupResult<Core::Popup::Result> GetDefaultResult() const override { return {Core::Popup::Result::Close}; }
  /// The disabled button was tapped.
  void ShowMessage();

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  Ref<Node> _disabledExchangeButton;
  Ref<Node> _enabledExchangeButton;
  Ref<CanvasGroup> _lockedBubble;
  Ref<Text> _lockedMessage;
  Ref<Node> _wildCardBadgePlace;
  std::string _noWildCardsMessageKey = "collection.exchange.no.wild.cards.zovavod";
  std::string _noCardsMessageKey = "collection.exchange.no.cards.zovavod";
  Collections::CollectionsConfig* _collectionsConfig = nullptr;
  PlayerProgress* _playerProgress = nullptr;
  BalanceConfig* _balanceConfig = nullptr;
  Core::Wallet* _wallet = nullptr;
  IMainScreen* _mainScreen = nullptr;
  ExchangeMessageBubble _message;
  DisposableSet _disposables;
};

/// The exchange's list of sets over a recycling list: a row is made as it comes into view and reused for another set
/// as it leaves, every row as high as the row template.
class ExchangeCardsController final : public Component, public IRecyclingListSource {
 public:
  using RowSetup = std::function<void(ExchangeCollectionItem& row, const ExchangeCollectionItemData& data, bool first)>;

  static void Describe(Type<ExchangeCardsController>& type);

  int ItemsMax() const { return _itemsMax; }
  /// Shows the rows from the top. `setup` fills a row view with its set; `first` is set once for each row view.
  void Initialize(ExchangeCardsSelection::Rows data, RowSetup setup);
  void DeInitialize();
  /// The rows in view.
  std::vector<ExchangeCollectionItem*> VisibleRows() const;

  int CellCount() override { return static_cast<int>(_data.size()); }
  float CellSize(int dataIndex) override;
  Node& CellView(RecyclingList& list, int dataIndex) override;

 private:
  int _itemsMax = 10;
  Ref<RecyclingList> _scroller;
  std::string _exchangeCollectionItem = "templates/meta/collections/exchange_set_row";
  float _exchangeCollectionItemHeight = 0;
  ExchangeCardsSelection::Rows _data;
  RowSetup _setup;
  std::vector<Ref<ExchangeCollectionItem>> _setUp;
};

/// Lists the open sets that miss cards and lets the player tick one missing card per wild card. Its exchange button,
/// Ok, closes it with the ticked cards in tick order; closing it otherwise chooses nothing.
class ExchangeCardsPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<ExchangeCardsPopup>& type);
  void Construct(Core::Wallet& wallet, PlayerProgress& playerProgress, Core::CommonConfig& commonConfig,
                 Collections::CollectionsConfig& collectionsConfig, CollectionsContentProvider& contentProvider,
                 PopupsController& popupsController, BalanceConfig& balanceConfig, Core::AudioService& audioService,
                 IMainScreen& mainScreen, CollectionsManager& collectionsManager);
  PopupResult<Core::Popup::Result> GetDefaultResult() const override { return {Core::Popup::Result::Close}; }

  /// The cards ticked, in tick order. They are the popup's choice only when it closes with its exchange button.
  const std::vector<ExchangeCardResult>& Ticked() const { return _ticked; }
  ExchangeCardsSelection& Selection() { return *_selection; }
  /// Called with the wild cards that are not ticked, at each change.
  Disposable OnWildCardsLeft(std::function<void(int)> handler);
  void UpdateWildCardsCounter(int count);

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  void ChangeSelected(const std::vector<ExchangeCardResult>& selected);
  void ShowRows();
  void SetupRow(ExchangeCollectionItem& view, const ExchangeCollectionItemData& row, bool first);
  Task<> OpenInfo();

  Ref<ExchangeCardsController> _controller;
  Ref<Node> _exchangeButtonLocked;
  Ref<Node> _exchangeButton;
  Ref<Node> _infoButton;
  Ref<CanvasGroup> _lockedBubble;
  Ref<Text> _lockedBubbleText;
  Ref<Text> _wildCardsCount;
  Ref<Node> _wildCardBadgePlace;
  Ref<TextTooltip> _tooltip;
  Ref<RectTransform> _tooltipArea;
  Ref<Node> _chestTooltipsRoot;
  std::string _lockedBubbleKey = "zovavod.collection.cards.select.card";
  Core::Wallet* _wallet = nullptr;
  PlayerProgress* _playerProgress = nullptr;
  Core::CommonConfig* _commonConfig = nullptr;
  Collections::CollectionsConfig* _collectionsConfig = nullptr;
  CollectionsContentProvider* _contentProvider = nullptr;
  PopupsController* _popupsController = nullptr;
  BalanceConfig* _balanceConfig = nullptr;
  Core::AudioService* _audioService = nullptr;
  IMainScreen* _mainScreen = nullptr;
  CollectionsManager* _collectionsManager = nullptr;
  std::unique_ptr<ExchangeCardsSelection> _selection;
  std::vector<ExchangeCardResult> _ticked;
  std::vector<std::function<void(int)>> _selectedChanged;
  ExchangeMessageBubble _message;
  DisposableSet _disposables;
};

/// How duplicates become tokens and tokens a wild card: the bar toward the next one, and what a duplicate gives.
class ExchangeCardsInfoPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<ExchangeCardsInfoPopup>& type);
  void Construct(Core::Wallet& wallet, MetaConfig& metaConfig, Collections::CollectionsConfig& collectionsConfig,
                 CollectionsProgress& collectionsProgress);
  PopupResult<Core::Popup::Result> GetDefaultResult() const override { return {Core::Popup::Result::Close}; }

 protected:
  void Initialize() override;

 private:
  Ref<UIProgressBar> _progressBar;
  Ref<Text> _legendaryExchangeCount;
  Ref<Text> _commonExchangeCount;
  Core::Wallet* _wallet = nullptr;
  MetaConfig* _metaConfig = nullptr;
  Collections::CollectionsConfig* _collectionsConfig = nullptr;
  CollectionsProgress* _collectionsProgress = nullptr;
};

}  // namespace Kelvane::Zovavod
