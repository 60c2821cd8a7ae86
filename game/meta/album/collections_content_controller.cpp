/*
 * Feeds the album's scrolling list of sets, several tiles to a row, and runs what a tap on a tile
 * leads to. Show takes a snapshot of the sets from the manager, and the list then asks back for
 * the count, height and view of its rows, which follow from that snapshot. While shown, a check on
 * each frame notices when the list has moved, reports sets that have come into view and updates
 * the two scroll buttons. Construct and Initialize have to run before Show, which relies on the
 * services and on the list having its source.
 */
#include "game/meta/album/collections_content_controller.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/frame_streams.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/node_document.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/meta/album/text_tooltip.hpp"
#include "game/meta/album/ui_collection_item.hpp"
#include "game/meta/album/ui_collections_page.hpp"
#include "game/meta/collections/collection_notifications_controller.hpp"
#include "game/meta/collections/collections_analytics_events.hpp"
#include "game/meta/collections/collections_manager.hpp"
#include "game/meta/collections/content_provider/collections_content_cache.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/meta/common/areas_page_scroll_button.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

void CollectionsContentController::Describe(Type<CollectionsContentController>& type) {
  type.Bases<Component>();
  type.Field("_itemsPackTemplate", &CollectionsContentController::_itemsPackTemplate);
  type.Field("_content", &CollectionsContentController::_content);
  type.Field("_scroller", &CollectionsContentController::_scroller);
  type.Field("_cellsInRow", &CollectionsContentController::_cellsInRow);
  type.Field("_topScrollButton", &CollectionsContentController::_topScrollButton);
  type.Field("_bottomScrollButton", &CollectionsContentController::_bottomScrollButton);
  type.Field("_scrollButtonsShowDuration", &CollectionsContentController::_scrollButtonsShowDuration).Range(0, 60);
  type.Field("_scrollByButtonsDuration", &CollectionsContentController::_scrollByButtonsDuration);
  type.Field("_lockedCollectionInfoTextKey", &CollectionsContentController::_lockedCollectionInfoTextKey);
  type.Field("_claimNotSavedTitleKey", &CollectionsContentController::_claimNotSavedTitleKey);
  type.Field("_claimNotSavedTextKey", &CollectionsContentController::_claimNotSavedTextKey);
  type.Field("_tooltipArea", &CollectionsContentController::_tooltipArea);
  type.Field("_tooltipOffsetY", &CollectionsContentController::_tooltipOffsetY);
  type.Field("_viewportRect", &CollectionsContentController::_viewportRect);
  type.Field("_itemHeight", &CollectionsContentController::_itemHeight);
}

// Only addresses are kept, so these services have to outlive the component.
void CollectionsContentController::Construct(Core::ILocalizer& localizer, Core::AudioService& audio,
                                             TovrikServiceWrapper& tovrik, Core::AnalyticsService& analytics,
                                             CollectionsManager& manager, PopupsController& popups,
                                             CollectionsProgress& progress, PlayerProgress& player,
                                             CollectionNotificationsController& notifications,
                                             CollectionsContentProvider& contentProvider,
                                             CollectionsContentCache& contentCache) {
  _contentCache = &contentCache;
  _localizer = &localizer;
  _audio = &audio;
  _tovrik = &tovrik;
  _analytics = &analytics;
  _manager = &manager;
  _popups = &popups;
  _progress = &progress;
  _player = &player;
  _notifications = &notifications;
  _contentProvider = &contentProvider;
}

// Takes the height from the template's own data: the second number of SizeDelta on the root's
// RectTransform, so [900, 420] gives 420. A missing or malformed size, or a height of zero or
// less, ends in the fallback, and so does a template that throws while loading, after a log entry.
float CollectionsContentController::TemplateHeight(const std::string& address, float otherwise) {
  try {
    const std::shared_ptr<Template> row = Template::Load(Assets::Current(), address);
    for (const NodeDocument::Part& part : row->Root().Components) {
      if (part.Key != "RectTransform") continue;
      const Json& size = part.Fields.value("SizeDelta", Json());
      if (size.is_array() && size.size() == 2 && size[1].is_number() && size[1].get<float>() > 0)
        return size[1].get<float>();
    }
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The album's row template {} gives no height: {}", address, error.what()));
  }
  return otherwise;
}

