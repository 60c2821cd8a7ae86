/*
 * Runs the space league's home page: labels the level button from the profile's repeat track and
 * opens the leaderboard once the round timer is Finished. Construct has to hand over the
 * dependencies before Initialize uses them. The show, a focus gain, the rank button and the new
 * locations offer all lead to ShowLeaderboardPopup, where _isLeaderboardShowing lets one run
 * through at a time. That method gives the prize first, then either starts the next round or
 * leaves space by finishing the page's token with a Restart result.
 */
#include "game/meta/home/ui_space_home_page.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/localization/localizer.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "engine/input/event_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/analytics/space_league_analytics_events.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/space_league/space_league_config.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/space_league/space_league_services.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/meta/chest/chest_animation_controller.hpp"
#include "game/meta/home/buttons/home_page_rank_button.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/ui_main_screen_menu.hpp"
#include "game/navigation/tips_tag_provider.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {

void UISpaceHomePage::Describe(Type<UISpaceHomePage>& type) {
  type.Bases<UIBaseHomePage>();
  type.Field("_rankButton", &UISpaceHomePage::_rankButton);
}

// Keeps plain pointers to what it is given, so these objects must outlive the page. The methods
// below dereference them without a null check.
void UISpaceHomePage::Construct(ISpaceLeagueTimer& timer, SpaceLeagueConfig& spaceLeagueConfig,
                                LocationsManager& locationsManager, PopupsController& popupsController,
                                AppliedRewardsProvider& appliedRewards, Core::AnalyticsService& analytics,
                                Core::CommonProfile& commonProfile) {
  _timer = &timer;
  _spaceLeagueConfig = &spaceLeagueConfig;
  _locationsManager = &locationsManager;
  _popupsController = &popupsController;
  _appliedRewards = &appliedRewards;
  _analytics = &analytics;
  _commonProfile = &commonProfile;
}

namespace {

// The result points into the profile's own map, so it must not be kept past the removal of that
// entry. Null stands for a missing map as well as a missing entry; the two counters below read
// both as zero.
Core::LevelsInfo* RepeatTrack(Core::CommonProfile& profile) {
  if (!profile.LevelsInfo) return nullptr;
  const auto found = profile.LevelsInfo->find(Core::DefaultLevelsName::Repeat);
  return found == profile.LevelsInfo->end() ? nullptr : &found->second;
}

}  // namespace

int UISpaceHomePage::RoundLevelsCompleted() const {
  const Core::LevelsInfo* repeat = RepeatTrack(*_commonProfile);
  return repeat ? repeat->CompletedLevelsCount.Value() : 0;
}

int UISpaceHomePage::RepeatLevelsPassed() const {
  const Core::LevelsInfo* repeat = RepeatTrack(*_commonProfile);
  return repeat ? repeat->PassedLevels.Value() : 0;
}

void UISpaceHomePage::PlayClick() { _audioService->PlaySound(UiSounds::Click).Forget(); }

Task<> UISpaceHomePage::Initialize() {
  co_await UIBaseHomePage::Initialize();
  // Checked before the first use, so a page without the button stops here with its node path in
  // the message.
  if (!_rankButton) throw NullReferenceError(fmt::format("{} has no _rankButton", GetNode().Path()));
  SetupLevelButton(/*showOnStart=*/true);
  _rankButton->Initialize();
  // A tap while the page is not interactable is dropped, not kept for later.
  _disposables += _rankButton->Clicked().Subscribe([this] {
    if (IsInteractable()) ShowLeaderboardPopup().Forget();
  });
  if (_locationsConfig->IsNewLocationsExists()) {
    if (UIMainScreenMenuItem* areas = MainScreen().GetMenuItemByType(MainScreenPageType::Areas))
      areas->ShowNotificationIcon();
  }
  // A round's end while the page shows starts the count again at once.
  if (Core::LevelsInfo* repeat = RepeatTrack(*_commonProfile)) {
    // The stored number counts from 0 and the label from 1: a change to 4 completed levels shows
    // 5. If the profile has no repeat track at this point, nothing is subscribed.
    _disposables += repeat->CompletedLevelsCount.Changes().Subscribe([this](int completed) {
      if (_currentLevelButton)
        _currentLevelButton->SetMainText(_localizer->Translate("round.button.zovavod", completed + 1));
    });
  }
  SubscribeTleButtonEvent(/*hideFirst=*/true);
  TryShowTleButton();
}

