/*
 * Drives the album page, from loading its content to spending wild cards on missing cards. The
 * list appears once the content counts as cached: Initialize and Show ask about it, and
 * OnNavigated starts a download when it is not there. After that, wallet and notification changes
 * flow into the tiles, the wild card badge and the menu counter. Two flags steer that flow:
 * _isCardExchanged holds back the tile and menu updates while bought cards are on their way, and
 * _isInfoTutorialActive holds back the wild card hand-out while the tutorial runs. Much of the
 * work is in coroutines that outlive the call that started them.
 */
#include "game/meta/album/ui_collections_page.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/analytics/analytics_service.hpp"
#include "core/collections/collections_keys.hpp"
#include "core/collections/collections_view.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/localization/localizer.hpp"
#include "core/panels/panel_helper.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/meta/album/collections_content_controller.hpp"
#include "game/meta/album/collections_progress_bar.hpp"
#include "game/meta/album/collections_tutorial_view.hpp"
#include "game/meta/album/text_tooltip.hpp"
#include "game/meta/album/ui_collection_item.hpp"
#include "game/meta/collections/collection_notifications_controller.hpp"
#include "game/meta/collections/collections_analytics_events.hpp"
#include "game/meta/collections/collections_manager.hpp"
#include "game/meta/collections/content_provider/collections_content_cache.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/meta/collections/exchange/exchange_cards_selection.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/ui_main_screen_menu.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

// Registers the four anchors, which GetTransform hands out by corner.
void ScrollerOutOfBoundsItems::Describe(Type<ScrollerOutOfBoundsItems>& type) {
  type.Field("_topLeft", &ScrollerOutOfBoundsItems::TopLeft);
  type.Field("_topRight", &ScrollerOutOfBoundsItems::TopRight);
  type.Field("_bottomLeft", &ScrollerOutOfBoundsItems::BottomLeft);
  type.Field("_bottomRight", &ScrollerOutOfBoundsItems::BottomRight);
}

// An anchor that was not assigned comes back as an empty Ref, which ExchangeTarget replaces with
// its own fallback.
Ref<Node> ScrollerOutOfBoundsItems::GetTransform(WorldCornersIndex align) const {
  switch (align) {
    case WorldCornersIndex::BottomLeft:
      return BottomLeft;
    case WorldCornersIndex::TopLeft:
      return TopLeft;
    case WorldCornersIndex::TopRight:
      return TopRight;
    case WorldCornersIndex::BottomRight:
      return BottomRight;
  }
  // Reached only by a value outside the four enumerators, such as one cast from an integer.
  throw ArgumentError(fmt::format("align: {} is no corner", int(align)));
}

// Many of these references are optional: the methods below test them before use, so a page laid
// out without, say, a tooltip or a tutorial view still runs.
void UIBaseCollectionsPage::Describe(Type<UIBaseCollectionsPage>& type) {
  type.Bases<UIPurchasableScreenPage>();
  type.Field("_title", &UIBaseCollectionsPage::_title);
  type.Field("_raycasters", &UIBaseCollectionsPage::_raycasters);
  type.Field("_titleKey", &UIBaseCollectionsPage::_titleKey);
  type.Field("_tooltip", &UIBaseCollectionsPage::_tooltip);
  type.Field("_collectionsContent", &UIBaseCollectionsPage::_collectionsContent);
  type.Field("_wildCardButtonBar", &UIBaseCollectionsPage::_wildCardButtonBar);
  type.Field("_wildCardButton", &UIBaseCollectionsPage::_wildCardButton);
  type.Field("_wildCardTargetPoint", &UIBaseCollectionsPage::_wildCardTargetPoint);
  type.Field("_collectionsProgressBar", &UIBaseCollectionsPage::_collectionsProgressBar);
  type.Field("_wildCardProgressButton", &UIBaseCollectionsPage::_wildCardProgressButton);
  type.Field("_infoButton", &UIBaseCollectionsPage::_infoButton);
  type.Field("_tutorialView", &UIBaseCollectionsPage::_tutorialView);
  type.Field("_exchangeRoot", &UIBaseCollectionsPage::_exchangeRoot);
  type.Field("_scrollerOutOfBoundsItems", &UIBaseCollectionsPage::_scrollerOutOfBoundsItems);
}