void CollectionsContentController::Initialize(UIBaseCollectionsPage& page) {
  _collectionsPage = &page;
  // Every row is as high as the row template.
  _itemHeight = TemplateHeight(_itemsPackTemplate, _itemHeight);
  // The height is settled before the list gets its source, because CellSize hands out that value.
  if (_scroller) _scroller->SetSource(this);
  // Drops the subscriptions of an earlier call; otherwise one press would be handled twice after a
  // second Initialize.
  _disposables.Clear();
  if (_topScrollButton)
    _disposables += _topScrollButton->Click().Subscribe([this] {
      // A press during a running scroll is ignored. The pressed button is passed as the one to
      // hide, the opposite one as the one to show on arrival.
      if (!_isScrollerTweening) ScrollByButton(0, _topScrollButton.Get(), _bottomScrollButton.Get()).Forget();
    });
  if (_bottomScrollButton)
    _disposables += _bottomScrollButton->Click().Subscribe([this] {
      // With 10 sets in rows of 3 the last row is 4 - 1 = 3. With no sets it is -1, which Jump
      // turns away.
      if (!_isScrollerTweening)
        ScrollByButton(CellCount() - 1, _bottomScrollButton.Get(), _topScrollButton.Get()).Forget();
    });
}

void CollectionsContentController::DeInitialize() {
  _disposables.Clear();
  _scrollDisposable.Dispose();
  for (AreasPageScrollButton* button : {_topScrollButton.Get(), _bottomScrollButton.Get()})
    if (button) button->DeInitialize();
  // The list calls back into this object through the source, so it has to let go of it here.
  if (_scroller) _scroller->SetSource(nullptr);
}

void CollectionsContentController::Show() {
  _itemsData = _manager->GetCollectionUIData();
  if (_content) _content->SetActive(true);
  _collectionsToShow.clear();
  const int level = _player->CurrentLevel();
  // Collects the sets that still wait to be reported as viewed. At level 12 a set of level 12 is
  // included and one of level 13 is not.
  for (const CollectionItemUIData& data : _itemsData)
    if (data.Info.LevelNumber <= level) _collectionsToShow.insert(data.Info.Id);
  // Rows are built from _itemsData, so the reload has to follow its replacement.
  if (_scroller) _scroller->ReloadData(0);
  // The buttons start faded out; the list's first move shows them.
  _lastPosition = _scroller ? _scroller->Position() : 0;
  for (AreasPageScrollButton* button : {_topScrollButton.Get(), _bottomScrollButton.Get()}) {
    if (!button) continue;
    button->GetNode().SetActive(true);
    button->Initialize();
  }
  _scrollDisposable = FrameStreams::EveryFrame().Subscribe([this] { OnScrolled(); });
  // Sets already in view at the start cause no move, so without this call they would go unreported
  // until the first scroll.
  CheckViewed();
}

// Sets that were not seen are forgotten here, and the next Show collects them anew. The snapshot
// itself stays, so lookups by id still work while the list is hidden.
void CollectionsContentController::Hide() {
  _scrollDisposable.Dispose();
  for (AreasPageScrollButton* button : {_topScrollButton.Get(), _bottomScrollButton.Get()}) {
    if (!button) continue;
    button->GetNode().SetActive(false);
    button->DeInitialize();
  }
  _collectionsToShow.clear();
  if (_content) _content->SetActive(false);
}

bool CollectionsContentController::HasCollectionUIData(const std::string& id) const {
  return std::ranges::any_of(_itemsData, [&id](const CollectionItemUIData& data) { return data.Info.Id == id; });
}

