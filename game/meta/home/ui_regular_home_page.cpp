/*
 * Runs the regular game's home page as a loop driven by saved progress: location state and levels
 * passed decide which buttons show and what a tap opens. The tasks popup is the hub, and its
 * result leads on to construction, the chest, the space league or back to the page. Popup flows
 * switch input off at the start and give it back at their own ends, so a new way out of a flow has
 * to restore it too. Progress changes are saved before the effects, campaigns or page replacement
 * that follow them.
 */
#include "game/meta/home/ui_regular_home_page.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/localization/localizer.hpp"
#include "core/system_view/screen_blur.hpp"
#include "engine/async/waits.hpp"
#include "engine/input/event_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/analytics/meta_analytics_events.hpp"
#include "game/analytics/space_league_analytics_events.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/launch/launch_source_helper.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/location_view_state.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/meta/meta_analytics_progress.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/space_league/space_league_services.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/haptics/zovavod_haptic.hpp"
#include "game/meta/chest/chest_animation_controller.hpp"
#include "game/meta/common/home_stars_panel.hpp"
#include "game/meta/home/buttons/ui_home_page_animator.hpp"
#include "game/meta/home/parts/home_stars_part.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/locations/meta_locations_switcher.hpp"
#include "game/meta/locations/space_location_controller.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "game/meta/tasks_popup/location_tasks_popup.hpp"
#include "game/meta/tasks_popup/not_enough_stars_popup.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

void UIRegularHomePage::Describe(Type<UIRegularHomePage>& type) {
  type.Bases<UIAreaHomePage>();
  type.Field("_spaceLeagueButton", &UIRegularHomePage::_spaceLeagueButton);
}

void UIRegularHomePage::Construct(MetaLocationsSwitcher& locationsSwitcher, MetaProgress& metaProgress,
                                  BalanceConfig& balanceConfig, MetaAnalyticsProgress& analyticsProgress,
                                  ISpaceLeagueTimer& spaceLeagueTimer, ILeaderboardProgress& leaderboardProgress,
                                  PlayerProgress& playerProgress) {
  _locationsSwitcher = &locationsSwitcher;
  _metaProgress = &metaProgress;
  _balanceConfig = &balanceConfig;
  _analyticsProgress = &analyticsProgress;
  _spaceLeagueTimer = &spaceLeagueTimer;
  _leaderboardProgress = &leaderboardProgress;
  _playerProgress = &playerProgress;
}

Task<> UIRegularHomePage::Initialize() {
  // The base page is set up first; the button setup and subscriptions below then work on top of
  // it.
  co_await UIAreaHomePage::Initialize();
  SetupButtons();
  _disposables += _spaceLeagueButton->Clicked().Subscribe([this] {
    // A tap that arrives while another flow has input switched off is dropped, not queued.
    if (!IsInteractable()) return;
    PlayClick();
    ShowGoToSpaceLeaguePopup().Forget();
  });
  _disposables += _areaButton->Clicked().Subscribe([this](HomePageAreaButtonType type) {
    if (IsInteractable()) OnAreaButtonClick(type).Forget();
  });
  // The new area's id is ignored, since the setup reads everything it needs from the saved
  // progress.
  _disposables += _locationsSwitcher->AreaSwitched().Subscribe([this](int) { SetupButtons(); });
  // Subscribing hides the button, so the attempt to show it has to come afterwards or its result
  // would be undone.
  SubscribeTleButtonEvent(/*hideFirst=*/true);
  TryShowTleButton();
}

Task<> UIRegularHomePage::PlayProgressAndHandedOverCampaign(HomePageShow show) {
  // Parts play their progress even when no campaign was handed over; an empty spot name ends the
  // method only after that.
  co_await PlayParts(&HomePagePart::PlayProgress, show);
  if (_zovavodArgs->TovrikSpotName.empty()) co_return;
  // Back from the space league to a new area.
  if (_zovavodArgs->TovrikSpotName == "spaceMissionFinished") co_await ShowNewLocationEffect();
  co_await _tovrik
      ->RequestCampaign(_zovavodArgs->TovrikSpotName, _zovavodArgs->TovrikParams, nullptr, _cancellationToken.Token())
      .UnlessCanceled();
}

// Runs on both turns of the flag, so a mode is noticed when input goes off as well as when it
// comes back.
void UIRegularHomePage::ApplyOwnInteractable(bool /*isInteractable*/) { TryShowTleButton(); }

