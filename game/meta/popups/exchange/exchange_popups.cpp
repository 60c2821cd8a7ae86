/*
 * Runs the exchange popups: the entry popup that tells whether an exchange is possible, the list
 * where missing cards are ticked against wild cards, and the info popup with the duplicate token
 * progress. In the list popup a tapped cell goes to the selection; its change event updates the
 * ticks, buttons and counters, and makes the rows refresh. The controller feeds the recycling list
 * and hands each bound row back to the popup for setup. Construct has to run before Initialize,
 * and DeInitialize gives back what Initialize borrowed or subscribed.
 */
#include "game/meta/popups/exchange/exchange_popups.hpp"

#include "core/audio/audio_service.hpp"
#include "core/collections/collections_config.hpp"
#include "core/collections/collections_keys.hpp"
#include "core/localization/localizer.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node_document.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/collections/collection_types.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/meta/album/collections_progress_bar.hpp"
#include "game/meta/album/text_tooltip.hpp"
#include "game/meta/album/ui_collections_page.hpp"
#include "game/meta/common/ui_progress_bar.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/popups/exchange/exchange_list_views.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {
namespace {

// A wallet that does not know the currency counts as zero, so Get is asked only for a currency it
// has.
int WildCardsOf(Core::Wallet& wallet) {
  const std::string wildCards = WireNameOf(CurrencyType::WildCard);
  return wallet.Currencies.IsCurrency(wildCards) ? wallet.Currencies.Get(wildCards).Value() : 0;
}

}  // namespace

// Moves the page's own badge node into `place` instead of making a copy, and returns the
// Disposable that puts it back. If the current page has no usable badge, the result is an empty
// Disposable and `setCount` is left untouched, which is why callers test it before use. The wallet
// is held by reference and has to outlive the returned Disposable.
Disposable BorrowWildCardBadge(IMainScreen& mainScreen, Node& place, Core::Wallet& wallet,
                               std::function<void(int)>* setCount) {
  auto* page = dynamic_cast<UIBaseCollectionsPage*>(mainScreen.CurrentPage());
  WildCardButton* badge = page ? page->WildCardBadge() : nullptr;
  Node* home = badge ? badge->GetNode().Parent() : nullptr;
  auto* rect = badge ? badge->GetNode().GetComponent<RectTransform>() : nullptr;
  const auto* placeRect = place.GetComponent<RectTransform>();
  // A height of zero is refused as well, because the scale below divides by it.
  if (!home || !rect || !placeRect || rect->Size().y <= 0) return {};
  Node& node = badge->GetNode();
  struct Layout {
    Vec2 AnchorMin, AnchorMax, Pivot, SizeDelta, Position;
    Vec3 Scale;
  };
  // The layout and flags are copied before the first change, since the calls below overwrite them.
  const Layout before{rect->AnchorMin(), rect->AnchorMax(),        rect->Pivot(),
                      rect->SizeDelta(), rect->AnchoredPosition(), node.LocalScale()};
  const bool glow = badge->IsGlowActive();
  const bool interactable = badge->Interactable();
  const bool denyHide = badge->DenyHideCounter;
  badge->SetGlowActive(true);
  badge->SetInteractable(false);
  badge->SetCounterVisible(true);
  badge->DenyHideCounter = true;
  std::vector<Ref<Node>> hidden;
  // Only children that are active now are remembered, so one that was already inactive stays so
  // afterwards. This has to happen before the badge moves in, or the badge would be hidden along
  // with them.
  for (const std::shared_ptr<Node>& child : place.Children()) {
    if (!child->IsActiveSelf()) continue;
    child->SetActive(false);
    hidden.emplace_back(*child);
  }
  // In the middle of the place, as tall as it.
  const Vec2 size = rect->Size();
  node.SetParent(place);
  rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect->SetPivot(Vec2(0.5f));
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(Vec2(0));
  // One factor for both axes keeps the badge's proportions: a place 120 high and a badge 80 high
  // give 1.5.
  const float scale = placeRect->Size().y / size.y;
  node.SetLocalScale({scale, scale, 1});
  *setCount = [lent = Ref<WildCardButton>(badge)](int count) {
    if (lent) lent->SetCount(count);
  };
  // The page may be gone by the time the badge is returned, so the badge, its old parent and the
  // hidden children are held as Refs and tested. The children come back first, even when the badge
  // no longer exists.
  return Disposable([lent = Ref<WildCardButton>(badge), home = Ref<Node>(home), hidden, before, glow, interactable,
                     denyHide, &wallet] {
    for (const Ref<Node>& child : hidden)
      if (child) child->SetActive(true);
    if (!lent) return;
    Node& badgeNode = lent->GetNode();
    if (home) {
      badgeNode.SetParent(*home);
      auto& back = badgeNode.RequireComponent<RectTransform>();
      back.SetAnchors(before.AnchorMin, before.AnchorMax);
      back.SetPivot(before.Pivot);
      back.SetSizeDelta(before.SizeDelta);
      back.SetAnchoredPosition(before.Position);
      badgeNode.SetLocalScale(before.Scale);
    }
    lent->SetGlowActive(glow);
    lent->SetInteractable(interactable);
    lent->DenyHideCounter = denyHide;
    // During the loan the badge showed the borrower's number, which may leave out ticked cards;
    // the wallet is read again here because its amount may have changed meanwhile.
    lent->SetCount(WildCardsOf(wallet));
  });
}