// Refreshes one entry in place, so the set keeps its position in the list. An id that is absent
// from the snapshot or unknown to the manager throws, and the old entry is left as it was. The
// returned reference points into _itemsData and must not be kept across a later Show.
const CollectionItemUIData& CollectionsContentController::UpdateCollectionUIData(const std::string& id) {
  const auto entry =
      std::ranges::find_if(_itemsData, [&id](const CollectionItemUIData& data) { return data.Info.Id == id; });
  if (entry == _itemsData.end()) throw std::runtime_error("Not found collection with id " + id);
  CollectionItemUIData data;
  if (!_manager->TryGetCollectionUIData(id, data))
    throw std::runtime_error("Not found content for collection with id " + id);
  *entry = std::move(data);
  return *entry;
}

// Rounds up so that a partly filled last row counts: 7 sets in rows of 3 give (7 + 2) / 3 = 3. A
// row width below 1 yields no rows instead of a division by zero.
int CollectionsContentController::CellCount() {
  if (_cellsInRow < 1) return 0;
  return (static_cast<int>(_itemsData.size()) + _cellsInRow - 1) / _cellsInRow;
}

float CollectionsContentController::CellSize(int) { return _itemHeight; }

Node& CollectionsContentController::CellView(RecyclingList& list, int dataIndex) {
  Node& view = list.Dequeue(_itemsPackTemplate);
  // In rows of 3, row 2 starts at set 6. With 7 sets its end is cut from 9 to 7, so the row holds
  // a single tile. The index has to be below CellCount, or the start would lie past the data.
  const size_t first = static_cast<size_t>(dataIndex) * static_cast<size_t>(_cellsInRow);
  const size_t end = std::min(_itemsData.size(), first + static_cast<size_t>(_cellsInRow));
  const std::vector<CollectionItemUIData> row(_itemsData.begin() + static_cast<std::ptrdiff_t>(first),
                                              _itemsData.begin() + static_cast<std::ptrdiff_t>(end));
  if (auto* pack = view.GetComponent<UICollectionItemsPack>())
    pack->Setup(
        row, [this](UICollectionItem* item) { OnItemClicked(item); },
        [this](UICollectionItem* item) { OnItemLockClicked(item); },
        {*_localizer, *_contentCache, *_notifications, *_audio, *_contentProvider});
  return view;
}

// Covers only the rows the list has a view for at this moment, not the whole snapshot.
std::vector<UICollectionItem*> CollectionsContentController::VisibleItems() const {
  std::vector<UICollectionItem*> items;
  if (!_scroller) return items;
  for (const auto& [index, view] : _scroller->VisibleCells()) {
    if (!view) continue;
    const auto* pack = view->GetComponent<UICollectionItemsPack>();
    if (!pack) continue;
    for (UICollectionItem* item : pack->GetItemsByStates({CollectionState::Locked, CollectionState::InProgress,
                                                          CollectionState::Completed, CollectionState::Finished}))
      items.push_back(item);
  }
  return items;
}

// Null is an ordinary answer here: a set whose row is scrolled away has no tile.
UICollectionItem* CollectionsContentController::TryGetVisibleItem(const std::string& id) const {
  for (UICollectionItem* item : VisibleItems())
    if (item->Data().Info.Id == id) return item;
  return nullptr;
}

void CollectionsContentController::OnScrolled() {
  if (!_scroller) return;
  const float position = _scroller->Position();
  // This runs on every frame, so an unmoved list stops here and costs almost nothing.
  if (position == _lastPosition) return;
  _lastPosition = position;
  // The tooltip was placed beside a button that has now moved with its row.
  if (_collectionsPage && _collectionsPage->Tooltip()) _collectionsPage->Tooltip()->Hide();
  CheckViewed();
  // During an animated scroll the buttons are left alone, since ScrollByButton hides one and shows
  // the other itself. Viewed sets are still reported on the way, as that check comes first.
  if (_isScrollerTweening) return;
  // The top is 1 and the bottom 0. The small margin lets a list resting at 0.997 count as being at
  // the top, so the top button goes away.
  const float normalized = _scroller->ScrollRectNormalizedPosition();
  if (normalized >= 0.995f) {
    HideScrollButton(_topScrollButton.Get());
    ShowScrollButton(_bottomScrollButton.Get());
  } else if (normalized <= 0.005f) {
    HideScrollButton(_bottomScrollButton.Get());
    ShowScrollButton(_topScrollButton.Get());
  } else {
    ShowScrollButton(_topScrollButton.Get());
    ShowScrollButton(_bottomScrollButton.Get());
  }
}