// Keeps plain pointers to services that the page does not own, so they must outlive its use of
// them. It has to run before Initialize, which dereferences them without a check.
void UIBaseCollectionsPage::Construct(
    Core::Wallet& wallet, Core::ILocalizer& localizer, Core::AnalyticsService& analytics, TovrikServiceWrapper& tovrik,
    Core::IPlatformNavigationStack& navigationStack, CollectionsContentProvider& contentProvider,
    LastClicksProvider& lastClicks, CollectionNotificationsController& notifications, PopupsController& popups,
    MetaEventsListener& metaEvents, TutorialController& tutorials, UiPointerTargets& pointerTargets,
    CollectionsManager& manager, CollectionsContentCache& contentCache, Core::PanelHelper& panelHelper,
    MetaConfig& metaConfig, Collections::CollectionsConfig& collectionsConfig, PlayerProgress& playerProgress,
    CollectionsProgress& collectionsProgress, Core::AudioService& audioService) {
  _panelHelper = &panelHelper;
  _metaConfig = &metaConfig;
  _collectionsConfig = &collectionsConfig;
  _playerProgress = &playerProgress;
  _collectionsProgress = &collectionsProgress;
  _audioService = &audioService;
  _manager = &manager;
  _contentCache = &contentCache;
  _wallet = &wallet;
  _localizer = &localizer;
  _analytics = &analytics;
  _tovrik = &tovrik;
  _navigationStack = &navigationStack;
  _contentProvider = &contentProvider;
  _lastClicks = &lastClicks;
  _notifications = &notifications;
  _popups = &popups;
  _metaEvents = &metaEvents;
  _tutorials = &tutorials;
  _pointerTargets = &pointerTargets;
}

// Wires the page once the base page is ready. The subscriptions capture this and go into
// _disposables, so their life is tied to that set. Nothing of the list is shown here: the content
// is hidden and the buttons are switched off until ShowCollectionsContent.
Task<> UIBaseCollectionsPage::Initialize() {
  co_await UIPurchasableScreenPage::Initialize();
  if (_tooltip) _tooltip->Initialize();
  if (_title) _title->SetText(_localizer->Translate(_titleKey));
  if (_collectionsProgressBar)
    _collectionsProgressBar->Initialize(*_navigationStack, *_collectionsProgress, *_playerProgress, *_popups,
                                        *_panelHelper, *_metaConfig, *_collectionsConfig, _tooltip.Get(), *_localizer,
                                        *_wallet, *_audioService, *_analytics, _manager->Payouts());
  SetHomeItemRewardsTarget();
  if (_wildCardProgressButton)
    _disposables += _wildCardProgressButton->OnClick().Subscribe([this] { WildCardInfoClicked().Forget(); });
  if (_wildCardButtonBar)
    _disposables += _wildCardButtonBar->OnClick().Subscribe(
        [this] { WindCardExchangeButtonClicked(ShowWildCardSourceType::ProgressBar).Forget(); });
  if (_wildCardButton) {
    _wildCardButton->SetGlowActive(false);
    _disposables += _wildCardButton->Clicked().Subscribe(
        [this] { WindCardExchangeButtonClicked(ShowWildCardSourceType::CardIcon).Forget(); });
  }
  // The new token count is ignored: the change only prompts the bar to try its hand-out, and
  // UpdateWildCards drops the attempt when the album is not the current page.
  _disposables +=
      _wallet->Currencies.Get(WireNameOf(Collections::CollectionsCurrencyType::DuplicateToken)).Subscribe([this](int) {
        UpdateWildCards().Forget();
      });
  // While the bar hands out wild cards, the badge counts them as each one lands.
  _disposables += _wallet->Currencies.Get(WireNameOf(CurrencyType::WildCard)).Subscribe([this](int count) {
    if (!_collectionsProgressBar || !_collectionsProgressBar->IsWildCardsProgressing) SetWildCardsCount(count);
  });
  // The second source of the badge's count, which covers the time in which the wallet subscription
  // above stays silent.
  if (_collectionsProgressBar)
    _disposables +=
        _collectionsProgressBar->WildCardsUpdated().Subscribe([this](int count) { SetWildCardsCount(count); });
  if (_infoButton)
    _disposables += _infoButton->OnClick().Subscribe([this] {
      // The check is needed here because ShowCollectionInfo lets calls through while the tutorial
      // is active; without it a tap could open the popup a second time.
      if (!_isInfoTutorialActive) ShowCollectionInfo().Forget();
    });
  if (!_menuItem) _menuItem = MainScreen().GetMenuItemByType(MainScreenPageType::Collections);
  if (_menuItem) _menuItem->HideNotificationIcon();
  if (_collectionsContent)
    _disposables +=
        _collectionsContent->CollectionViewed().Subscribe([this](const std::string&) { UpdateNotifications(); });
  // One subscription for each set's counter. The id is copied into the lambda, since the loop's
  // reference to it ends with the iteration. During an exchange the change is passed over, as the
  // landing card updates the tile itself, with bounce and sparkle.
  for (const auto& [id, counter] : _notifications->CollectionNotifications())
    _disposables += counter->Subscribe([this, set = id](int) {
      if (!_isCardExchanged) UpdateItemData(set, /*bounce=*/false, /*fx=*/false);
    });
  _disposables += _notifications->TotalNotifications().Subscribe([this](int) { UpdateNotifications(); });
  if (_collectionsContent) _collectionsContent->Hide();
  if (_tutorialView) _tutorialView->Initialize();
  SetButtonsActive(false);
  // ShowCollectionsContent later calls CacheChosenCollections, which takes no arguments and relies
  // on the choice made here.
  co_await _contentCache->ChooseCollections(CacheCollectionsCount);
  // False is not final: Show asks again, and OnNavigated starts a download.
  _isContentCached = co_await _contentProvider->IsCurrentCollectionsCached();
}