// Either Ref may be empty; Show and Hide then skip that part. The balance is kept by pointer, has
// to outlive the bubble, and is needed before the first Show because the loop reads its times.
// Ending in Hide makes the bubble start out of sight.
void ExchangeMessageBubble::Bind(Ref<CanvasGroup> bubble, Ref<Node> activated, const BalanceConfig& balance,
                                 bool hidesOnMove) {
  _hidesOnMove = hidesOnMove;
  _bubble = std::move(bubble);
  _activated = std::move(activated);
  _balance = &balance;
  Hide();
}

// While the bubble is up, another Show only restarts its clock and starts no second loop. With a
// WindowMaxTime of 5, a repeat after 3 seconds keeps it up until about second 8.
void ExchangeMessageBubble::Show() {
  _time = 0;
  if (_shown) return;
  _shown = true;
  if (_bubble) _bubble->Alpha = 1;
  if (_activated) _activated->SetActive(true);
  // Hide leaves the source cancelled, so each showing needs a renewed one; otherwise the new loop
  // would stop after its first frame.
  _run.Renew();
  Run().Forget();
}

// Counts unscaled time frame by frame, so a changed time scale does not stretch the showing. The
// token is kept in a local: after a Hide and a new Show within one frame `_shown` is true again,
// and only the old token tells the earlier loop to end.
Task<> ExchangeMessageBubble::Run() {
  const CancellationToken token = _run.Token();
  // Starting from the current position keeps the first frame from taking an old position for a
  // move.
  _pointer = Input::PointerPosition();
  while (_time < _balance->WindowMaxTime) {
    co_await NextFrame();
    if (token.IsCancellationRequested() || !_shown) co_return;
    // A tap anywhere puts the bubble away once it has been read for a while.
    const Vec2 pointer = Input::PointerPosition();
    // The exchange stores the new position and compares with the previous one, so movement is
    // measured per frame. It stands before HasPointer so that the position is updated even on
    // frames without a pointer.
    const bool hasMoved = pointer != std::exchange(_pointer, pointer) && Input::HasPointer();
    if (Input::WasPointerPressed() || (_hidesOnMove && hasMoved)) OnTap();
    if (!_shown) co_return;
    _time += Time::UnscaledDelta();
  }
  Hide();
}

// May be called when nothing is up, as Bind and the popups' DeInitialize do. Cancelling ends a
// loop that is still waiting for its next frame.
void ExchangeMessageBubble::Hide() {
  _run.Cancel();
  _shown = false;
  if (_bubble) _bubble->Alpha = 0;
  if (_activated) _activated->SetActive(false);
}

// Input before WindowMinTime is ignored, so the bubble cannot vanish at once. With a WindowMinTime
// of 1, a tap at 0.4 seconds does nothing and one at 1.2 hides it.
void ExchangeMessageBubble::OnTap() {
  if (_shown && _time >= _balance->WindowMinTime) Hide();
}

void PrepareToExchangeCardsPopup::Describe(Type<PrepareToExchangeCardsPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_disabledExchangeButton", &PrepareToExchangeCardsPopup::_disabledExchangeButton);
  type.Field("_enabledExchangeButton", &PrepareToExchangeCardsPopup::_enabledExchangeButton);
  type.Field("_lockedBubble", &PrepareToExchangeCardsPopup::_lockedBubble);
  type.Field("_lockedMessage", &PrepareToExchangeCardsPopup::_lockedMessage);
  type.Field("_wildCardBadgePlace", &PrepareToExchangeCardsPopup::_wildCardBadgePlace);
  type.Field("_noWildCardsMessageKey", &PrepareToExchangeCardsPopup::_noWildCardsMessageKey);
  type.Field("_noCardsMessageKey", &PrepareToExchangeCardsPopup::_noCardsMessageKey);
}