void UIRegularHomePage::OnShowed() {
  UIBaseHomePage::OnShowed();
  _eventsListener->OnHomePageShown();
  // While the tutorial shows the area button, the player opens the tasks with it.
  if (_zovavodArgs->Source == LevelSource::WinScreen && CanReopenTasksPopupByLevel() &&
      !_tutorial->HasTutorial(TutorName::TUTOR_HOME_TASKS_INFO)) {
    ShowTasksPopup(false, false).Forget();
    PlayClick();
  }
}

bool UIRegularHomePage::CanReopenTasksPopupByLevel() const {
  // The limit itself is excluded: with a limit of 10, 9 passed levels still reopen the tasks and
  // 10 do not.
  return _levelsProgress->LevelsPassed().Value() < _balanceConfig->LevelsToReopenTasks;
}

void UIRegularHomePage::ShowSavedProgress() {
  UIBaseHomePage::ShowSavedProgress();
  // The level and space-league buttons are left alone here; only the area button is set again from
  // the saves.
  SetupAreaButton(!_locationsManager->IsAllLocationsBuilt());
}

HomePageAreaButtonType UIRegularHomePage::GetAreaButtonType() const {
  // Every state other than InProgress counts as New, so an area that is Built but not yet left
  // offers the next one.
  return _metaProgress->CurrentLocation.State == LocationState::InProgress ? HomePageAreaButtonType::Current
                                                                           : HomePageAreaButtonType::New;
}

std::tuple<int, int, int> UIRegularHomePage::GetTasksProgress() const {
  const LocationProgressModel& current = _metaProgress->CurrentLocation;
  const int completed = static_cast<int>(current.CompletedTasks.size());
  const LocationsSource* locations = _locationsConfig->LocationsSource();
  const LocationSetup* setup = locations ? locations->GetLocationSetup(current.Id) : nullptr;
  const int total = setup ? static_cast<int>(setup->Tasks.size()) : 0;
  // Gives the count before the latest task, the count now and the total, so progress can move by
  // one step. With 3 of 5 tasks done this is 2, 3, 5; with none done the first value is held at 0
  // instead of -1. A location without a setup has a total of 0, which a caller must not divide by.
  return {std::max(completed - 1, 0), completed, total};
}

Task<> UIRegularHomePage::SetupLevelButton(bool showOnStart) {
  // Hiding comes before the wait for the level info, so the previous level's button does not stay
  // up meanwhile. It also covers the call that wants no button at all.
  HideLevelButtons();
  if (!showOnStart) co_return;
  HomePageLevelButtonType type = HomePageLevelButtonType::Standard;
  std::string description;
  std::string text;
  if (!_levelsProgress->AllLevelsPassed()) {
    // Without level info the button still shows, as the standard type with the level number and no
    // description.
    if (const std::shared_ptr<LevelInfo> level = co_await _levelsProgress->GetLevelInfo()) {
      type = GetLevelButtonType(*level);
      if (const auto key = GetLevelDescriptionKey(*level)) description = _localizer->Translate(*key);
    }
    text = _localizer->Translate("level.number.main.title.zovavod", _levelsProgress->CurrentLevelNumber());
  } else {
    text = _localizer->Translate("next");
  }
  ShowLevelButton(type, std::move(text), std::move(description));
}

// One flag drives all three buttons, which keeps the space-league button from showing beside the
// other two. This can run again at any time, as each setup both shows and hides.
void UIRegularHomePage::SetupButtons() {
  const bool allBuilt = _locationsManager->IsAllLocationsBuilt();
  SetupLevelButton(!allBuilt).Forget();
  SetupAreaButton(!allBuilt);
  SetupSpaceLeagueButton(allBuilt);
}

void UIRegularHomePage::SetupSpaceLeagueButton(bool showOnStart) {
  _spaceLeagueButton->SetText(_localizer->Translate("space.league.button.zovavod"));
  _spaceLeagueButton->SetVisible(showOnStart);
  // Rewards fly to whichever main button is showing, so the target moves here only when this one
  // is visible; a hidden button must not receive them.
  if (showOnStart) SetRewardsTarget(_spaceLeagueButton->CenterPoint(), [this] { _spaceLeagueButton->Shake(); });
}

// Used after the last area's chest, where the buttons change without the full setup.
void UIRegularHomePage::SwitchToSpaceLeagueButton() {
  HideLevelButtons();
  _areaButton->SetVisible(false);
  SetupSpaceLeagueButton(true);
}

void UIRegularHomePage::SetupAreaButton(bool showOnStart) {
  _areaButton->SetVisible(showOnStart);
  // The type is read from the location state at this moment, so callers change the state before
  // they set up the button.
  if (showOnStart) SetAreaButtonType(GetAreaButtonType()).Forget();
}