// The tutorial is stopped first, because that still needs the main screen and the tutorial view;
// the base page is taken down last.
void UIBaseCollectionsPage::DeInitialize() {
  StopInfoTutorial();
  if (_collectionsProgressBar) _collectionsProgressBar->DeInitialize();
  if (_collectionsContent) _collectionsContent->DeInitialize();
  _contentCache->Clear();
  _unlockedCardDisposable.Dispose();
  _claimRewardsDisposable.Dispose();
  UIPurchasableScreenPage::DeInitialize();
}

// The cached flag is asked for again only while it is false, through the synchronous call, so the
// list can appear within this same call. If it stays false the page opens without its list and
// buttons.
void UIBaseCollectionsPage::Show(bool isTransient) {
  UIPurchasableScreenPage::Show(isTransient);
  if (!_isContentCached) _isContentCached = _contentProvider->IsCurrentCollectionsCachedSync();
  if (_isContentCached) ShowCollectionsContent();
}

// Called from Show and again after a download, so it must bear repetition: the two subscriptions
// are made only when their handles are empty. Hide disposes both handles, and the next call here
// makes them anew.
void UIBaseCollectionsPage::ShowCollectionsContent() {
  if (!_collectionsContent) return;
  _collectionsContent->Initialize(*this);
  if (!_unlockedCardDisposable)
    _unlockedCardDisposable = _collectionsContent->UnlockedCard().Subscribe(
        [this](const std::pair<std::string, ExchangeCardResult>& unlocked) {
          TryUnlockCollectionCard(unlocked).Forget();
        });
  if (!_claimRewardsDisposable)
    _claimRewardsDisposable =
        _collectionsContent->ClaimRewards().Subscribe([this](const std::string&) { UpdateNotifications(); });
  // The exchange returns the old value, so the art is requested on the first pass only and later
  // ones skip it.
  if (!std::exchange(_isArtCached, true)) _contentCache->CacheChosenCollections();
  _collectionsContent->Show();
  SetButtonsActive(true);
}

// Card and claim events stop reaching the page from here on, while the subscriptions in
// _disposables stay, so wallet and counter changes are still followed.
void UIBaseCollectionsPage::Hide() {
  _claimRewardsDisposable.Dispose();
  _unlockedCardDisposable.Dispose();
  StopInfoTutorial();
  if (_tooltip) _tooltip->Hide();
  if (_collectionsContent) _collectionsContent->Hide();
  UIPurchasableScreenPage::Hide();
}