// The arguments are kept as pointers, so they have to outlive the popup; Initialize already reads
// them.
void PrepareToExchangeCardsPopup::Construct(Collections::CollectionsConfig& collectionsConfig,
                                            PlayerProgress& playerProgress, BalanceConfig& balanceConfig,
                                            Core::Wallet& wallet, IMainScreen& mainScreen) {
  _mainScreen = &mainScreen;
  _collectionsConfig = &collectionsConfig;
  _playerProgress = &playerProgress;
  _balanceConfig = &balanceConfig;
  _wallet = &wallet;
}

int PrepareToExchangeCardsPopup::WildcardsCount() const { return WildCardsOf(*_wallet); }

void PrepareToExchangeCardsPopup::Initialize() {
  BaseGenericPopup::Initialize();
  // The bubble's own node is passed as the one to switch, so hiding it deactivates the node as
  // well as clearing its alpha.
  _message.Bind(_lockedBubble, _lockedBubble ? Ref<Node>(&_lockedBubble->GetNode()) : Ref<Node>(), *_balanceConfig);
  KeepWhileShown(_disabledExchangeButton->RequireComponent<Button>().OnClick().Subscribe([this] { ShowMessage(); }));
  // The exchange needs both a wild card and a card to spend it on. The two buttons are set from
  // the same value, so exactly one of them is active.
  const bool enabled = WildcardsCount() > 0 && HasAnyNonContainCard(*_wallet, *_playerProgress, *_collectionsConfig);
  _enabledExchangeButton->SetActive(enabled);
  _disabledExchangeButton->SetActive(!enabled);
  std::function<void(int)> setCount;
  if (_wildCardBadgePlace) _disposables += BorrowWildCardBadge(*_mainScreen, *_wildCardBadgePlace, *_wallet, &setCount);
  // `setCount` is still empty when no place is set or no badge could be borrowed.
  if (setCount) setCount(WildcardsCount());
}

// The wild cards are tested first, so a player who lacks both reads about the wild cards. Both
// conditions are checked anew at each tap.
void PrepareToExchangeCardsPopup::ShowMessage() {
  if (WildcardsCount() < 1)
    _lockedMessage->SetText(_localizer->Translate(_noWildCardsMessageKey));
  else if (!HasAnyNonContainCard(*_wallet, *_playerProgress, *_collectionsConfig))
    _lockedMessage->SetText(_localizer->Translate(_noCardsMessageKey));
  _message.Show();
}

// The disposables return the borrowed badge before the base class takes the popup down.
void PrepareToExchangeCardsPopup::DeInitialize() {
  _message.Hide();
  _disposables.Dispose();
  BaseGenericPopup::DeInitialize();
}

void ExchangeCardsPopup::Describe(Type<ExchangeCardsPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_controller", &ExchangeCardsPopup::_controller);
  type.Field("_exchangeButtonLocked", &ExchangeCardsPopup::_exchangeButtonLocked);
  type.Field("_exchangeButton", &ExchangeCardsPopup::_exchangeButton);
  type.Field("_infoButton", &ExchangeCardsPopup::_infoButton);
  type.Field("_lockedBubble", &ExchangeCardsPopup::_lockedBubble);
  type.Field("_lockedBubbleText", &ExchangeCardsPopup::_lockedBubbleText);
  type.Field("_wildCardsCount", &ExchangeCardsPopup::_wildCardsCount);
  type.Field("_wildCardBadgePlace", &ExchangeCardsPopup::_wildCardBadgePlace);
  type.Field("_tooltip", &ExchangeCardsPopup::_tooltip);
  type.Field("_tooltipArea", &ExchangeCardsPopup::_tooltipArea);
  type.Field("_chestTooltipsRoot", &ExchangeCardsPopup::_chestTooltipsRoot);
  type.Field("_lockedBubbleKey", &ExchangeCardsPopup::_lockedBubbleKey);
}