void UISpaceHomePage::SetupLevelButton(bool showOnStart) {
  // Runs in either case, so showOnStart false leaves the page without a level button.
  HideLevelButtons();
  if (!showOnStart) return;
  ShowLevelButton(HomePageLevelButtonType::Standard,
                  _localizer->Translate("round.button.zovavod", RoundLevelsCompleted() + 1), "");
}

void UISpaceHomePage::ApplyInteractable(bool isInteractable, bool wasInteractable) {
  UIBaseHomePage::ApplyInteractable(isInteractable, wasInteractable);
  TryShowTleButton();
}

Task<> UISpaceHomePage::PlayShowAnimation(bool initialize) {
  co_await UIBaseHomePage::PlayShowAnimation(initialize);
  // The first show asks for it in the base's own sequence.
  if (!initialize) TriggerLto();
}

Task<> UISpaceHomePage::PlayBeforeArrival(HomePageShow show) {
  if (!show.AfterWin()) co_return;
  co_await _rankButton->PlayIncreaseRockets(_spaceLeagueConfig->IncreasePointsCount,
                                            _flyingElementsRoot->GetNode().Position());
}

void UISpaceHomePage::OnShowed() {
  UIBaseHomePage::OnShowed();
  // One of the two flows starts per show. New locations that have not been offered yet go first,
  // and the board then follows from their Ok; otherwise the round's end is checked right away.
  if (!_locationsConfig->IsNewLocationsExists() || _spaceLeagueProgress->NewLocationsPopupShowed) {
    TryShowLeaderboard().Forget();
    return;
  }
  WaitForEndOfCampaignThenShowNewLocations().Forget();
}

Task<> UISpaceHomePage::WaitForEndOfCampaignThenShowNewLocations() {
  co_await WaitForEndOfCampaign();
  ShowNewLocationsPopup();
  PlayClick();
}

void UISpaceHomePage::ShowNewLocationsPopup() { ShowNewLocationsPopupAsync().Forget(); }

Task<> UISpaceHomePage::ShowNewLocationsPopupAsync() {
  SetInteractable(false);
  const PopupResult<PopupsController::PlainResult> answer = co_await _popupsController->ShowNewLocationsPopup();
  // Offered once a stay, whatever the answer.
  _spaceLeagueProgress->NewLocationsPopupShowed = true;
  _spaceLeagueProgress->Save();
  SetInteractable(true);
  if (answer.Result != PopupsController::PlainResult::Ok) co_return;
  // The round is ended before the board is asked for, because ShowLeaderboardPopup does not look
  // at the timer state itself.
  _timer->FinishTimer();
  ShowLeaderboardPopup().Forget();
}

void UISpaceHomePage::OnFocusGainInternal() {
  UIBaseHomePage::OnFocusGainInternal();
  // A round that no timer has started yet, as in the moments before the first one, has not expired.
  if (_timer->IsExpired()) TryShowLeaderboardPopupByTimer().Forget();
}

Task<> UISpaceHomePage::TryShowLeaderboardPopupByTimer() {
  {
    // The lock lives as long as this inner block. It has to be gone before TryShowLeaderboard,
    // which waits for open popups to close: with input still locked the player could not close
    // them. A cancelled wait releases it too, on the way out.
    const Disposable inputBlocker = EventSystem::Current().Lock();
    if (!co_await WaitUntil([this] { return _timer->CurrentState() == SpaceLeagueTimerState::Finished; },
                            _cancellationToken.Token())
             .UnlessCanceled())
      co_return;
  }
  TryShowLeaderboard().Forget();
}