// The tab event is logged on each navigation, whether or not the content is there. The bar is
// refreshed only with content cached; otherwise DownloadContent does it when it finishes.
void UIBaseCollectionsPage::OnNavigated() {
  UIPurchasableScreenPage::OnNavigated();
  _analytics->LogEvent(CardsTabOpenedEvent());
  if (_isContentCached && _collectionsProgressBar) _collectionsProgressBar->UpdateCollectionsInfo();
  // Coming back during a download does not start a second one.
  if (_isContentCached || _downloading) return;
  DownloadContent().Forget();
}

// The downloading flag is cleared before the result is looked at, so after a failed download the
// next navigation tries again. On success it makes up for what Show and ApplyInteractable passed
// over while the content was missing.
Task<> UIBaseCollectionsPage::DownloadContent() {
  _downloading = true;
  const bool downloaded = co_await _contentProvider->DownloadCurrentCollections();
  _downloading = false;
  _isContentCached = downloaded;
  if (!downloaded) co_return;
  ShowCollectionsContent();
  if (_collectionsProgressBar) _collectionsProgressBar->UpdateCollectionsInfo();
  ShowExtraContentContent();
}

// Losing interactivity also ends the tutorial, and regaining it with cached content scrolls to the
// top and starts the tutorial and hand-out attempts again.
void UIBaseCollectionsPage::ApplyInteractable(bool isInteractable, bool /*wasInteractable*/) {
  for (const Ref<CanvasGroup>& raycaster : _raycasters)
    if (raycaster) raycaster->Interactable = isInteractable;
  if (_wildCardButton) _wildCardButton->SetInteractable(isInteractable);
  if (!isInteractable) StopInfoTutorial();
  if (isInteractable && _isContentCached) ShowExtraContentContent();
}

// All three run on without being awaited. Their order on screen comes from UpdateWildCards, which
// waits for as long as the tutorial is active.
void UIBaseCollectionsPage::ShowExtraContentContent() {
  if (_collectionsContent) _collectionsContent->ScrollToItemIndex(0).Forget();
  TryStartInfoTutorial().Forget();
  UpdateWildCards().Forget();
}

void UIBaseCollectionsPage::SetButtonsActive(bool isOn) {
  if (_infoButton) _infoButton->GetNode().SetActive(isOn);
  if (_wildCardButton) _wildCardButton->GetNode().SetActive(isOn);
}

// Besides the badge this refreshes the menu counter, unless an exchange is running.
void UIBaseCollectionsPage::SetWildCardsCount(int count) {
  if (_wildCardButton) _wildCardButton->SetCount(count);
  UpdateNotifications();
}

// Lets the bar hand out its wild cards once nothing else has the player's attention. Campaigns,
// popups and the tutorial are polled once a frame, so the wait has no upper limit.
Task<> UIBaseCollectionsPage::UpdateWildCards() {
  if (MainScreen().CurrentPage() != this || !_collectionsProgressBar) co_return;
  while (_tovrik->AnyCampaignInProgress() || _panelHelper->IsAnyPopupShown() || _isInfoTutorialActive)
    co_await NextFrame();
  // The player may have left the album meanwhile; the bar fills when they come back.
  if (MainScreen().CurrentPage() != this) co_return;
  // Without the bar's button the start is an empty Ref.
  const Ref<Node> start = _wildCardButtonBar ? Ref<Node>(&_wildCardButtonBar->GetNode()) : Ref<Node>();
  co_await _collectionsProgressBar->TryGetWildCards(start, _wildCardTargetPoint);
}

Task<> UIBaseCollectionsPage::WildCardInfoClicked() {
  if (!IsInteractable()) co_return;
  co_await _popups->ShowExchangeWildCardsInfoPopup();
}

