/*
 * Turns the player's event progress, wallet and campaign state into a flat list of row records,
 * binds recycled cells to them, and answers the taps on those cells. Construct has to run before
 * Initialize, which looks up prices through the stored services; Show and Hide then open and close
 * the watch for newly available modes, and DeInitialize drops the subscriptions. Rows are found by
 * id rather than by a kept index, because the offer row can vanish while the tab is open. Buying
 * and unlocking are separate paths: a purchase only runs a campaign, while the unlock pass
 * compares wallet with progress, records the modes and plays the effects. Claims held during a
 * purchase go on through UnpauseClaiming, which is called from both paths.
 */
#include "game/meta/areas/events_content_controller.hpp"

#include <algorithm>

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/levels/level_provider_service.hpp"
#include "core/localization/localizer.hpp"
#include "core/marketing/price_info.hpp"
#include "core/marketing/product_def.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/levels_info.hpp"
#include "core/system_view/screen_blur.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/frame_streams.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/analytics/event_mode_analytics_events.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/modules/module_tokens.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/areas/areas_events_state_service.hpp"
#include "game/meta/areas/event_items.hpp"
#include "game/meta/areas/ui_areas_page.hpp"
#include "game/meta/assets/meta_assets_updater.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/navigation/event_location_navigator.hpp"
#include "game/navigation/tips_tag_provider.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"

