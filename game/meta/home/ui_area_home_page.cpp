/*
 * Runs a home page built around an area: it answers the level button and the stars panel, keeps
 * the area button up to date and plays a bought task's construction. The order of steps and the
 * input locks live here, while derived pages supply the task numbers, the popups and the building
 * itself through virtual methods. `Initialize` has to get past its part lookup before `StarsPanel`
 * may be used. Clicks pass an `IsInteractable` check before any work starts.
 */
#include "game/meta/home/ui_area_home_page.hpp"

#include "core/audio/audio_service.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/localization/localizer.hpp"
#include "core/system_view/screen_blur.hpp"
#include "engine/async/waits.hpp"
#include "engine/input/event_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/meta/location_view_state.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/haptics/zovavod_haptic.hpp"
#include "game/meta/common/home_stars_panel.hpp"
#include "game/meta/home/parts/home_stars_part.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"

namespace Kelvane::Zovavod {

void UIAreaHomePage::Describe(Type<UIAreaHomePage>& type) {
  type.Bases<UIBaseHomePage>();
  type.Field("_areaButton", &UIAreaHomePage::_areaButton);
}

// The services are kept as plain pointers and not owned, so they have to outlive the page. This
// method hides the base's `Construct`, which fills the base's own services; both have to run
// before `Initialize`.
void UIAreaHomePage::Construct(LocationsManager& locationsManager, TasksController& tasksController,
                               Core::BlurController& blurController, IHaptic& haptic,
                               LocationViewStateInfo& locationViewStateInfo, PopupsController& popupsController,
                               AppliedRewardsProvider& appliedRewards, Core::AnalyticsService& analytics,
                               Core::PanelHelper& panels, MetaAudioServiceWrapper& metaAudio) {
  _locationsManager = &locationsManager;
  _tasksController = &tasksController;
  _blurController = &blurController;
  _haptic = &haptic;
  _locationViewStateInfo = &locationViewStateInfo;
  _popupsController = &popupsController;
  _appliedRewards = &appliedRewards;
  _analytics = &analytics;
  _panels = &panels;
  _metaAudio = &metaAudio;
}

UIHomeStarsPanel& UIAreaHomePage::StarsPanel() const { return _stars->StarsPanel(); }

Task<> UIAreaHomePage::Initialize() {
  co_await UIBaseHomePage::Initialize();
  // The base call above has gathered and initialized the parts, so the lookup comes after it. A
  // page without a stars part fails here with its node path, rather than later when `StarsPanel`
  // goes through a null pointer.
  _stars = FindPart<HomeStarsPart>();
  if (!_stars) throw NullReferenceError(fmt::format("{} has no HomeStarsPart", GetNode().Path()));
  PauseLocationSoundsUnderPopups(*_panels, *_metaAudio);
  _disposables += StarsPanel().ClickButton().Subscribe([this](StarsPanelSourceType source) {
    if (source == StarsPanelSourceType::HomePage && IsInteractable()) OnStarsPanelClick().Forget();
  });
}

void UIAreaHomePage::PlayClick() { _audioService->PlaySound(UiSounds::Click).Forget(); }

// The button's content is filled in before its type is switched. A type other than New or Current
// only switches the look.
Task<> UIAreaHomePage::SetAreaButtonType(HomePageAreaButtonType type, std::string areaText, bool newAreaNotification) {
  if (type == HomePageAreaButtonType::New) {
    _areaButton->SetNewAreaText(_localizer->Translate("button.new.area.zovavod"));
    _areaButton->SetNewAreaNotificationActive(newAreaNotification);
  } else if (type == HomePageAreaButtonType::Current) {
    _areaButton->SetAreaNumberText(areaText);
    UpdateAreaButtonAvailableTasks();
    UpdateAreaButtonProgress(/*instantly=*/true).Forget();
  }
  co_await _areaButton->SetType(type, /*instantly=*/true);
}

Task<> UIAreaHomePage::UpdateAreaButtonProgress(bool instantly) {
  // For example, buying the fourth of ten tasks gives 3, 4 and 10, so the button knows both ends
  // of the bar's move.
  const auto [previous, current, total] = GetTasksProgress();
  co_await _areaButton->SetProgress(previous, current, total, instantly);
}

void UIAreaHomePage::UpdateAreaButtonAvailableTasks() { _areaButton->SetAvailableTasksCount(AvailableTasksCount()); }

void UIAreaHomePage::OnLevelButtonClick(LevelSource source) {
  if (IsInteractable()) OnLevelButtonClickAsync(source).Forget();
}

Task<> UIAreaHomePage::OnLevelButtonClickAsync(LevelSource source) {
  PlayClick();
  // On false the click ends here, with no level event sent and the page not made non-interactable.
  if (!co_await TryOpenTasksOrLocation()) co_return;
  _eventsListener->OnHomeLevelClick();
  SetInteractable(false);
  PlayCurrentLevel(source);
}

Core::SpotParameters UIAreaHomePage::TaskCampaignParameters() const {
  return {{"levelNumber", _levelsProgress->CurrentLevelNumber()}, {"mode", GetModeName()}};
}

Task<> UIAreaHomePage::PlayConstruction() {
  // Declared outside the block because the campaign and the popup below still need it once the
  // locks are gone.
  Construction construction;
  {
    // However the construction ends, input, the back key and the location come back here.
    Disposable backBlocker = _navigationStack->Block();
    Disposable inputBlocker = EventSystem::Current().Lock();
    const Disposable release([this] {
      // Only a started construction is marked finished; if hiding the page fails first, the state
      // stays as it was.
      if (_locationViewStateInfo->State() == LocationViewState::ConstructionStarted)
        _locationViewStateInfo->SetState(LocationViewState::ConstructionFinished);
    });
    DisposeBlur();
    co_await MainScreen().HideCurrentPage(/*instantly=*/false);
    _locationViewStateInfo->SetState(LocationViewState::ConstructionStarted);
    construction = co_await BuildBoughtTask();
    UpdateAreaButtonAvailableTasks();
    co_await MainScreen().ShowCurrentPage(/*setInteractable=*/false);
    PlayAreaButtonProgressSoon().Forget();
    // Three dust points make three flights plus the haptic, four tasks awaited together. With no
    // points the haptic is skipped too.
    if (!construction.DustFrom.empty()) {
      RectTransform& root = _areaButton->FlyingElementsRoot();
      std::vector<Task<>> flights;
      for (const Vec3& from : construction.DustFrom) {
        flights.push_back(_flyingElementsAnimator->PlayFly(&root.GetNode(), FlyingElementType::BuildingFinished, from,
                                                           root.GetNode().Position(), 1, nullptr, nullptr, {}));
      }
      flights.push_back(_haptic->PerformHaptic(HapticPlacement::BuildingFinishedFlyingDust));
      co_await WhenAll(std::move(flights));
    }
    // The page becomes interactable while the locks still hold; they go when the block ends,
    // before the campaign is requested.
    MainScreen().SetInteractable(true);
    SetInteractable(true);
  }
  co_await _tovrik->RequestCampaign(construction.HasMoreTasks ? "taskCompleted" : "lastTaskCompleted",
                                    TaskCampaignParameters());
  if (construction.ReopenTasks) co_await ReopenTasksPopup(construction.ShowChest);
}

// `PlayConstruction` does not await this, so the dust flights need not wait for the delay. The
// progress and the glow then run side by side.
Task<> UIAreaHomePage::PlayAreaButtonProgressSoon() {
  co_await Delay(1);
  UpdateAreaButtonProgress(/*instantly=*/false).Forget();
  _areaButton->PlayGlow().Forget();
}

}  // namespace Kelvane::Zovavod