void ExchangeCardsPopup::Construct(Core::Wallet& wallet, PlayerProgress& playerProgress,
                                   Core::CommonConfig& commonConfig, Collections::CollectionsConfig& collectionsConfig,
                                   CollectionsContentProvider& contentProvider, PopupsController& popupsController,
                                   BalanceConfig& balanceConfig, Core::AudioService& audioService,
                                   IMainScreen& mainScreen, CollectionsManager& collectionsManager) {
  _mainScreen = &mainScreen;
  _collectionsManager = &collectionsManager;
  _wallet = &wallet;
  _playerProgress = &playerProgress;
  _commonConfig = &commonConfig;
  _collectionsConfig = &collectionsConfig;
  _contentProvider = &contentProvider;
  _popupsController = &popupsController;
  _balanceConfig = &balanceConfig;
  _audioService = &audioService;
}

// Calls the handler at once with the current number, then again on each UpdateWildCardsCounter: 5
// wild cards with 2 ticked give 3. Disposing empties the handler's slot and does not erase it,
// because the other registrations find theirs by index. The returned Disposable uses `this`, so it
// must not outlive the popup.
Disposable ExchangeCardsPopup::OnWildCardsLeft(std::function<void(int)> handler) {
  handler(WildCardsOf(*_wallet) - int(_ticked.size()));
  _selectedChanged.push_back(std::move(handler));
  const size_t index = _selectedChanged.size() - 1;
  return Disposable([this, index] { _selectedChanged[index] = nullptr; });
}

// `count` is the wallet's whole amount; the ticks are subtracted here, so callers must not do it
// themselves. Slots emptied by a disposed registration are skipped.
void ExchangeCardsPopup::UpdateWildCardsCounter(int count) {
  for (const auto& changed : _selectedChanged)
    if (changed) changed(count - int(_ticked.size()));
}

void ExchangeCardsPopup::Initialize() {
  BaseGenericPopup::Initialize();
  // Each showing gets a new selection, made before the subscriptions and the rows that ask it for
  // their ticks.
  _selection =
      std::make_unique<ExchangeCardsSelection>(*_wallet, *_playerProgress, *_commonConfig, *_collectionsConfig);
  // Cleared here and not on closing, so the last ticks can still be read once the popup has
  // answered.
  _ticked.clear();
  if (_tooltip) _tooltip->Initialize();
  _message.Bind(_lockedBubble, {}, *_balanceConfig, /*hidesOnMove=*/true);
  _lockedBubbleText->SetText(_localizer->Translate(_lockedBubbleKey));
  _disposables += _selection->ChangeSelected().Subscribe([this](const auto& selected) { ChangeSelected(selected); });
  KeepWhileShown(_exchangeButtonLocked->RequireComponent<Button>().OnClick().Subscribe([this] { _message.Show(); }));
  KeepWhileShown(_infoButton->RequireComponent<Button>().OnClick().Subscribe([this] { OpenInfo().Forget(); }));
  if (_wildCardsCount)
    _disposables += OnWildCardsLeft([this](int left) { _wildCardsCount->SetText(FormatText("{0}", left)); });
  std::function<void(int)> setCount;
  Disposable badge =
      _wildCardBadgePlace ? BorrowWildCardBadge(*_mainScreen, *_wildCardBadgePlace, *_wallet, &setCount) : Disposable();
  // The badge counts the wild cards that are not ticked; it is given back before it stops counting.
  if (setCount) _disposables += OnWildCardsLeft(setCount);
  _disposables += std::move(badge);
  // Brings the buttons to their starting state, with the locked one active, and sends the handlers
  // registered above their number.
  ChangeSelected({});
  ShowRows();
}

// The rows are built once per showing, with the controller's limit passed to the selection. The
// callback holds `this`, and the controller drops it in its DeInitialize.
void ExchangeCardsPopup::ShowRows() {
  if (!_controller) return;
  _controller->Initialize(_selection->CreateData(_controller->ItemsMax()),
                          [this](ExchangeCollectionItem& view, const ExchangeCollectionItemData& row, bool first) {
                            SetupRow(view, row, first);
                          });
}

