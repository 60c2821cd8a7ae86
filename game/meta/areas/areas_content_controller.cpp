/*
 * Fills the areas tab's recycling list and opens and closes the preview of an area. CreateData
 * turns the locations and the player's progress into records, CellSize and CellView give the list
 * a height and a bound cell for a record, and a cell's view click comes back through
 * OnItemViewClicked. A new area then leads to the home page, and another one to the inherited
 * ShowPreview. LoadLocationPreview and UnloadLocationPreview are opposites: the first hides the
 * page and moves the state to Preview, the second shows the page and moves it back to Content.
 */
#include "game/meta/areas/areas_content_controller.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/analytics/meta_analytics_events.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/areas/event_items.hpp"
#include "game/meta/areas/ui_areas_page.hpp"
#include "game/meta/common/grayscale.hpp"
#include "game/meta/common/ui_progress_bar.hpp"
#include "game/meta/home/ui_space_home_page.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/tasks/meta_locations_data.hpp"

namespace Kelvane::Zovavod {

void UIAreasPageItem::Describe(Type<UIAreasPageItem>& type) {
  type.Bases<Component>();
  type.Field("_areaNumberText", &UIAreasPageItem::_areaNumberText);
  type.Field("_areaNameText", &UIAreasPageItem::_areaNameText);
  type.Field("_previewImage", &UIAreasPageItem::_previewImage);
  type.Field("_progressPanel", &UIAreasPageItem::_progressPanel);
  type.Field("_progressBar", &UIAreasPageItem::_progressBar);
  type.Field("_lockPanel", &UIAreasPageItem::_lockPanel);
  type.Field("_lockText", &UIAreasPageItem::_lockText);
  type.Field("_grayscaleGroup", &UIAreasPageItem::_grayscaleGroup);
  type.Field("_completedPanel", &UIAreasPageItem::_completedPanel);
  type.Field("_viewButton", &UIAreasPageItem::_viewButton);
  type.Field("_viewButtonText", &UIAreasPageItem::_viewButtonText);
  type.Field("_completedCheckmark", &UIAreasPageItem::_completedCheckmark);
  type.Field("_areaNumberFormatKey", &UIAreasPageItem::_areaNumberFormatKey);
  type.Field("_lockedKey", &UIAreasPageItem::_lockedKey);
  type.Field("_newLocationKey", &UIAreasPageItem::_newLocationKey);
  type.Field("_viewLocationKey", &UIAreasPageItem::_viewLocationKey);
}

// Runs again when the list reuses the cell for another area, so the button is subscribed and the
// gray group prepared on the first call only. IsInitialized must be set before the closing
// OnEnable call, which does nothing without it.
void UIAreasPageItem::Setup(const Core::ILocalizer& localizer, const AreasPageItemData& itemData) {
  if (!IsInitialized) {
    if (_grayscaleGroup) _grayscaleGroup->Setup();
    if (_viewButton) _viewButtonDisposable = _viewButton->OnClick().Subscribe([this] { _viewClicked.OnNext(this); });
    IsInitialized = true;
  }
  // The click signal carries only the cell, so its listener reads the clicked area from this copy.
  _itemData = itemData;
  if (_areaNumberText) _areaNumberText->SetText(localizer.Translate(_areaNumberFormatKey, itemData.AreaNumber));
  if (_lockText) _lockText->SetText(localizer.Translate(_lockedKey));
  if (_areaNameText) _areaNameText->SetText(itemData.AreaName);
  if (_previewImage && !itemData.Preview.empty()) _previewImage->SetSprite(itemData.Preview);
  using State = UIMainScreenAreasPageItemState;
  // Locked wins over new, and new over finished. A record with none of the three flags is the area
  // in progress, and Completed is left for a finished one.
  State state = State::Completed;
  if (itemData.IsLocked) {
    state = State::Locked;
  } else if (itemData.IsNew) {
    state = State::New;
    if (_viewButtonText) _viewButtonText->SetText(localizer.Translate(_newLocationKey));
  } else if (!itemData.IsFinished) {
    state = State::Progress;
    if (_progressBar) {
      const int total = itemData.TotalTasks;
      // The casts keep the fraction: 3 of 12 tasks give 0.25, where whole numbers would give 0. A
      // total of 0, as when the current location has no setup, shows an empty bar instead of
      // dividing by zero.
      _progressBar->SetProgress(total > 0 ? static_cast<float>(itemData.CompletedTasks) / static_cast<float>(total) : 0,
                                false);
      _progressBar->SetText(fmt::format("{0}/{1}", itemData.CompletedTasks, total));
    }
  } else if (_viewButtonText) {
    _viewButtonText->SetText(localizer.Translate(_viewLocationKey));
  }
  // Kept so that OnEnable can choose the gray again without the record.
  _state = static_cast<int>(state);
  if (_progressPanel) _progressPanel->SetActive(state == State::Progress);
  if (_lockPanel) _lockPanel->SetActive(state == State::Locked);
  // A new area shares this panel with a completed one and differs by the missing checkmark.
  if (_completedPanel) _completedPanel->SetActive(state == State::Completed || state == State::New);
  if (_completedCheckmark) _completedCheckmark->SetActive(state == State::Completed);
  // Called by hand because a cell that is already enabled would otherwise keep the gray of the
  // area it showed before.
  OnEnable();
}

// Enabling can come before the first Setup, when the group is not prepared and no state is chosen
// yet, so that case is left alone.
void UIAreasPageItem::OnEnable() {
  if (!_grayscaleGroup || !IsInitialized) return;
  using State = UIMainScreenAreasPageItemState;
  const auto state = static_cast<State>(_state);
  _grayscaleGroup->SetGrayscale(state == State::New || state == State::Locked ? 1.f : 0.f);
}

void UIAreasPageSpaceItem::Describe(Type<UIAreasPageSpaceItem>& type) {
  type.Bases<Component>();
  type.Field("_headerText", &UIAreasPageSpaceItem::_headerText);
  type.Field("_headerTextKey", &UIAreasPageSpaceItem::_headerTextKey);
}

void UIAreasPageSpaceItem::Setup(const Core::ILocalizer& localizer) {
  if (_headerText) _headerText->SetText(localizer.Translate(_headerTextKey));
}

void AreasContentController::Describe(Type<AreasContentController>& type) {
  type.Bases<ContentController>();
  type.Field("_pageItemTemplate", &AreasContentController::_pageItemTemplate);
  type.Field("_pageSpaceItemTemplate", &AreasContentController::_pageSpaceItemTemplate);
  type.Field("_itemHeight", &AreasContentController::_itemHeight);
  type.Field("_itemSpaceHeight", &AreasContentController::_itemSpaceHeight);
}

const LocationPopupSetupsSource* AreasContentController::LocationsPopupSource() const {
  return AreasPage->ConfigProvider().LocationsPopupSource();
}

const LocationsSource* AreasContentController::LocationsSource() const {
  return AreasPage->ConfigProvider().LocationsSource();
}

void AreasContentController::Initialize(IAreasPage& page) { ContentController::Initialize(page); }

void AreasContentController::DeInitialize() { ContentController::DeInitialize(); }

// The close button and the scroll buttons wait until the inherited show has finished; Hide goes
// the other way and takes the close button down first.
Task<> AreasContentController::Show(OpeningTabSource source) {
  co_await ContentController::Show(source);
  if (_closePreviewButton) _closePreviewButton->GetNode().SetActive(true);
  InitializeScrollButtons();
}

void AreasContentController::Hide() {
  if (_closePreviewButton) _closePreviewButton->GetNode().SetActive(false);
  ContentController::Hide();
}

// Without a locations source the list is empty and lacks even the space header. Without a popup
// source the areas are still listed, with empty names and pictures.
std::vector<std::shared_ptr<IBaseAreasPageItemData>> AreasContentController::CreateData(
    const Zovavod::LocationsSource* locationsSource, const LocationPopupSetupsSource* popupSource) {
  std::vector<std::shared_ptr<IBaseAreasPageItemData>> result;
  if (!locationsSource) return result;
  // These two counts belong to the current location alone, and only a record in progress receives
  // them.
  const LocationProgressModel& current = AreasPage->MetaProgress().CurrentLocation;
  int total = 0;
  if (const LocationSetup* setup = locationsSource->GetLocationSetup(current.Id))
    total = static_cast<int>(setup->Tasks.size());
  const int completed = static_cast<int>(current.CompletedTasks.size());
  // The id of the one locked area to offer as new. It stays empty, so that no area is new, unless
  // space mode is on, new locations exist and a next one is found.
  std::string pendingNew;
  if (AreasPage->SpaceLeagueProgress().IsSpaceModeOn.Value() && AreasPage->ConfigProvider().IsNewLocationsExists()) {
    const LocationInfo next = AreasPage->LocationsManager().GetNextLocationInfo();
    if (next.IsExist) pendingNew = next.Id;
  }
  int number = 0;
  for (const LocationSetup& location : locationsSource->Locations) {
    auto item = std::make_shared<AreasPageItemData>();
    item->LocationId = location.Id;
    item->AreaNumber = ++number;
    const LocationPopupSetup* popup = popupSource ? popupSource->Get(location.Id) : nullptr;
    item->AreaName = popup && !popup->NameKey.empty() ? AreasPage->Localizer().Translate(popup->NameKey) : "";
    // The picture of the area before it is built, used for locked, new and unfinished areas alike.
    const std::string empty = popup ? popup->EmptyImage.Address : "";
    switch (AreasPage->LocationsData().GetState(location.Id)) {
      case LocationState::Built:
      case LocationState::Completed:
        item->IsFinished = true;
        item->Preview = popup ? popup->FinishedImage.Address : "";
        break;
      case LocationState::Locked:
        // If the next location is the third and the third and fourth are both locked, the third
        // becomes new and the fourth stays locked. Clearing the id lets no second record match.
        if (!pendingNew.empty() && pendingNew == location.Id) {
          item->IsNew = true;
          pendingNew.clear();
        } else {
          item->IsLocked = true;
        }
        item->Preview = empty;
        break;
      case LocationState::InProgress:
        item->TotalTasks = total;
        item->CompletedTasks = completed;
        item->Preview = empty;
        break;
    }
    result.push_back(std::move(item));
  }
  result.push_back(std::make_shared<AreasPageSpaceItemData>());
  // Numbers are given in played order, so the reversal must come last. Five areas and the header
  // make six records: the header lands at 0, area 5 at 1 and area 1 at 5.
  std::ranges::reverse(result);
  return result;
}

// A record that is not a regular area gets the header's height, matching the template CellView
// picks for it. An index outside the data throws.
float AreasContentController::CellSize(int dataIndex) {
  const auto& record = Data.at(static_cast<size_t>(dataIndex));
  return dynamic_cast<const AreasPageItemData*>(record.get()) ? _itemHeight : _itemSpaceHeight;
}

Node& AreasContentController::CellView(RecyclingList& list, int dataIndex) {
  const auto& record = Data.at(static_cast<size_t>(dataIndex));
  if (const auto* area = dynamic_cast<const AreasPageItemData*>(record.get())) {
    Node& view = list.Dequeue(_pageItemTemplate);
    if (auto* cell = view.GetComponent<UIAreasPageItem>()) {
      // Must stay ahead of Setup, which sets IsInitialized; after it the cell's clicks would never
      // be heard. The page's disposables own the subscription, and a reused cell keeps the one it
      // has.
      if (!cell->IsInitialized)
        AreasPage->Disposables() +=
            cell->ViewClicked().Subscribe([this](UIAreasPageItem* item) { OnItemViewClicked(item); });
      cell->Setup(AreasPage->Localizer(), *area);
    }
    return view;
  }
  Node& view = list.Dequeue(_pageSpaceItemTemplate);
  if (auto* cell = view.GetComponent<UIAreasPageSpaceItem>()) cell->Setup(AreasPage->Localizer());
  return view;
}

void AreasContentController::OnItemViewClicked(UIAreasPageItem* cell) {
  if (!cell || !AreasPage->IsInteractable()) return;
  AreasPage->AudioService().PlaySound(UiSounds::Click).Forget();
  const AreasPageItemData& data = cell->ItemData();
  // A new area has no preview here, so its click ends before the viewed event is logged.
  if (data.IsNew) {
    GoToLeaveSpaceLeague().Forget();
    return;
  }
  ShowPreview(data.LocationId, data.AreaNumber);
  AreasPage->AnalyticsService().LogEvent(AreaViewedEvent(std::to_string(data.AreaNumber)));
}

Task<> AreasContentController::GoToLeaveSpaceLeague() {
  // The space league is left from its own home page, which offers the new areas.
  AreasPage->SetInteractable(false);
  co_await AreasPage->MainScreen().NavigateToPage(MainScreenPageType::Home);
  AreasPage->SetInteractable(true);
  // The popup exists on the space home page only, so nothing more happens if the navigation ended
  // on another page.
  if (auto* home = dynamic_cast<UISpaceHomePage*>(AreasPage->MainScreen().CurrentPage())) home->ShowNewLocationsPopup();
}

// The first scroll waits for the end of the frame, later ones only for its late update. The flag
// is set after the jump, so a scroll requested while the first is still running takes the longer
// wait too.
Task<> AreasContentController::ScrollToItemIndex(int index) {
  co_await Yield(_alreadyScrolled ? FramePhase::LateUpdate : FramePhase::EndOfFrame);
  co_await JumpToIndex(index, 0, Ease::Linear);
  _alreadyScrolled = true;
}

// The id is taken by value because it is read after the coroutine has first been suspended. Page
// and screen are both locked before the first wait, and a failed caching or a missing preview
// unlocks both and leaves the page as it was.
Task<> AreasContentController::LoadLocationPreview(std::string locationId, int locationNumber,
                                                   CancellationToken token) {
  IMainScreen& screen = AreasPage->MainScreen();
  AreasPage->SetInteractable(false);
  screen.SetInteractable(false);
  if (!co_await AreasPage->LocationsSwitcher().TryCacheLocationByNumber(locationNumber)) {
    AreasPage->SetInteractable(true);
    screen.SetInteractable(true);
    co_return;
  }
  co_await AreasPage->LocationsManager().LoadPreviewLocationById(locationId);
  // The load takes no token, so a cancellation during it is noticed only here.
  if (token.IsCancellationRequested()) co_return;
  RegularLocationController* preview = AreasPage->LocationsManager().PreviewLocation();
  if (!preview) {
    AreasPage->SetInteractable(true);
    screen.SetInteractable(true);
    co_return;
  }
  if (!AreasPage->EventsProgress().CurrentEvent.Value().empty()) {
    co_await screen.PlayThemeMusicAsync("");
    if (preview->HasIntro())
      co_await AreasPage->AudioService().PauseAllSoundsInCategory(Core::CategoryOf<AmbientMusicCategory>, 0);
  }
  // A cancellation during this frame ends the method before the location is shown or the page
  // hidden.
  if (!co_await NextFrame(token).UnlessCanceled() || token.IsCancellationRequested()) co_return;
  // The built look is set while the location is still hidden, so that it does not appear in
  // another state first.
  preview->ShowBuilt();
  preview->SetVisible(true);
  screen.HideCurrentPage(false).Forget();
  ChangeState(PageState::Preview);
  // The page takes input again before the cutscene, which is awaited to its end or its
  // cancellation.
  AreasPage->SetInteractable(true);
  co_await preview->PlayCutscene(true, token).UnlessCanceled();
}

Task<> AreasContentController::UnloadLocationPreview() {
  // Copied so that both checks below agree even if the current event changes during the wait.
  const std::string current = AreasPage->EventsProgress().CurrentEvent.Value();
  if (!current.empty()) AreasPage->MainScreen().PlayThemeMusic(current);
  AreasPage->SetInteractable(false);
  co_await AreasPage->MainScreen().ShowCurrentPage(true);
  ChangeState(PageState::Content);
  // The cutscene is cancelled before its location is unloaded, so that it does not play on over
  // objects that are gone. The page is already back by then.
  CutsceneCts.Cancel();
  HasCutscene = false;
  AreasPage->LocationsManager().UnloadPreviewLocation();
  if (!current.empty()) AreasPage->MainScreen().StopThemeMusicAsync("").Forget();
}

}  // namespace Kelvane::Zovavod