Task<> UIRegularHomePage::SetAreaButtonType(HomePageAreaButtonType type) {
  return UIAreaHomePage::SetAreaButtonType(
      type, _localizer->Translate("area.button.main.screen.zovavod", _locationsManager->GetCurrentLocationNumber()),
      _metaProgress->IsNewAreaNotification);
}

int UIRegularHomePage::AvailableTasksCount() const { return _tasksController->GetAvailableTasksAmount(); }

Task<> UIRegularHomePage::OnAreaButtonClick(HomePageAreaButtonType type) {
  // Input stays off while the chosen flow runs, so a second tap cannot start another one beside
  // it.
  SetInteractable(false);
  PlayClick();
  if (type == HomePageAreaButtonType::Current) {
    _eventsListener->OnHomeTasksClick();
    co_await ShowTasksPopup(false, false);
  } else if (type == HomePageAreaButtonType::New) {
    // The mark is cleared before the move; a successful move sets it again for the area that
    // opens, while a declined one leaves it off.
    _areaButton->SetNewAreaNotificationActive(false);
    _metaProgress->SetNewAreaNotification(false);
    co_await TryOpenNewLocation();
  }
  SetInteractable(true);
}

// The order of the cases matters. All areas built leads to the space league; otherwise levels left
// to play offer more stars. With every level passed, a built area opens the next one, and one in
// progress shows its tasks.
Task<> UIRegularHomePage::OnStarsPanelClick() {
  PlayClick();
  if (_locationsManager->IsAllLocationsBuilt()) {
    ShowGoToSpaceLeaguePopup().Forget();
  } else if (!_levelsProgress->AllLevelsPassed()) {
    co_await _popupsController->ShowNotEnoughStarsPopup(
        NotEnoughStarsPopupMode::EarnStars,
        [this] {
          // Checked again because the action runs later, from the popup, when there may be no
          // level left to start.
          if (_levelsProgress->AllLevelsPassed()) return;
          _eventsListener->OnHomeLevelClick();
          PlayCurrentLevel(LevelSource::EarnStars);
        },
        false);
  } else if (_metaProgress->CurrentLocation.State == LocationState::Built) {
    TryOpenNewLocation().Forget();
  } else {
    co_await ShowTasksPopup(false, false);
  }
}

Task<> UIRegularHomePage::ShowTasksPopup(bool showChest, bool isInstantShow) {
  // The tutorial is reset before the popup covers what it may be pointing at.
  _tutorial->Reset();
  SetInteractable(false);
  MainScreen().SetInteractable(false);
  // The blur may already be held by the flow that led here, such as the prompt to complete all
  // areas; it is then reused rather than taken twice.
  if (!_blurDisposable) _blurDisposable = _blurController->Blur();
  Vec2 chestPosition{0};
  // The play action may outlive this call inside the popup.
  const auto leftToEarnStars = std::make_shared<bool>(false);
  const PopupResult<LocationTasksResult> result = co_await _popupsController->ShowLocationTasksPopup(
      showChest, [&chestPosition](Vec2 position) { chestPosition = position; },
      [this, leftToEarnStars] {
        *leftToEarnStars = true;
        PlayCurrentLevel(LevelSource::NotEnoughStars);
      },
      isInstantShow, false);
  switch (result.Result) {
    case LocationTasksResult::BoughtTask:
      // Neither this case nor the chest drops the blur or returns input here; that is left to the
      // method it calls.
      co_await PlayConstruction();
      break;
    case LocationTasksResult::GetChestRewards:
      co_await ShowChestPopup(chestPosition);
      break;
    case LocationTasksResult::GoToSpaceLeague:
      // The space base comes in place of the farm, without the tasks' blur.
      DisposeBlur();
      co_await ShowGoToSpaceLeaguePopup();
      break;
    case LocationTasksResult::NotEnoughStars:
    case LocationTasksResult::Close:
      DisposeBlur();
      // Not when the player has gone to earn stars: the tutorial would point at the level button on the way out.
      if (!*leftToEarnStars) _eventsListener->OnTasksPopupClose();
      SetInteractable(true);
      MainScreen().SetInteractable(true);
      break;
  }
}

Task<> UIRegularHomePage::RequestCampaign(std::string spot, Core::SpotParameters parameters) {
  co_await _tovrik->RequestCampaign(spot, parameters);
}