namespace Kelvane::Zovavod {

using Core::CampaignResult;

void EventsContentController::Describe(Type<EventsContentController>& type) {
  type.Bases<ContentController>();
  type.Field("_pageEventItemTemplate", &EventsContentController::_pageEventItemTemplate);
  type.Field("_pageBackToDefaultItemTemplate", &EventsContentController::_pageBackToDefaultItemTemplate);
  type.Field("_pageCurrentDefaultItemTemplate", &EventsContentController::_pageCurrentDefaultItemTemplate);
  type.Field("_pageEventSpecialOfferTemplate", &EventsContentController::_pageEventSpecialOfferTemplate);
  type.Field("_delayBeforePurchaseFx", &EventsContentController::_delayBeforePurchaseFx);
  type.Field("_delayAfterPurchaseFx", &EventsContentController::_delayAfterPurchaseFx);
  type.Field("_viewportRect", &EventsContentController::_viewportRect);
  type.Field("_fxRoot", &EventsContentController::_fxRoot);
  type.Field("_itemBackToDefaultHeight", &EventsContentController::_itemBackToDefaultHeight);
  type.Field("_itemEventHeight", &EventsContentController::_itemEventHeight);
}

// The references are kept as plain pointers, so the services must outlive this controller. Only
// tasksController arrives as a pointer and may therefore be null; it is handed on to the mode
// cells as it is.
void EventsContentController::Construct(TovrikServiceWrapper& tovrik, Core::PriceList& prices, PopupsController& popups,
                                        Core::BlurController& blur, IFlyingElementsAnimator& flyingElements,
                                        AreasEventsStateService& areasEventsState,
                                        PurchasesRewardClaimer& rewardClaimer, LastClicksProvider& lastClicks,
                                        TasksController* tasksController, IEventLocationNavigator& eventNavigator) {
  _eventNavigator = &eventNavigator;
  _tovrik = &tovrik;
  _priceList = &prices;
  _popups = &popups;
  _blur = &blur;
  _flyingElements = &flyingElements;
  _areasEventsState = &areasEventsState;
  _rewardClaimer = &rewardClaimer;
  _lastClicks = &lastClicks;
  _tasksController = tasksController;
}

ModesListInputs EventsContentController::Inputs() const {
  return {AreasPage->EventsConfig(), AreasPage->EventsProgress(), AreasPage->CommonProfile(), AreasPage->Wallet(),
          AreasPage->Localizer()};
}

const LocationPopupSetupsSource* EventsContentController::LocationsPopupSource() const {
  return AreasPage->ConfigProvider().EventsLocationsPopupSource();
}

const LocationsSource* EventsContentController::LocationsSource() const {
  return AreasPage->ConfigProvider().EventsLocationsSource();
}

void EventsContentController::Initialize(IAreasPage& page) {
  ContentController::Initialize(page);
  for (const EventConfigItemData& item : page.EventsConfig().Events.Items)
    FindPrices(item.Id, ModeButtonInTabSpot, {{"mode", item.Id}});
  FindPrices(SpecialOffer, ModeButtonSpecialSpot, {});
}

// Takes the first non-consumable, purchasable product of the spot's campaign and waits for its
// price. The entry under the key is written once and never replaced, so later price updates do not
// change it. When there is no campaign or no fitting product, the key gets an empty text and
// false.
void EventsContentController::FindPrices(const std::string& key, const std::string& spot,
                                         const Core::SpotParameters& parameters) {
  const std::optional<Core::CampaignHandle> campaign = _tovrik->CampaignFor(spot, parameters, /*silent=*/true);
  if (campaign && campaign->Campaign) {
    const auto products = _tovrik->GetProductsDefsFor(*campaign);
    for (const Core::ProductDef& product : products.value_or(std::vector<Core::ProductDef>{})) {
      if (product.Type != Tovrik::ProductType::NonConsumable || !product.Purchasable()) continue;
      // The key is captured by value because the price may arrive after this call has returned.
      // The subscription also uses this object, so it sits in _disposable, which DeInitialize
      // clears.
      _disposable += _priceList->PriceOf(product.Id).Subscribe([this, key](const Core::PriceInfo& price) {
        if (!_prices.contains(key)) _prices[key] = {price.GetPriceString(nullptr), true};
      });
      // One product is enough for a key; returning here also skips the fallback below, which would
      // otherwise claim the key before a late price could be stored.
      return;
    }
  }
  if (!_prices.contains(key)) _prices[key] = {"", false};
}

// An empty optional means that the price has not arrived yet, while a pair with false means that
// the lookup found nothing to sell. CellView shows both without a price.
std::optional<std::pair<std::string, bool>> EventsContentController::PriceOf(const std::string& key) const {
  const auto found = _prices.find(key);
  if (found == _prices.end()) return std::nullopt;
  return found->second;
}

// Ends the price subscriptions and the per-frame cell watchers, both of which call back into this
// object. The tap subscriptions of the cells are not among them: they belong to the page's own
// Disposables.
void EventsContentController::DeInitialize() {
  _hasOfferData = false;
  _disposable.Clear();
  ClearCellToShowDisposables();
  ContentController::DeInitialize();
}

Task<> EventsContentController::Show(OpeningTabSource source) {
  // Set up before the base class shows the content, because CellView attaches a visibility watcher
  // only if the flag and the list of new modes are already filled.
  InitNotificationState();
  co_await ContentController::Show(source);
  if (_closePreviewButton) _closePreviewButton->GetNode().SetActive(true);
  // Modes that reached the wallet while the tab was closed are unlocked now; the scroll buttons
  // are set up only after that pass, including its effects, has ended.
  co_await TryCompletePurchasedItems(ToUnlockType(source));
  InitializeScrollButtons();
}

void EventsContentController::Hide() {
  DeinitNotificationState();
  if (_closePreviewButton) _closePreviewButton->GetNode().SetActive(false);
  ContentController::Hide();
}

// Evaluated afresh on each call, from the configuration switch, the campaign and its products.
// TryRemoveOffer relies on this to notice that an offer listed earlier no longer applies.
bool EventsContentController::HasOffer() {
  if (!AreasPage->EventsConfig().IsSpecialOfferTabShow) return false;
  const std::optional<Core::CampaignHandle> campaign = _tovrik->CampaignFor(ModeButtonSpecialSpot, {}, true);
  if (!campaign || !campaign->Campaign) return false;
  const auto products = _tovrik->GetProductsDefsFor(*campaign);
  return products && IsSpecialOfferListable(Inputs(), *products);
}

// The order of the pushes is the order on screen: the way back, then the offer, then the modes. If
// either source is null the mode rows are left out, but the first two can still appear.
std::vector<std::shared_ptr<IBaseAreasPageItemData>> EventsContentController::CreateData(
    const Zovavod::LocationsSource* locationsSource, const LocationPopupSetupsSource* popupSource) {
  std::vector<std::shared_ptr<IBaseAreasPageItemData>> result;
  if (!AreasPage->EventsProgress().CurrentEvent.Value().empty())
    result.push_back(std::make_shared<AreasPageBackToDefaultItemData>());
  // Remembers whether the offer row is part of the list, so that TryRemoveOffer can tell a row to
  // be removed from one that was never there.
  _hasOfferData = HasOffer();
  if (_hasOfferData) result.push_back(std::make_shared<AreasPageEventSpecialOfferItemData>());
  if (locationsSource && popupSource)
    for (auto& record : BuildModeRecords(Inputs(), *locationsSource, *popupSource)) result.push_back(std::move(record));
  return result;
}

// The height has to suit the template that CellView picks for the same record. With the default
// values, mode and offer rows take 420 and any other record takes 200.
float EventsContentController::CellSize(int dataIndex) {
  const IBaseAreasPageItemData* record = Data.at(static_cast<size_t>(dataIndex)).get();
  const bool tall = dynamic_cast<const AreasPageEventItemData*>(record) ||
                    dynamic_cast<const AreasPageEventSpecialOfferItemData*>(record);
  return tall ? _itemEventHeight : _itemBackToDefaultHeight;
}

namespace {

/// The game that leaving every mode leads back to: the space league while the player is in it, else the farm.
std::string DefaultModeName(IAreasPage& page) {
  return page.Localizer().Translate(page.SpaceLeagueProgress().IsSpaceModeOn.Value() ? "space.league.title.zovavod"
                                                                                     : "zovavod.modes.main.mode");
}

}  // namespace

// Falls back in steps: with no current mode it gives the regular game's name, with a popup setup
// the translated name, and with no setup the raw mode id, so the label is not left blank for an
// unconfigured mode.
std::string EventsContentController::CurrentModeName() const {
  const std::string& current = AreasPage->EventsProgress().CurrentEvent.Value();
  const Core::ILocalizer& localizer = AreasPage->Localizer();
  if (current.empty()) return DefaultModeName(*AreasPage);
  const LocationPopupSetupsSource* popups = LocationsPopupSource();
  const LocationPopupSetup* setup = popups ? popups->Get(current) : nullptr;
  return setup ? localizer.Translate(setup->NameKey) : current;
}

// Picks template and setup by the record's dynamic type; a type without a branch throws instead of
// showing an empty row. Views come from the list's pool, so each branch must overwrite whatever
// the previous row left on the cell.
Node& EventsContentController::CellView(RecyclingList& list, int dataIndex) {
  const std::shared_ptr<IBaseAreasPageItemData>& record = Data.at(static_cast<size_t>(dataIndex));
  const bool showPrice = AreasPage->EventsConfig().ShowPriceOnModeButton;
  Node* view = nullptr;
  if (const auto* mode = dynamic_cast<const AreasPageEventItemData*>(record.get())) {
    view = &list.Dequeue(_pageEventItemTemplate);
    auto& cell = view->RequireComponent<UIAreasPageEventItem>();
    // A pooled cell keeps its subscriptions when it comes back for another row. Handlers are
    // attached only while it is uninitialized; doing so on each binding would make one tap run its
    // handler several times.
    if (!cell.IsInitialized()) {
      DisposableSet& set = AreasPage->Disposables();
      set += cell.LockedClicked().Subscribe([this](auto pair) { OnLockedClicked(pair.first, pair.second); });
      set += cell.ViewClicked().Subscribe([this](UIAreasPageEventItem* item) { OnViewClicked(item); });
      set += cell.PlayClicked().Subscribe([this](UIAreasPageEventItem* item) { OnPlayClicked(item); });
      set += cell.BuyClicked().Subscribe([this](UIAreasPageEventItem* item) { OnBuyClicked(item); });
    }
    cell.Setup(AreasPage->Localizer(), *mode, AreasPage->EventsProgress(), _tasksController,
               AreasPage->ConfigProvider(), AreasPage->AudioService());
    const auto price = PriceOf(mode->EventId);
    // The stored pair is text then flag, while SetPrice takes flag then text. The else branch
    // matters as much: it wipes the price that a reused cell may still carry from another mode.
    if (showPrice && price)
      cell.SetPrice(price->second, price->first);
    else
      cell.SetPrice(false, "");
    // The glow flag lives in the record, so a mode unlocked while its row was out of view still
    // bounces when it is scrolled in.
    if (mode->IsGlowEffect) cell.StartBounce();
  } else if (dynamic_cast<const AreasPageBackToDefaultItemData*>(record.get())) {
    view = &list.Dequeue(_pageBackToDefaultItemTemplate);
    auto& cell = view->RequireComponent<UIAreasPageBackToDefaultItem>();
    if (!cell.IsInitialized())
      AreasPage->Disposables() += cell.BackButtonClicked().Subscribe([this] { OnBackToDefaultClicked(); });
    // The way back names the mode that it leaves.
    cell.Setup(AreasPage->Localizer(), CurrentModeName());
  } else if (dynamic_cast<const AreasPageCurrentDefaultItemData*>(record.get())) {
    view = &list.Dequeue(_pageCurrentDefaultItemTemplate);
    view->RequireComponent<UIAreasPageCurrentDefaultItem>().Setup(AreasPage->Localizer(), CurrentModeName());
  } else if (dynamic_cast<const AreasPageEventSpecialOfferItemData*>(record.get())) {
    view = &list.Dequeue(_pageEventSpecialOfferTemplate);
    auto& cell = view->RequireComponent<UIAreasPageEventSpecialOfferItem>();
    if (!cell.IsInitialized())
      AreasPage->Disposables() += cell.BuyClicked().Subscribe([this](auto*) { OnSpecialBuyClicked(); });
    cell.Setup(AreasPage->Localizer());
    const auto price = PriceOf(SpecialOffer);
    if (showPrice && price)
      cell.SetPrice(price->second, price->first);
    else
      cell.SetPrice(false, "");
  } else {
    const IBaseAreasPageItemData& kind = *record;
    throw std::runtime_error("Not found item for " + std::string(typeid(kind).name()) + " data");
  }
  const std::string id = record->Id();
  // The node's name is more than a label: CheckCellToShowVisibility compares it with the awaited
  // id to find out whether this view still shows the same mode.
  view->SetName(id);
  if (_needToHideNotification && std::ranges::find(_eventsToShow, id) != _eventsToShow.end())
    CreateCellToShowDisposable(id, *view);
  return *view;
}

// Returns the first row with this id, or -1 when there is none. An index is valid only until Data
// changes, so look it up again after a removal or a rebuild.
int EventsContentController::IndexOf(const std::string& id) const {
  for (size_t i = 0; i < Data.size(); ++i)
    if (Data[i]->Id() == id) return static_cast<int>(i);
  return -1;
}

// Searches only the cells that the list currently shows. Null therefore means that the mode is
// scrolled out, not listed, or that there is no scroller, and callers have to cope with it.
UIAreasPageEventItem* EventsContentController::ActiveCellOf(const std::string& id) const {
  if (!_scroller) return nullptr;
  for (const auto& [index, view] : _scroller->VisibleCells()) {
    if (!view) continue;
    auto* cell = view->GetComponent<UIAreasPageEventItem>();
    if (cell && cell->ItemData().EventId == id) return cell;
  }
  return nullptr;
}

LevelMode EventsContentController::GetLevelMode() const {
  return AreasPage->SpaceLeagueProgress().IsSpaceModeOn.Value() ? LevelMode::Space : LevelMode::Default;
}

// Taps

void EventsContentController::OnLockedClicked(UIAreasPageEventItem* cell, bool visible) {
  if (!cell || !AreasPage->IsInteractable()) return;
  const int index = IndexOf(cell->ItemData().EventId);
  if (index < 0) return;
  auto* record = dynamic_cast<AreasPageEventItemData*>(Data[static_cast<size_t>(index)].get());
  if (!record) return;
  record->IsLockedTutorial = visible;
  cell->UpdateData(*record);
  cell->ShowLockedBubble(visible);
}

void EventsContentController::OnViewClicked(UIAreasPageEventItem* cell) {
  if (!cell || !AreasPage->IsInteractable()) return;
  const std::string id = cell->ItemData().EventId;
  AreasPage->AnalyticsService().LogEvent(TimeLimitedEventViewEvent(Strings::ToLower(id)));
  AreasPage->AudioService().PlaySound(UiSounds::Click).Forget();
  ShowPreview(id, 0);
}

void EventsContentController::OnPlayClicked(UIAreasPageEventItem* cell) {
  if (!cell || !AreasPage->IsInteractable()) return;
  Play(cell->ItemData().EventId).Forget();
}

// The id is taken by value, since the task can outlive the tapped cell and its data. A mode
// without progress first gets an entry marked as not purchased; one that the configuration does
// not list gives control back and stops.
Task<> EventsContentController::Play(std::string eventId) {
  AreasPage->AudioService().PlaySound(UiSounds::Click).Forget();
  AreasPage->SetInteractable(false);
  TimeLimitedEventsProgress& progress = AreasPage->EventsProgress();
  if (!progress.HasEventProgress(eventId)) {
    const EventConfigItemData* item = AreasPage->EventsConfig().Events.TryGetItem(eventId);
    if (!item) {
      AreasPage->SetInteractable(true);
      co_return;
    }
    progress.AddEventProgress(eventId, *item, /*isPurchased=*/false);
  }
  // Picking the mode that is already running needs no restart and only leads to the home page.
  if (progress.CurrentEvent.Value() != eventId) {
    // The farm starts again in the mode: its location, its home page and its music.
    _eventNavigator->GoToEventLocation(eventId, AreasPage->CancellationToken()).Forget();
    co_return;
  }
  co_await AreasPage->MainScreen().NavigateToPage(MainScreenPageType::Home);
}

void EventsContentController::OnBackToDefaultClicked() {
  if (!AreasPage->IsInteractable()) return;
  AreasPage->AudioService().StopAllSoundInCategory(Core::CategoryOf<AmbientMusicCategory>, -1).Forget();
  // Has to be sent before CurrentEvent is cleared, because SendExitEvent reads the mode being left
  // from there. The destination is the level mode, for instance the space one while the space
  // league is on.
  SendExitEvent(DescriptionOf(GetLevelMode()));
  TimeLimitedEventsProgress& progress = AreasPage->EventsProgress();
  // A copy, not a reference: the id is still needed for the parameters below, after CurrentEvent
  // has been set to empty.
  const std::string current = progress.CurrentEvent.Value();
  AreasPage->AudioService().PlaySound(UiSounds::Click).Forget();
  progress.CurrentEvent.Set("");
  // The cleared mode must be stored before the restart requested below, or the game could come up
  // in the old mode again.
  progress.Save(/*immediately=*/true);
  AreasPage->SetInteractable(false);
  Core::SpotParameters parameters;
  parameters["mode"] = Strings::ToLower(current);
  parameters["source"] = std::string("tabbar");
  AreasPage->Token().Finish(MetaResult{.Source = LevelSource::MainScreen,
                                       .ResultType = MetaResultType::Restart,
                                       .TovrikSpotName = "mode_exit",
                                       .TovrikParams = std::move(parameters)},
                            AreasPage->TipsTagProvider().GetTipsTag());
}

// With no current mode the level mode stands in for the mode being left, so the event always
// carries a name there.
void EventsContentController::SendExitEvent(const std::string& nextMode) {
  const std::string& current = AreasPage->EventsProgress().CurrentEvent.Value();
  const std::string level = DescriptionOf(GetLevelMode());
  AreasPage->AnalyticsService().LogEvent(TimeLimitedEventExitEvent(
      nextMode, current.empty() ? level : Strings::ToLower(current), WireNameOf(EventExitSource::Tabbar), level));
}

// Buying

void EventsContentController::OnBuyClicked(UIAreasPageEventItem* cell) {
  if (!cell || !AreasPage->IsInteractable()) return;
  AreasPage->AudioService().PlaySound(UiSounds::Click).Forget();
  Core::SpotParameters parameters;
  parameters["mode"] = Strings::ToLower(cell->ItemData().EventId);
  TryBuyItem(ModeButtonInTabSpot, std::move(parameters)).Forget();
}

void EventsContentController::OnSpecialBuyClicked() {
  if (!AreasPage->IsInteractable()) return;
  AreasPage->AudioService().PlaySound(UiSounds::Click).Forget();
  TryBuyItem(ModeButtonSpecialSpot, {}).Forget();
}

// Runs the campaign of a spot under a blur and hands failures to ProcessError. The result starts
// as NoInternet, so an unreachable network skips the request and goes straight to the error popup.
Task<> EventsContentController::TryBuyItem(std::string spot, Core::SpotParameters parameters) {
  Disposable blur = _blur->Blur();
  CampaignResult result = CampaignResult::NoInternet;
  if (AreasPage->NetworkService().IsNetworkReachable()) {
    _lastClicks->SetLastSpotName(spot);
    const std::optional<Core::CampaignHandle> campaign = _tovrik->CampaignFor(spot, parameters, false);
    // A campaign that was found is requested by its handle; otherwise the request goes out by spot
    // and parameters. ProcessError retries in the second way only.
    result = campaign ? co_await _tovrik->RequestCampaign(campaign, &blur)
                      : co_await _tovrik->RequestCampaign(spot, parameters, &blur);
  }
  if (result == CampaignResult::NoInternet || result == CampaignResult::Failed) {
    blur.Dispose();
    blur = _blur->Blur();
    result = co_await ProcessError(result, spot, parameters, &blur);
  }
  // After Applied the claims stay held, because the unlock pass releases them once the new mode
  // has been shown. Any other outcome brings no unlock, so they must be released here or they
  // would keep waiting.
  if (result != CampaignResult::Applied) UnpauseClaiming();
  blur.Dispose();
}

// Asks the player before each retry. For example, Failed, retry, Failed, retry, Applied shows two
// popups and returns Applied. Closing the popup gives Aborted, and a network still unreachable
// after it gives NoInternet without another popup. A retry that ends in any further result leaves
// the loop and is reported as Aborted.
Task<CampaignResult> EventsContentController::ProcessError(CampaignResult result, std::string spot,
                                                           Core::SpotParameters parameters, Disposable* blur) {
  while (result == CampaignResult::NoInternet || result == CampaignResult::Failed) {
    if (co_await _popups->ShowRewardErrorPopup(result, false) == Core::Popup::Result::Close)
      co_return CampaignResult::Aborted;
    if (!AreasPage->NetworkService().IsNetworkReachable()) co_return CampaignResult::NoInternet;
    result = co_await _tovrik->RequestCampaign(spot, parameters, blur);
    if (result == CampaignResult::Applied) co_return CampaignResult::Applied;
  }
  co_return CampaignResult::Aborted;
}

void EventsContentController::UnpauseClaiming() {
  // Claims can be paused only on a UIBaseAreasPage; with another implementation of the page this
  // does nothing.
  if (auto* page = dynamic_cast<UIBaseAreasPage*>(AreasPage)) page->UnpauseClaiming();
}

// Unlocking

Task<> EventsContentController::TryCompletePurchasedItems(EventUnlockType unlockType) {
  _isNeedCompletedPurchase = true;
  if (_isCompletePurchaseAnim) co_return;
  while (_isNeedCompletedPurchase) {
    // Lowered before the pass, not after it, so that a request arriving while the pass is
    // suspended is kept for the next round.
    _isNeedCompletedPurchase = false;
    _isCompletePurchaseAnim = true;
    co_await TryCompletePurchaseItem(unlockType);
    _isCompletePurchaseAnim = false;
  }
}

// Works in two stages: first all new modes are recorded and saved, then they are presented one by
// one. Modes are gathered in the order of the enumeration's values, which is also the order of the
// effects.
Task<> EventsContentController::TryCompletePurchaseItem(EventUnlockType unlockType) {
  std::vector<std::string> types;
  TimeLimitedEventsProgress& progress = AreasPage->EventsProgress();
  for (const TimeLimitedEventType type : ValuesOf<TimeLimitedEventType>()) {
    const std::string id = WireNameOf(type);
    // A held mode that the configuration does not list cannot be recorded; it waits until it is listed again.
    if (!AreasPage->EventsConfig().Events.TryGetItem(id)) continue;
    if (TimeLimitedEventTypeUtil::HasEvent(AreasPage->Wallet(), type) && !progress.IsEventOpened(id))
      types.push_back(id);
  }
  // A mode granted again finds nothing new, and the claims that waited for its unlock go on at once.
  if (types.empty()) {
    UnpauseClaiming();
    co_return;
  }
  AreasPage->SetInteractable(false);
  // Comes before the IndexOf calls below, since taking out the offer row moves the rows after it
  // up by one.
  TryRemoveOffer();
  for (const std::string& id : types) ApplyBuyEvent(id);
  // Written before any effect, so that a quit in the middle leaves every mode unlocked.
  progress.Save(/*immediately=*/true);
  const CancellationToken token = AreasPage->CancellationToken();
  // Scrolling and effects wait until the main screen stands still; cancellation ends the wait,
  // with the unlocks already saved.
  while (AreasPage->MainScreen().IsAnimating().Value()) {
    if (!co_await NextFrame(token).UnlessCanceled()) co_return;
  }
  for (size_t i = 0; i < types.size(); ++i) {
    const std::string& id = types[i];
    const bool isFirst = i == 0;
    const bool isLast = i + 1 == types.size();
    const int index = IndexOf(id);
    if (index < 0) {
      // A mode without a row gets no effect, and if it is the last one nothing later in the loop
      // would release the claims.
      if (isLast) UnpauseClaiming();
      continue;
    }
    // Scrolling brings the row into view so that ActiveCellOf can find a cell for it. An inactive
    // list is left where it is, and the mode is then completed with or without a cell.
    if (_scroller && _scroller->GetNode().IsActive()) co_await ScrollToIndexByButton(index, Ease::OutBack);
    if (token.IsCancellationRequested()) co_return;
    UIAreasPageEventItem* cell = ActiveCellOf(id);
    // The pauses lie between modes only. With the defaults and two modes: first effect, 0.65 s,
    // scroll, 0.15 s, second effect. TryDelay gives true on cancellation, in which case the
    // remaining effects are dropped but the claims still go on.
    if (!isFirst && co_await TryDelay(_delayBeforePurchaseFx)) {
      UnpauseClaiming();
      co_return;
    }
    // During the pause the list may have reused the view for another row, so the cell is looked up
    // again instead of trusting the earlier pointer.
    if (!isFirst) cell = ActiveCellOf(id);
    CompleteBuyItem(id, unlockType, cell, isLast);
    if (cell && !isLast && co_await TryDelay(_delayAfterPurchaseFx)) {
      UnpauseClaiming();
      co_return;
    }
  }
  AreasPage->SetInteractable(true);
}

void EventsContentController::CompleteBuyItem(const std::string& eventId, EventUnlockType unlockType,
                                              UIAreasPageEventItem* item, bool isLast) {
  ApplyBuyEvent(eventId);
  // Assets and levels are fetched ahead only for players who have passed enough common levels; at
  // exactly UnlockRestoredLevel the download already starts.
  if (PassedLevelsOf(AreasPage->CommonProfile(), Core::DefaultLevelsName::Common) >=
      AreasPage->EventsConfig().UnlockRestoredLevel)
    PreloadEvent(eventId);
  UpdateItem(eventId, item, true);
  // With a cell, the claims wait for the end of the flying effect; without one there is nothing to
  // wait for, so the last mode releases them directly.
  if (item) {
    item->StartBounce();
    ShowUnlockLocationEffect(&item->GetNode(), isLast).Forget();
  } else if (isLast) {
    UnpauseClaiming();
  }
  AreasPage->AnalyticsService().LogEvent(
      TimeLimitedEventUnlockedEvent(Strings::ToLower(eventId), DescriptionOf(GetLevelMode()), WireNameOf(unlockType)));
}

// Marks the mode as purchased in the progress but does not save; the caller decides when to write.
// An id missing from the configuration is ignored.
void EventsContentController::ApplyBuyEvent(const std::string& eventId) {
  const EventConfigItemData* item = AreasPage->EventsConfig().Events.TryGetItem(eventId);
  if (item) AreasPage->EventsProgress().AddEventProgress(eventId, *item, /*isPurchased=*/true);
}

void EventsContentController::PreloadEvent(const std::string& eventId) {
  AreasPage->MetaAssetsUpdater().TryDownloadEventLocation(eventId).Forget();
  AreasPage->LevelProviderService().PrepareLevels(eventId).Forget();
}

// The record in Data is replaced even when no cell is given, so that a row scrolled in later is
// bound as unlocked. The cell, if there is one, is refreshed from that same record.
void EventsContentController::UpdateItem(const std::string& itemId, UIAreasPageEventItem* item, bool isGlowEffect) {
  const int index = IndexOf(itemId);
  if (index < 0) return;
  auto record = std::make_shared<AreasPageEventItemData>(
      UnlockedModeRecord(Inputs(), LocationsPopupSource(), itemId, isGlowEffect));
  Data[static_cast<size_t>(index)] = record;
  if (!item) return;
  item->GetNode().SetActive(false);
  item->UpdateData(*record);
  item->GetNode().SetActive(true);
}

// The effect is optional: without a live cell or an animator it is skipped, yet the last mode must
// still release the claims. That is why the release stands outside the condition.
Task<> EventsContentController::ShowUnlockLocationEffect(Ref<Node> cell, bool isLast) {
  if (cell && _flyingElements) {
    const Vec3 at = cell->Position();
    co_await _flyingElements->PlayFly(_fxRoot ? _fxRoot : cell, FlyingElementType::NewLocation, at, at, 1, {}, {}, {});
  }
  if (isLast) UnpauseClaiming();
}

// Acts only if the offer row was listed and the offer has since ceased to apply, as after its
// purchase. Data and the list have to change together, hence the reload, which passes the present
// scroll position.
void EventsContentController::TryRemoveOffer() {
  if (!_hasOfferData || HasOffer()) return;
  const int index = IndexOf(AreasPageEventSpecialOfferItemData().Id());
  if (index >= 0) Data.erase(Data.begin() + index);
  _hasOfferData = false;
  if (_scroller) _scroller->ReloadData(_scroller->NormalizedPosition());
}

// The result is true when the page was cancelled, not when the time ran out; callers use it to
// stop.
Task<bool> EventsContentController::TryDelay(float seconds) {
  const CancellationToken token = AreasPage->CancellationToken();
  co_await Delay(seconds, token).UnlessCanceled();
  co_return token.IsCancellationRequested();
}

// New modes

void EventsContentController::InitNotificationState() {
  const auto& changed = _areasEventsState->ChangedIds();
  _needToHideNotification = changed.Count() > 0;
  if (!_needToHideNotification) return;
  _eventsToShow = changed.Items();
  ClearCellToShowDisposables();
}

// Leaves the service's changes alone. If two of three new modes were seen before the tab closed,
// the next Show takes its list from the service again and does not remember those two.
void EventsContentController::DeinitNotificationState() {
  if (!_needToHideNotification) return;
  ClearCellToShowDisposables();
  _eventsToShow.clear();
}

// Keeps at most one watcher per mode, however often its row is bound. The watcher holds a Ref and
// tests it each frame, since the view may be gone by then.
void EventsContentController::CreateCellToShowDisposable(const std::string& eventId, Node& cell) {
  if (_itemsDisposables.contains(eventId)) return;
  Ref<Node> view = &cell;
  _itemsDisposables[eventId] = FrameStreams::EveryFrame().Subscribe([this, view, eventId] {
    if (view) CheckCellToShowVisibility(*view, eventId);
  });
  // Checked at once for a cell that is already in view, and only after the watcher is registered:
  // a seen cell erases its own watcher, so the reverse order would leave one running for a mode
  // already seen.
  CheckCellToShowVisibility(cell, eventId);
}

void EventsContentController::CheckCellToShowVisibility(Node& cell, const std::string& eventId) {
  // A recycled row may show another mode by now.
  if (cell.Name() != eventId || !cell.IsActive()) return;
  // The assigned viewport comes first and the scroller's own rectangle second; with neither,
  // nothing counts as seen.
  const RectTransform* viewport = _viewportRect ? _viewportRect.Get() : (_scroller ? &_scroller->GetRect() : nullptr);
  if (!viewport) return;
  // Only the vertical edges count, and touching them is enough. In a viewport from 0 to 500, a
  // cell from 100 to 520 is not seen yet, while one from 80 to 500 is.
  if (!IsCellSeen(cell.RequireComponent<RectTransform>().ScreenBounds(), viewport->ScreenBounds())) return;
  _itemsDisposables.erase(eventId);
  const auto found = std::ranges::find(_eventsToShow, eventId);
  if (found == _eventsToShow.end()) return;
  _eventsToShow.erase(found);
  if (!_eventsToShow.empty()) return;
  // Reached once, when the last awaited mode has been seen. The flag, the watchers and the
  // service's changes are all reset before observers are told, so they find the finished state.
  _needToHideNotification = false;
  ClearCellToShowDisposables();
  _areasEventsState->ResetEventsChanges();
  _allNewEventsViewed.OnNext();
}

void EventsContentController::ClearCellToShowDisposables() { _itemsDisposables.clear(); }

// Preview

Task<> EventsContentController::LoadLocationPreview(std::string locationId, int, CancellationToken token) {
  IMainScreen& screen = AreasPage->MainScreen();
  AreasPage->SetInteractable(false);
  screen.SetInteractable(false);
  if (!co_await AreasPage->LocationsSwitcher().TryCacheEventLocation(locationId)) {
    AreasPage->SetInteractable(true);
    screen.SetInteractable(true);
    co_return;
  }
  co_await AreasPage->LocationsManager().LoadEventPreviewLocation(locationId);
  if (token.IsCancellationRequested()) co_return;
  co_await screen.PlayThemeMusicAsync(locationId);
  EventLocationController* preview = AreasPage->LocationsManager().EventPreviewLocation();
  if (!preview) {
    AreasPage->SetInteractable(true);
    screen.SetInteractable(true);
    co_return;
  }
  // A location with an intro has its ambient music paused before the cutscene starts.
  if (preview->HasIntro())
    co_await AreasPage->AudioService().PauseAllSoundsInCategory(Core::CategoryOf<AmbientMusicCategory>, 0);
  if (!co_await NextFrame(token).UnlessCanceled() || token.IsCancellationRequested()) co_return;
  preview->ShowBuilt();
  preview->SetVisible(true);
  screen.HideCurrentPage(false).Forget();
  ChangeState(PageState::Preview);
  AreasPage->SetInteractable(true);
  // The page accepts input again before this wait, so it is usable while the cutscene plays; the
  // task itself ends only with the cutscene or its cancellation.
  co_await preview->PlayCutscene(true, token).UnlessCanceled();
}

// Brings back the current mode's music and the page first and removes the preview last, so the
// location stays loaded until the page has returned.
Task<> EventsContentController::UnloadLocationPreview() {
  AreasPage->SetInteractable(false);
  co_await NextFrame(CutsceneCts.Token()).UnlessCanceled();
  AreasPage->MainScreen().PlayThemeMusicAsync(AreasPage->EventsProgress().CurrentEvent.Value()).Forget();
  if (IMetaLocationController* current = AreasPage->LocationsManager().CurrentLocation())
    if (current->HasIntro())
      AreasPage->AudioService().PauseAllSoundsInCategory(Core::CategoryOf<AmbientMusicCategory>, 0).Forget();
  co_await AreasPage->MainScreen().ShowCurrentPage(true);
  ChangeState(PageState::Content);
  // The cutscene plays on the preview location, so it is cancelled before that location is
  // unloaded.
  CutsceneCts.Cancel();
  HasCutscene = false;
  AreasPage->LocationsManager().UnloadEventPreviewLocation();
}

}  // namespace Kelvane::Zovavod