// Runs whenever the list binds a view to a row, so the data and services are given anew each time,
// while the handler and the subscription below are added once per view. Adding them on each reuse
// would make one change refresh the same view several times.
void ExchangeCardsPopup::SetupRow(ExchangeCollectionItem& view, const ExchangeCollectionItemData& row, bool first) {
  view.Setup(row, {.ContentProvider = *_contentProvider,
                   .Manager = *_collectionsManager,
                   .Localizer = *_localizer,
                   .Audio = *_audioService,
                   .Tooltip = _tooltip.Get(),
                   .TooltipArea = _tooltipArea.Get(),
                   .ChestTooltipsRoot = _chestTooltipsRoot,
                   .IsSelected = [this](const std::string& set,
                                        const std::string& card) { return _selection->IsCardSelected(set, card); },
                   .IsWildCardsAvailable = [this] { return _selection->IsWildCardsAvailable(); }});
  // A reused row keeps what it was given the first time.
  if (!first) return;
  // Toggle returns false for a refused tick. All visible rows are then told, and those that do not
  // show the card ignore it.
  view.OnSelected([this](ExchangeCardItem& cell) {
    if (_selection->Toggle(cell.Collection(), cell.CardName())) return;
    // A refused tick is told in the row that shows the card.
    for (ExchangeCollectionItem* each : _controller->VisibleRows()) each->ShowSelectionError(cell);
  });
  // The view is held as a Ref because it may be destroyed before the subscription ends.
  _disposables += _selection->ChangeSelected().Subscribe([view = Ref<ExchangeCollectionItem>(&view)](const auto&) {
    if (view) view->Refresh();
  });
}

void ExchangeCardsController::Describe(Type<ExchangeCardsController>& type) {
  type.Bases<Component>();
  type.Field("_itemsMax", &ExchangeCardsController::_itemsMax).Range(1, 1000);
  type.Field("_scroller", &ExchangeCardsController::_scroller);
  type.Field("_exchangeCollectionItem", &ExchangeCardsController::_exchangeCollectionItem);
}

// Data, callback and row height have to be in place before the scroller gets its source and
// reloads, since the reload asks this object for sizes and views.
void ExchangeCardsController::Initialize(ExchangeCardsSelection::Rows data, RowSetup setup) {
  _data = std::move(data);
  _setup = std::move(setup);
  // Every row is as high as the row template's own rectangle.
  _exchangeCollectionItemHeight = 0;
  const std::shared_ptr<Template> row = Template::Load(Assets::Current(), _exchangeCollectionItem);
  // The height is read from the template's document, without creating a row. SizeDelta is a pair
  // of width and height, so [900, 260] gives 260; a template without a numeric pair leaves the
  // height at 0.
  for (const NodeDocument::Part& part : row->Root().Components) {
    const Json& size = part.Key == "RectTransform" ? part.Fields.value("SizeDelta", Json()) : Json();
    if (size.is_array() && size.size() == 2 && size[1].is_number())
      _exchangeCollectionItemHeight = size[1].get<float>();
  }
  if (!_scroller) return;
  _scroller->SetSource(this);
  _scroller->ReloadData(0);
}

// The data is emptied and reloaded while this is still the source, so the list sees zero rows
// before it is detached. The callback goes last because it points into the popup.
void ExchangeCardsController::DeInitialize() {
  _data.clear();
  if (_scroller) {
    _scroller->ReloadData(0);
    _scroller->SetSource(nullptr);
  }
  _setup = nullptr;
}

// The pointers are meant for immediate use: the list recycles its cells, so a view may later stand
// for another row or none.
std::vector<ExchangeCollectionItem*> ExchangeCardsController::VisibleRows() const {
  std::vector<ExchangeCollectionItem*> rows;
  if (!_scroller) return rows;
  for (const auto& [index, cell] : _scroller->VisibleCells()) {
    if (auto* row = cell ? cell->GetComponent<ExchangeCollectionItem>() : nullptr) rows.push_back(row);
  }
  return rows;
}

// An index outside the data throws. A row of another type gets no height here, and CellView
// refuses it.
float ExchangeCardsController::CellSize(int dataIndex) {
  const auto& row = _data.at(static_cast<size_t>(dataIndex));
  return dynamic_cast<const ExchangeCollectionItemData*>(row.get()) ? _exchangeCollectionItemHeight : 0;
}

Node& ExchangeCardsController::CellView(RecyclingList& list, int dataIndex) {
  const auto& data = _data.at(static_cast<size_t>(dataIndex));
  const auto* row = dynamic_cast<const ExchangeCollectionItemData*>(data.get());
  if (!row) {
    const IExchangeCollectionItemData& other = *data;
    // typeid of a reference to a polymorphic object names its actual type, so the message tells
    // which row data had no view.
    throw std::runtime_error(fmt::format("Not found item for {} data", typeid(other).name()));
  }
  Node& node = list.Dequeue(_exchangeCollectionItem);
  node.SetName(row->Id());
  auto& view = node.RequireComponent<ExchangeCollectionItem>();
  // A dequeued view may be new or reused. `_setUp` remembers those already handed out, so `first`
  // is true once per view and not once per row.
  const bool first = std::ranges::find(_setUp, Ref<ExchangeCollectionItem>(&view)) == _setUp.end();
  if (first) _setUp.emplace_back(&view);
  if (_setup) _setup(view, *row, first);
  return node;
}