// Plays the building, then decides what follows. The cutscene plays only when no task is left.
// Without a loaded regular location both animations are skipped, but the saved flags and the
// result are still worked out.
Task<UIAreaHomePage::Construction> UIRegularHomePage::BuildBoughtTask() {
  Construction construction;
  if (RegularLocationController* location = _locationsManager->RegularLocation())
    construction.DustFrom = co_await location->PlayConstruction(_tasksController->LastBoughtBuildingId);
  construction.HasMoreTasks = !_tasksController->GetCurrentTasks().empty();
  if (!construction.HasMoreTasks) {
    if (RegularLocationController* location = _locationsManager->RegularLocation())
      co_await location->PlayCutscene(/*isFull=*/false);
  }
  // Read before the flag is set below, so the very first bought task still counts as the first
  // time. For example, past the early levels with the area unfinished, the first purchase reopens
  // the tasks and the second does not.
  const bool wasReopened = _metaProgress->IsTasksReopened;
  if (!wasReopened) {
    _metaProgress->SetTasksReopened();
    _metaProgress->Save();
  }
  construction.ShowChest = _metaProgress->CurrentLocation.State == LocationState::Built;
  construction.ReopenTasks = construction.ShowChest || CanReopenTasksPopupByLevel() || !wasReopened;
  co_return construction;
}

Task<> UIRegularHomePage::ReopenTasksPopup(bool showChest) {
  PlayClick();
  co_await ShowTasksPopup(showChest, /*isInstantShow=*/false);
}

Task<> UIRegularHomePage::SetNewAreaButtonAndFinishChest() {
  co_await SetAreaButtonType(HomePageAreaButtonType::New);
  // Set only once the button has changed, so whoever reads ChestFinished finds the new-area button
  // in place.
  _locationViewStateInfo->SetState(LocationViewState::ChestFinished);
}

Task<> UIRegularHomePage::ShowChestPopup(Vec2 startPosition) {
  const std::vector<BonusRewardData> rewards = _appliedRewards->GetRewards(AppliedRewardSource::LocationChest);
  co_await _rewardClaimer->AwaitCompletion();
  if (!rewards.empty()) {
    _locationViewStateInfo->SetState(LocationViewState::ChestStarted);
    // Leaves no ChestStarted behind when the block ends, however it ends. The check keeps it from
    // overwriting a state that something else has set meanwhile.
    const Disposable release([this] {
      if (_locationViewStateInfo->State() == LocationViewState::ChestStarted)
        _locationViewStateInfo->SetState(LocationViewState::ChestFinished);
    });
    co_await _popupsController->ShowChestPopup(
        startPosition, rewards,
        [this] {
          _analytics->LogEvent(AreaChestClaimedEvent(_locationsManager->GetCurrentLocationNumber()));
          // The pending claim is cleared and saved together with its event, so it does not stay
          // marked as requested.
          _analyticsProgress->ClaimAreaChestRequested = false;
          _analyticsProgress->ClaimChestAreaNumber = 0;
          _analyticsProgress->Save();
        },
        [this] { ShakeLevelButton(); }, ChestAnimationPlacement::RegularLocationFinished);
  }
  // Also reached without rewards, when the guard above never ran, so both branches set
  // ChestFinished themselves.
  if (_locationsManager->IsAllLocationsBuilt()) {
    _locationViewStateInfo->SetState(LocationViewState::ChestFinished);
    SwitchToSpaceLeagueButton();
  } else {
    SetNewAreaButtonAndFinishChest().Forget();
  }
  // Logged before any move to the next area, so the number is that of the area just completed.
  _analytics->LogEvent(AreaCompletedEvent(_locationsManager->GetCurrentLocationNumber()));
  // Waits once more, now for claims begun while the chest was open, before the campaign may show.
  co_await _rewardClaimer->AwaitCompletion();
  co_await RequestCampaign("areaChestClaimed");
  co_await _popupsController->ShowAreaCompletedPopup();
  // Input comes back only after the campaign and the completed-area popup, the last steps of a
  // flow that the tasks popup began with input off.
  SetInteractable(true);
  MainScreen().SetInteractable(true);
}