void CollectionsContentController::ShowScrollButton(AreasPageScrollButton* button) {
  if (button) button->Show(_scrollButtonsShowDuration, /*force=*/false);
}

void CollectionsContentController::HideScrollButton(AreasPageScrollButton* button) {
  if (button) button->Hide();
}

void CollectionsContentController::CheckViewed() {
  // Once all waiting sets are reported, the bounds no longer need to be measured.
  if (_collectionsToShow.empty() || !_scroller) return;
  const RectTransform* viewport = _viewportRect ? _viewportRect.Get() : &_scroller->GetRect();
  const Rect view = viewport->ScreenBounds();
  // A row counts as seen only once all of it lies inside the view.
  for (const auto& [index, cell] : _scroller->VisibleCells()) {
    if (!cell) continue;
    const Rect row = cell->RequireComponent<RectTransform>().ScreenBounds();
    // With a view from 100 to 900, a row from 850 to 1000 has to wait until it has moved further
    // in.
    if (row.Min.y < view.Min.y || row.Max.y > view.Max.y) continue;
    const auto* pack = cell->GetComponent<UICollectionItemsPack>();
    if (!pack) continue;
    for (UICollectionItem* item : pack->GetItemsByStates({CollectionState::InProgress, CollectionState::Completed,
                                                          CollectionState::Finished, CollectionState::Locked})) {
      // The erase succeeds only the first time, so a set is reported at most once per Show. Sets
      // above the player's level were not collected and are passed over.
      if (_collectionsToShow.erase(item->Data().Info.Id) > 0) _collectionViewed.OnNext(item->Data().Info.Id);
    }
  }
}

void CollectionsContentController::OnItemClicked(UICollectionItem* item) {
  if (!item || !_collectionsPage || !_collectionsPage->IsInteractable()) return;
  // A tap while a set's claim or popup is under way, such as the second of a double tap, opens nothing more.
  if (_isItemFlowRunning) return;
  // The task takes its own copy of the data, because the tile may be reused for another row while
  // the task waits.
  ItemClicked(item->Data()).Forget();
}

Task<> CollectionsContentController::ItemClicked(CollectionItemUIData data) {
  _isItemFlowRunning = true;
  // Clears the flag on every way out, including an exception; otherwise later taps would stay
  // blocked.
  const Disposable running([this] { _isItemFlowRunning = false; });
  _audio->PlaySound(UiSounds::Click).Forget();
  const std::string id = data.Info.Id;
  switch (data.Info.State) {
    case CollectionState::InProgress:
    case CollectionState::Finished:
      co_await ShowSet(std::move(data));
      break;
    case CollectionState::Completed: {
      // Both values are read before the claim, so that they describe the state without it. If no
      // set was finished before, the first-set event goes out as well, and the general event
      // carries the number 1.
      const bool usedWildCard = _progress->UsedWildCards.contains(id);
      const int finishedBefore = static_cast<int>(_progress->FinishedCollections.size());
      const std::optional<std::vector<BonusRewardData>> rewards = _manager->ClaimCollectionRewards(id);
      if (!rewards) {
        // Nothing was paid, and the set stays completed for a later claim.
        co_await _popups->ShowAlert(_localizer->Translate(_claimNotSavedTitleKey),
                                    _localizer->Translate(_claimNotSavedTextKey), /*smallTitle=*/true);
        break;
      }
      if (finishedBefore == 0) _analytics->LogEvent(FirstCollectionCompletedEvent(id, usedWildCard));
      _analytics->LogEvent(CollectionCompletedEvent(id, finishedBefore + 1, usedWildCard));
      _notifications->UpdateCollectionNotifications(id);
      // Copied rather than referenced, because Show may replace _itemsData during the waits below.
      CollectionItemUIData updated = UpdateCollectionUIData(id);
      _claimRewards.OnNext(id);
      // Without a visible tile nothing is animated, and the row takes the new state from the
      // refreshed snapshot when it is next built. Each step from here on is awaited, so the tile,
      // the rewards, the campaign and the set's popup follow one another.
      if (UICollectionItem* tile = TryGetVisibleItem(id)) co_await tile->UpdateState(updated);
      co_await _popups->ShowClaimCollectionRewardsPopup(id, *rewards);
      co_await _tovrik->RequestCampaign(std::string("set_completed"));
      co_await ShowSet(std::move(updated));
      break;
    }
    // A locked set opens nothing here; its explanation comes from OnItemLockClicked.
    case CollectionState::Locked:
    case CollectionState::None:
      break;
  }
}