// Called by the selection's change event, and once with an empty list from Initialize. `_ticked`
// has to be stored first, because the buttons and the counter update read it. The bubble belongs
// to the locked button, so it goes away as soon as something is ticked.
void ExchangeCardsPopup::ChangeSelected(const std::vector<ExchangeCardResult>& selected) {
  _ticked = selected;
  _exchangeButton->SetActive(!_ticked.empty());
  _exchangeButtonLocked->SetActive(_ticked.empty());
  if (!_ticked.empty()) _message.Hide();
  UpdateWildCardsCounter(WildCardsOf(*_wallet));
}

// This popup stays hidden while the other one is open and comes back when that one has answered.
Task<> ExchangeCardsPopup::OpenInfo() {
  const Ref<ExchangeCardsPopup> self(this);
  _audioService->PlaySound(UiSounds::Click).Forget();
  TemporaryHide();
  co_await _popupsController->ShowPrepareToExchangeWildCardsPopup();
  // The popup may have been destroyed during the wait; no member may be touched before this test.
  if (!self) co_return;
  // The wallet may have changed during the wait, so the counters are refreshed before the popup is
  // visible again.
  UpdateWildCardsCounter(WildCardsOf(*_wallet));
  Restore();
}

// The rows are released first, while the popup's subscriptions and services still exist. `_ticked`
// is left alone, because the caller reads it after the answer.
void ExchangeCardsPopup::DeInitialize() {
  if (_controller) _controller->DeInitialize();
  _message.Hide();
  if (_tooltip) _tooltip->Hide();
  _disposables.Dispose();
  BaseGenericPopup::DeInitialize();
}

void ExchangeCardsInfoPopup::Describe(Type<ExchangeCardsInfoPopup>& type) {
  type.Bases<BaseGenericPopup>();
  type.Field("_progressBar", &ExchangeCardsInfoPopup::_progressBar);
  type.Field("_legendaryExchangeCount", &ExchangeCardsInfoPopup::_legendaryExchangeCount);
  type.Field("_commonExchangeCount", &ExchangeCardsInfoPopup::_commonExchangeCount);
}

void ExchangeCardsInfoPopup::Construct(Core::Wallet& wallet, MetaConfig& metaConfig,
                                       Collections::CollectionsConfig& collectionsConfig,
                                       CollectionsProgress& collectionsProgress) {
  _wallet = &wallet;
  _metaConfig = &metaConfig;
  _collectionsConfig = &collectionsConfig;
  _collectionsProgress = &collectionsProgress;
}

void ExchangeCardsInfoPopup::Initialize() {
  BaseGenericPopup::Initialize();
  const std::string duplicates = WireNameOf(Collections::CollectionsCurrencyType::DuplicateToken);
  const int tokens = _wallet->Currencies.IsCurrency(duplicates) ? _wallet->Currencies.Get(duplicates).Value() : 0;
  // A stored count below 1 means there is none to use, so the configured one takes its place.
  const int count = _collectionsProgress->LastProgressbarWildCardCount < 1
                        ? _metaConfig->ProgressbarWildCardCount
                        : _collectionsProgress->LastProgressbarWildCardCount;
  // Without the casts the integer division would give 0 for any partial progress: 30 tokens of 120
  // give 0.25. A count of zero shows an empty bar and avoids the division.
  _progressBar->SetProgress(count > 0 ? float(tokens) / float(count) : 0, /*isAnimation=*/false);
  _progressBar->SetText(FormatText("{0}/{1}", tokens, count));
  _legendaryExchangeCount->SetText(FormatText("x{0}", _collectionsConfig->GetDuplicates(CardQualityType::Legendary)));
  _commonExchangeCount->SetText(FormatText("x{0}", _collectionsConfig->GetDuplicates(CardQualityType::Common)));
  if (_messageText) _messageText->SetText(_localizer->Translate("collection.exchange.info.body.zovavod", count));
}

}  // namespace Kelvane::Zovavod