Task<> UIRegularHomePage::TryOpenNewLocation() {
  bool switched = false;
  {
    // The inner block ends the blur as soon as the switch is over, so the new-area effect plays on
    // a clear screen.
    const Disposable blur = _blurController->Blur();
    switched = co_await _locationsSwitcher->TryGoToNextLocation(/*viaPopup=*/true, /*saveProgress=*/true);
  }
  // When the switch did not happen, nothing is marked, saved or asked of campaigns.
  if (!switched) co_return;
  _metaProgress->SetNewAreaNotification(true);
  _metaProgress->Save();
  co_await ShowNewLocationEffect();
  co_await RequestCampaign("newAreaUnlocked");
  // Only the second campaign gets the level and booster details, and it is asked once the first
  // has finished.
  Core::SpotParameters parameters{{"levelNumber", _levelsProgress->CurrentLevelNumber()}};
  parameters["nextLevelType"] = std::string(NameOf(co_await _levelsProgress->GetLevelType(/*isNextLevel=*/false)));
  AddBoosterAvailability(parameters);
  co_await RequestCampaign("newAreaUnlockedTrigger", std::move(parameters));
}

// True tells the caller to go on to the level; false means that an area flow was offered instead.
// With levels left, or with all areas built, the answer is true and nothing opens.
Task<bool> UIRegularHomePage::TryOpenTasksOrLocation() {
  if (!_levelsProgress->AllLevelsPassed() || _locationsManager->IsAllLocationsBuilt()) co_return true;
  if (_metaProgress->CurrentLocation.State == LocationState::InProgress) {
    _analytics->LogEvent(SpaceLeagueUnlockedEvent(false));
    if (!_blurDisposable) _blurDisposable = _blurController->Blur();
    const PopupResult<PopupsController::PlainResult> answer = co_await _popupsController->ShowCompleteAllAreasPopup();
    // On Ok the blur is kept and the tasks popup takes it over, so the screen does not clear
    // between the two; otherwise it is dropped here.
    if (answer.Result == PopupsController::PlainResult::Ok)
      ShowTasksPopup(false, false).Forget();
    else
      DisposeBlur();
  } else {
    TryOpenNewLocation().Forget();
  }
  co_return false;
}

Task<bool> UIRegularHomePage::ShowGoToSpaceLeaguePopup() {
  _tutorial->Reset();
  SetInteractable(false);
  // The space base is brought in before the farm page is hidden and the regular location unloaded,
  // and the player is asked only after that. A refusal therefore has to load the farm again.
  co_await _locationsSwitcher->GoToSpaceLocation();
  _analytics->LogEvent(SpaceLeagueUnlockedEvent(true));
  MainScreen().HideCurrentPage(/*instantly=*/true).Forget();
  _locationsManager->UnloadRegularLocation();
  SpaceLocationController* space = _locationsManager->SpaceLocation();
  if (space) space->SetVisible(true);
  // The popup's blur takes the screen as it last drew: the space base's doors, not the farm.
  co_await DelayFrames(2);
  const PopupResult<PopupsController::PlainResult> answer = co_await _popupsController->ShowEnterSpacePopup([this] {
    SetInteractable(true);
    PlaySpaceSound().Forget();
  });
  if (answer.Result != PopupsController::PlainResult::Ok) {
    // The farm comes back as it was, with its music, rather than a page hidden over the closed doors.
    co_await _locationsManager->LoadCurrentLocation();
    MainScreen().PlayThemeMusic("");
    co_await MainScreen().ShowCurrentPage(/*setInteractable=*/true);
    co_return false;
  }
  // From here the player is in. Space mode is switched on and saved before the pages are replaced,
  // and the regular game's saved level and last task records are cleared so they do not carry
  // over.
  _spaceLeagueProgress->IsSpaceModeOn.Set(true);
  _spaceLeagueProgress->NewLocationsPopupShowed = false;
  _spaceLeagueProgress->Save();
  _playerProgress->ClearSavedLevel();
  _playerProgress->Save();
  _metaProgress->ClearLastBoughtTask();
  _metaProgress->ClearLastAvailableTaskIds();
  _metaProgress->SetNewAreaNotification(true);
  _metaProgress->Save();
  co_await MainScreen().ReplacePages();
  if (space) space->PlayOpenDoors();
  co_await Delay(3);
  // The round's timer starts after the pause that follows the doors, so the opening does not use
  // up the player's time.
  _spaceLeagueTimer->StartTimer();
  _leaderboardProgress->UpdateMissedEvents();
  co_await MainScreen().ShowCurrentPage(/*setInteractable=*/true);
  co_return true;
}

Task<> UIRegularHomePage::PlaySpaceSound() {
  // The stop is awaited because the space music belongs to the same category: started earlier, it
  // could be stopped along with the farm's.
  co_await _audioService->StopAllSoundInCategory(Core::CategoryOf<AmbientMusicCategory>);
  _audioService->PlaySound(AmbientMusicCategory::MetaSpace).Forget();
}

}  // namespace Kelvane::Zovavod