Task<> UISpaceHomePage::TryShowLeaderboard() {
  // OnShowed calls this whatever state the round is in; a round that is not Finished ends the
  // attempt here.
  if (_timer->CurrentState() != SpaceLeagueTimerState::Finished) co_return;
  if (!co_await WaitUntil([this] { return !_popupsController->HasAnyActivePopup(); }, _cancellationToken.Token())
           .UnlessCanceled())
    co_return;
  co_await WaitForEndOfCampaign();
  co_await ShowLeaderboardPopup();
}

Task<> UISpaceHomePage::ShowLeaderboardPopup() {
  // One board at a time: the round's end may be found by the timer, a focus gain and the show together.
  if (_isLeaderboardShowing) co_return;
  _isLeaderboardShowing = true;
  // Clears the flag on every way out, an exception included. As it lives to the end of the
  // coroutine, a second board is refused during the prize popup and the closing campaign as well,
  // not just while the first board is open.
  const Disposable shown([this] { _isLeaderboardShowing = false; });
  SetInteractable(false);
  PlayClick();
  _spaceLeagueProgress->MissedLeaderboardEvents.Set(0);
  _spaceLeagueProgress->Save();
  // The popup's callback writes here by reference, which works because the coroutine frame stays
  // alive while the popup is awaited. If the callback is not called, the chest starts from the
  // zero position in blue.
  std::pair<Vec2, ChestColor> chest{Vec2{0}, ChestColor::Blue};
  const PopupResult<LeaderboardResult> result = co_await _popupsController->ShowLeaderboardPopup(
      _locationsConfig->IsNewLocationsExists(), [&chest](std::pair<Vec2, ChestColor> data) { chest = data; });
  SetInteractable(true);
  const std::vector<BonusRewardData> rewards = _appliedRewards->GetRewards(AppliedRewardSource::SpaceLeagueLeaderBoard);
  using enum LeaderboardResult;
  // The result is read twice: first for the prize, then for where the player goes.
  // GetChestAndLeaveSpaceMode, for example, opens the chest here and calls SwitchToRegularMode
  // below, while Continue skips the prize and starts the next round. Close does nothing in either
  // switch, so the timer is not restarted.
  switch (result.Result) {
    case GetReward:
    case GetRewardAndLeaveSpaceMode:
      co_await _popupsController->ShowClaimRewardsPopup(rewards, /*isInApp=*/false);
      break;
    case GetChest:
    case GetChestAndLeaveSpaceMode:
      co_await _popupsController->ShowColoredChestPopup(
          chest.first, chest.second, rewards, [this] { ShakeLevelButton(); },
          ChestAnimationPlacement::SpaceLeagueLeaderboard);
      break;
    case Close:
    case Continue:
    case ContinueAndLeaveSpaceMode:
      break;
  }
  switch (result.Result) {
    case GetChestAndLeaveSpaceMode:
    case GetRewardAndLeaveSpaceMode:
    case ContinueAndLeaveSpaceMode:
      SwitchToRegularMode();
      break;
    case GetReward:
    case GetChest:
    case Continue:
      _timer->StartTimer();
      co_await _tovrik->RequestCampaign("spaceMissionFinished", {});
      break;
    case Close:
      break;
  }
}

void UISpaceHomePage::SwitchToRegularMode() {
  const LocationInfo next = _locationsManager->GetNextLocationInfo();
  // Without a next location the saved location progress is left as it is, and the player still
  // leaves space.
  if (next.IsExist) _locationsManager->SaveLocationProgress(next.Id);
  _analytics->LogEvent(SpaceLeagueQuitEvent(RepeatLevelsPassed()));
  const MetaResult result{
      .Source = LevelSource::MainScreen,
      .ResultType = MetaResultType::Restart,
      .TovrikSpotName = "spaceMissionFinished",
  };
  // Hands the page's result over, so the progress and the quit event must be dealt with before it.
  _token->Finish(result, _tipsTagProvider->GetTipsTag());
}

void UISpaceHomePage::OnLevelButtonClick(LevelSource source) {
  if (!IsInteractable()) return;
  PlayClick();
  _eventsListener->OnHomeLevelClick();
  // Switched off before the level starts, so a second tap stops at the check above.
  SetInteractable(false);
  PlayCurrentLevel(source);
}

}  // namespace Kelvane::Zovavod