// With wild cards in hand and cards still missing, the player chooses what to buy; with 0 wild
// cards or nothing missing, a popup without a purchase is shown and a campaign is requested after
// it. Closing the choice with nothing chosen ends here, without a campaign.
Task<> UIBaseCollectionsPage::WindCardExchangeButtonClicked(ShowWildCardSourceType source) {
  // A tap while its popup is open, such as one on the badge that the popup borrows, is not a second opening.
  if (std::exchange(_isWildCardPopupOpen, true)) co_return;
  // Clears the flag on each way out, an exception included. It lives until the coroutine ends, so
  // taps are also ignored during the exchange animation and the campaign that follow the popup.
  const Disposable open([this] { _isWildCardPopupOpen = false; });
  const std::string wildCard = WireNameOf(CurrencyType::WildCard);
  // A wallet that does not know the currency counts as 0, so Get is not called for it.
  const int wildCards = _wallet->Currencies.IsCurrency(wildCard) ? _wallet->Currencies.Get(wildCard).Value() : 0;
  const bool missing = HasAnyNonContainCard(*_wallet, *_playerProgress, *_collectionsConfig);
  _analytics->LogEvent(WildCardPopupShownEvent(
      WireNameOf(WildCardsQuantityTypeExt::ConvertToQuantityType(std::max(wildCards, 0))), source));
  if (wildCards != 0 && missing) {
    const PopupResult<std::vector<ExchangeCardResult>> chosen = co_await _popups->ShowExchangeCardsPopup();
    if (!chosen.Result.empty())
      co_await ExchangeCard(chosen.Result, ShowWildCardSourceTypeExt::ToUsedSourceType(source));
    co_return;
  }
  co_await _popups->ShowPrepareToExchangeWildCardsPopup();
  _lastClicks->SetLastSpotName("wild_card_disabled_popup_closed");
  co_await _tovrik->RequestCampaign(std::string("wild_card_disabled_popup_closed"), Core::SpotParameters());
}

// Receives the set's id and what was chosen in it. A chosen card goes on to the purchase;
// otherwise the set was closed without one, and a campaign is requested if it is still incomplete.
// The pair is taken by value because the caller's reference may be gone after a suspension.
Task<> UIBaseCollectionsPage::TryUnlockCollectionCard(std::pair<std::string, ExchangeCardResult> unlocked) {
  if (unlocked.second.IsChosen()) {
    ExchangeCard({unlocked.second}, UsedWildCardSourceType::CardIcon).Forget();
    co_return;
  }
  UpdateNotifications();
  // With 9 cards in the set and 7 owned, missing is 2 and goes out as card_left; a full set gives
  // 0 and requests nothing.
  int missing = 0;
  for (const Collections::CardOwnership& card : Collections::CardsOf(*_wallet, unlocked.first))
    if (!card.Owned) ++missing;
  if (missing <= 0) co_return;
  _lastClicks->SetLastSpotName("uncompleted_set_closed");
  Core::SpotParameters parameters;
  parameters["card_left"] = missing;
  co_await _tovrik->RequestCampaign(std::string("uncompleted_set_closed"), parameters);
}

// Buys the chosen cards, then shows them flying to their sets. The list is taken by value because
// TryUnlockCollectionCard passes a temporary and does not await. The exchange flag goes up before
// the purchase, so counter callbacks raised inside it already find it set.
Task<> UIBaseCollectionsPage::ExchangeCard(std::vector<ExchangeCardResult> results, UsedWildCardSourceType source) {
  std::vector<ExchangeCardResult> chosen;
  std::ranges::copy_if(results, std::back_inserter(chosen), &ExchangeCardResult::IsChosen);
  // The tiles change when the cards land on them, not when they are bought.
  _isCardExchanged = true;
  // Nothing is spent unless every chosen card can be bought and the purchase is on disk.
  if (chosen.empty() || !_manager->Payouts().ExchangeWildCards(chosen)) {
    // The flag must drop before UpdateNotifications, which returns at once while it is set. The
    // same order is kept in the guard below.
    _isCardExchanged = false;
    UpdateNotifications();
    co_return;
  }
  {
    // However the animation ends, the album counts again.
    const Disposable exchanged([this] {
      _isCardExchanged = false;
      UpdateNotifications();
    });
    for (const ExchangeCardResult& card : chosen)
      _analytics->LogEvent(WildCardUsedEvent(card.Collection, card.Item, source));
    if (_collectionsContent) {
      // One visible set among the chosen is enough to leave the list where it is; only when none
      // is visible does it scroll, to the set of the first chosen card.
      const bool onScreen = std::ranges::any_of(chosen, [this](const ExchangeCardResult& card) {
        return _collectionsContent->TryGetVisibleItem(card.Collection) != nullptr;
      });
      const auto& data = _collectionsContent->Data();
      const auto first = std::ranges::find(data, chosen.front().Collection,
                                           [](const CollectionItemUIData& item) { return item.Info.Id; });
      // Rows hold two tiles, so the index is halved: the set at index 7 is in row 3.
      if (!onScreen && first != data.end())
        co_await _collectionsContent->ScrollToItemIndex(int(first - data.begin()) / 2, Ease::OutBack);
    }
    // The targets are looked up after the scroll was awaited, so a set just brought into view can
    // give its own tile instead of a corner.
    std::vector<ExchangeWildCardData> cards;
    for (const ExchangeCardResult& card : chosen)
      cards.push_back(
          {.CollectionId = card.Collection, .CardId = card.Item, .Transform = ExchangeTarget(card.Collection)});
    // The callback calls UpdateItemData directly, which does not look at _isCardExchanged, so the
    // tile changes on landing while the counters are still held back.
    co_await _popups->ShowExchangeWildCardsPopup(
        std::move(cards), _wildCardTargetPoint, _exchangeRoot,
        [this](const std::string& collection) { UpdateItemData(collection, /*bounce=*/true, /*fx=*/true); });
  }
  // Read after the purchase and the animation, so wildcard_left is what remains at this point, not
  // what the player started with.
  const std::string wildCard = WireNameOf(CurrencyType::WildCard);
  Core::SpotParameters parameters;
  parameters["wildcard_left"] =
      _wallet->Currencies.IsCurrency(wildCard) ? static_cast<int>(_wallet->Currencies.Get(wildCard).Value()) : 0;
  co_await _tovrik->RequestCampaign(std::string("wildcard_used"), parameters);
}