// The id is saved first because the data is moved into the popup. The event is sent after every
// normal closing, also one without a chosen card, so subscribers have to check the result they
// get.
Task<> CollectionsContentController::ShowSet(CollectionItemUIData data) {
  const std::string id = data.Info.Id;
  const PopupResult<ExchangeCardResult> result = co_await _popups->ShowCollectionPopup(std::move(data));
  _unlockedCard.OnNext({id, result.Result});
}

void CollectionsContentController::OnItemLockClicked(UICollectionItem* item) {
  if (!item || !_collectionsPage || !_collectionsPage->IsInteractable()) return;
  TextTooltip* tooltip = _collectionsPage->Tooltip();
  CollectionInfoButton* button = item->LockInfoButton();
  if (!tooltip || !button) return;
  // The set's required level is passed to the translation as its argument.
  tooltip->Show(_localizer->Translate(_lockedCollectionInfoTextKey, item->Data().Info.LevelNumber), _tooltipArea.Get(),
                *button, _tooltipOffsetY);
}

// Rows outside the list are ignored, which covers an empty list and the -1 that a bottom press
// then asks for.
Task<> CollectionsContentController::Jump(int row, float seconds, Ease ease) {
  if (!_scroller || row < 0 || row >= CellCount()) co_return;
  const ListMovement movement = _scroller->Movement;
  _scroller->Movement = ListMovement::Clamped;
  // Stops what is left of the player's own fling, which would otherwise carry the list on from the
  // target.
  _scroller->SetVelocity(0);
  co_await _scroller->JumpToIndex(row, 0.5f, 0.5f, seconds, ease);
  co_await Yield(FramePhase::LateUpdate);
  // The list may have been destroyed during the waits, so it is tested again before its movement
  // mode is given back.
  if (_scroller) _scroller->Movement = movement;
}

Task<> CollectionsContentController::ScrollByButton(int row, AreasPageScrollButton* hide, AreasPageScrollButton* show) {
  // While this is set, further presses are ignored and OnScrolled leaves the buttons alone.
  _isScrollerTweening = true;
  const Disposable done([this] { _isScrollerTweening = false; });
  // Wrapped in a Ref so that it can be tested after the scroll, by when the button may be gone.
  const Ref<AreasPageScrollButton> shown(show);
  HideScrollButton(hide);
  co_await Jump(row, _scrollByButtonsDuration, Ease::InCubic);
  if (shown) shown->Show(_scrollButtonsShowDuration, /*force=*/true);
}

// Jumps without animation. The tweening flag stays unset, so OnScrolled sees the new position and
// updates the scroll buttons by itself.
Task<> CollectionsContentController::ScrollToItemIndex(int row) {
  // The first jump waits for the end of the frame, later ones only for its late update.
  co_await Yield(_alreadyScrolled ? FramePhase::LateUpdate : FramePhase::EndOfFrame);
  co_await Jump(row, 0, Ease::Linear);
  _alreadyScrolled = true;
}

// Animates the move over 0.3 seconds, with the flag set so that the scroll buttons don't change on
// the way.
Task<> CollectionsContentController::ScrollToItemIndex(int row, Ease ease) {
  _isScrollerTweening = true;
  co_await Jump(row, 0.3f, ease);
  _isScrollerTweening = false;
}

}  // namespace Kelvane::Zovavod