// Picks where a card flies: the set's tile if visible, else an anchor at the edge of the list on
// the side where the set lies, else the common target point. That last fallback also serves an id
// not in the data and an anchor that was not assigned.
Ref<Node> UIBaseCollectionsPage::ExchangeTarget(const std::string& collectionId) const {
  if (!_collectionsContent) return _wildCardTargetPoint;
  if (UICollectionItem* tile = _collectionsContent->TryGetVisibleItem(collectionId)) return Ref<Node>(tile->GetNode());
  const auto& data = _collectionsContent->Data();
  const auto found =
      std::ranges::find(data, collectionId, [](const CollectionItemUIData& item) { return item.Info.Id; });
  if (found == data.end()) return _wildCardTargetPoint;
  const int row = int(found - data.begin()) / 2;
  // Rounded up, so an odd last set gets its own row: 9 sets make 5 rows.
  const int rows = (int(data.size()) + 1) / 2;
  const float position = _collectionsContent->Scroller() ? _collectionsContent->Scroller()->NormalizedPosition() : 0;
  // The row's parity picks the side; a row further down than the view sends the card to the bottom.
  const bool left = row % 2 == 0;
  // Compares the row's share of the list with the scroll position. With 5 rows and a position of
  // 0.5, row 3 gives 0.6 and lies below, and being odd it takes the bottom right; row 2 gives 0.4
  // and takes the top left. The cast to float matters, as integer division would give 0 for each
  // row.
  const bool below = rows > 0 && position < float(row) / float(rows);
  const WorldCornersIndex corner = below ? (left ? WorldCornersIndex::BottomLeft : WorldCornersIndex::BottomRight)
                                         : (left ? WorldCornersIndex::TopLeft : WorldCornersIndex::TopRight);
  const Ref<Node> anchor = _scrollerOutOfBoundsItems.GetTransform(corner);
  return anchor ? anchor : _wildCardTargetPoint;
}

// The set's data is refreshed even when its tile is off screen, so the list holds the new state
// when the tile is next bound. UpdateState takes its own copy of the data, so the reference need
// not outlive this call.
void UIBaseCollectionsPage::UpdateItemData(const std::string& collectionId, bool bounce, bool fx) {
  if (!_collectionsContent || !_collectionsContent->HasCollectionUIData(collectionId)) return;
  const CollectionItemUIData& data = _collectionsContent->UpdateCollectionUIData(collectionId);
  if (UICollectionItem* tile = _collectionsContent->TryGetVisibleItem(collectionId)) {
    if (fx) tile->ShowExchangeFx();
    if (bounce) tile->Bounce();
    tile->UpdateState(data).Forget();
  }
}

// Silent during an exchange; whoever clears _isCardExchanged calls this afterwards to catch up.
void UIBaseCollectionsPage::UpdateNotifications() {
  if (_isCardExchanged) return;
  // The cast gives null both for a missing menu item and for one of another type, so either case
  // is skipped.
  if (auto* item = dynamic_cast<UIMainScreenCollectionMenuItem*>(_menuItem)) {
    item->SetCounter(_notifications->TotalNotifications().Value());
    if (_collectionsProgressBar) _collectionsProgressBar->UpdateCollectionsInfo();
  }
}

// The active flag is set before anything is awaited, so a second call made while the popup is up
// returns at once. The flag goes up before the screen is made non-interactable, because
// ShowCollectionInfo lets the popup through only if one of the two allows it.
Task<> UIBaseCollectionsPage::TryStartInfoTutorial() {
  if (_tutorials->IsCompleted(TutorName::TUTOR_COLLECTIONS_INFO) || _isInfoTutorialActive) co_return;
  _tutorialDisposables.Clear();
  _isInfoTutorialActive = true;
  MainScreen().SetInteractable(false);
  _metaEvents->OnCollectionsInfoShowing();
  co_await ShowCollectionInfo();
  _metaEvents->OnCollectionsInfoClicked();
  ShowCollectionTutorial();
}

// Serves both the info button and the tutorial. The tutorial has switched interactivity off by
// then, so its flag is accepted in place of it.
Task<> UIBaseCollectionsPage::ShowCollectionInfo() {
  if (!IsInteractable() && !_isInfoTutorialActive) co_return;
  _analytics->LogEvent(CollectionTutorialShownEvent());
  // The back key waits while the popup is up; the popup's own close answers it.
  const Disposable back = _navigationStack->Subscribe([] {});
  co_await _popups->ShowCollectionInfoPopup();
}

// Leads the player to the first visible set that is in progress, completed or finished. The flag
// is checked again because the tutorial may have been stopped while the info popup was up.
void UIBaseCollectionsPage::ShowCollectionTutorial() {
  if (!_isInfoTutorialActive || !_collectionsContent) return;
  UICollectionItem* target = nullptr;
  for (UICollectionItem* item : _collectionsContent->VisibleItems()) {
    const CollectionState state = item->Data().Info.State;
    if (state == CollectionState::InProgress || state == CollectionState::Completed ||
        state == CollectionState::Finished) {
      target = item;
      break;
    }
  }
  // With no such set in view there is nothing to tap, so the tutorial ends here; otherwise the
  // main screen would stay non-interactable with no tap to release it.
  if (!target) {
    StopInfoTutorial();
    return;
  }
  if (_tutorialView) {
    _tutorialView->ShowBackground(/*instantly=*/true);
    _tutorialDisposables += _tutorialView->Highlight(target->GetNode());
  }
  // The menu takes no taps while the tutorial leads to the set, so it is dimmed with the page.
  MainScreen().SetMenuDimmed(true);
  _pointerTargets->SetTargetPoint(UiPointerTargetType::FirstAvailableCollection,
                                  Ref<RectTransform>(&target->GetNode().RequireComponent<RectTransform>()));
  _metaEvents->ShowCollectionItemPointer();
  _tutorialDisposables += target->Clicked().Subscribe([this](UICollectionItem*) {
    _analytics->LogEvent(CardsTutorialCollectionTap());
    // This clears the set that holds this very subscription, so it stays the last step of the
    // handler.
    StopInfoTutorial();
  });
}

// The common way out of the tutorial, whether by the tap on the set, by hiding the page or by
// losing interactivity. Repeated calls do nothing, thanks to the flag. It undoes the dimming even
// if the tutorial ended before reaching it, and clearing the disposables drops the highlight and
// the tap subscription.
void UIBaseCollectionsPage::StopInfoTutorial() {
  if (!_isInfoTutorialActive) return;
  MainScreen().SetInteractable(true);
  MainScreen().SetMenuDimmed(false);
  _isInfoTutorialActive = false;
  if (_tutorialView) _tutorialView->HideBackground(/*instantly=*/false);
  _tutorialDisposables.Clear();
  _metaEvents->OnCollectionsHidden();
}

}  // namespace Kelvane::Zovavod
