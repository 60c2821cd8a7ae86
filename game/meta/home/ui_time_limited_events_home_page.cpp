/*
 * Runs the home page of a time limited event: its level and area buttons, the tasks popup, the
 * offer to buy the event after its free levels, and the way back to the default mode. Nearly
 * everything is keyed by the current event id in _tleProgress, which GoToDefault empties, so
 * whatever needs the id has to come before it. ShowTasksPopup and TryBuyItem share one blur in
 * _blurDisposable and hand it on to each other. A purchase comes back through
 * TryGetTimeLimitedEvent, which completes it a frame later.
 */
#include "game/meta/home/ui_time_limited_events_home_page.hpp"

#include <algorithm>

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/localization/localizer.hpp"
#include "core/marketing/price_info.hpp"
#include "core/marketing/product_def.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/network/network_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/system_view/screen_blur.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "engine/input/event_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/analytics/event_mode_analytics_events.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/launch/launch_source_helper.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/meta/location_view_state.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/haptics/zovavod_haptic.hpp"
#include "game/meta/chest/chest_animation_controller.hpp"
#include "game/meta/common/home_stars_panel.hpp"
#include "game/meta/home/buttons/tle_buttons.hpp"
#include "game/meta/home/parts/home_stars_part.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "game/meta/tasks_popup/location_tasks_popup.hpp"
#include "game/meta/tasks_popup/not_enough_stars_popup.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/navigation/tips_tag_provider.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {
namespace {

// Two spots for the same purchase: this one is used by the buy button, TaskSpot by the stars panel
// and the tasks popup.
constexpr const char* ButtonSpot = "mode_button_after_free_levels";
constexpr const char* TaskSpot = "mode_task_after_free_levels";

// These two results are the ones TryBuyItem offers to retry. Any other result, a refusal by the
// player included, ends the attempt without an error popup.
bool IsNetworkError(Core::CampaignResult result) {
  return result == Core::CampaignResult::NoInternet || result == Core::CampaignResult::Failed;
}

}  // namespace

void UITimeLimitedEventsHomePage::Describe(Type<UITimeLimitedEventsHomePage>& type) {
  type.Bases<UIAreaHomePage>();
  type.Field("_buyButton", &UITimeLimitedEventsHomePage::_buyButton);
  type.Field("_backToDefaultButton", &UITimeLimitedEventsHomePage::_backToDefaultButton);
  type.Field("_tasksSign", &UITimeLimitedEventsHomePage::_tasksSign);
  type.Field("_tasksSigns", &UITimeLimitedEventsHomePage::_tasksSigns);
}

void UITimeLimitedEventsHomePage::Construct(TimeLimitedEventsCurrency& tleCurrency, Core::CommonProfile& commonProfile,
                                            Core::NetworkService& network, LastClicksProvider& lastClicks,
                                            Core::PriceList& prices) {
  _tleCurrency = &tleCurrency;
  _commonProfile = &commonProfile;
  _network = &network;
  _lastClicks = &lastClicks;
  _prices = &prices;
}

// Returns a reference to the current value, so GoToDefault copies the id before it clears the
// event.
const std::string& UITimeLimitedEventsHomePage::EventId() const { return _tleProgress->CurrentEvent.Value(); }

// The config saved with the player's progress wins over the live one, so an event already under
// way keeps the limits it was saved with. The result is a reference and may point into the
// progress record; copy it before changing that record.
const EventConfigItemData& UITimeLimitedEventsHomePage::StoredConfigItem() const {
  const EventProgressData& record = _tleProgress->GetEventProgress(EventId());
  return record.ConfigItemData ? *record.ConfigItemData : _tleCurrency->EventConfig();
}

int UITimeLimitedEventsHomePage::PassedEventLevels() const { return _levelsProgress->LevelsPassed().Value(); }

// True from the last free level on, as long as the wallet lacks the event. With
// ModesLevelsUnlocked at 10, 9 passed levels give false, 10 and 11 give true.
bool UITimeLimitedEventsHomePage::IsPreviewPaywall() const {
  return !TimeLimitedEventTypeUtil::HasEvent(*_wallet, EventId()) &&
         PassedEventLevels() >= StoredConfigItem().ModesLevelsUnlocked;
}

LevelMode UITimeLimitedEventsHomePage::GetLevelMode() const {
  return _spaceLeagueProgress->IsSpaceModeOn.Value() ? LevelMode::Space : LevelMode::Default;
}

Task<> UITimeLimitedEventsHomePage::Initialize() {
  co_await UIAreaHomePage::Initialize();
  // Awaited before TryShowBuyButton below, which switches _currentLevelButton off when the offer
  // takes its place; the other way round the level button would be set up over the offer.
  co_await SetupLevelButton();
  SetupAreaButton();
  // An event without an entry in _tasksSigns keeps the sprite the sign already has.
  if (const auto sign = _tasksSigns.find(EventId()); _tasksSign && sign != _tasksSigns.end())
    _tasksSign->SetSprite(sign->second);
  SetupBuyButton().Forget();
  SubscribeToBackToDefaultButtonEvent();
  // Besides the usual interactable state, the TaskButton bit of InteractableAction lets the tap
  // through, so this button can be left open while the rest of the page is blocked.
  _disposables += _areaButton->Clicked().Subscribe([this](HomePageAreaButtonType type) {
    if (IsInteractable() ||
        (static_cast<int>(InteractableAction) & static_cast<int>(MainScreenInteractableActionType::TaskButton)))
      OnAreaButtonClick(type).Forget();
  });
  TryShowBuyButton();
  _tleProgress->LastTimeModeOpen = Time::UtcNow();
  _tleProgress->Save();
  // The source is reported once and then reset, so setting the page up again without a new source
  // logs nothing.
  if (_tleProgress->EventSourceType != EventSourceType::None) {
    _analytics->LogEvent(TimeLimitedEventMainScreenOpenedEvent(
        Strings::ToLower(EventId()), WireNameOf(_tleProgress->EventSourceType), GetLevelMode()));
    _tleProgress->EventSourceType = EventSourceType::None;
  }
}

void UITimeLimitedEventsHomePage::DeInitialize() {
  UIBaseHomePage::DeInitialize();
  // The buy button's subscription is held apart from _disposables, so it is dropped here by hand.
  _buyButtonDisposable = {};
  DisposeBlur();
}

void UITimeLimitedEventsHomePage::SubscribeToBackToDefaultButtonEvent() {
  SubscribeTleButtonEvent(/*hideFirst=*/false);
  if (!_backToDefaultButton) return;
  _disposables += _backToDefaultButton->Clicked().Subscribe([this] {
    if (!IsInteractable()) return;
    PlayClick();
    // Goes off before the exit starts, so a second tap cannot finish the page twice. The event is
    // sent before GoToDefault because it reads the event id that GoToDefault clears.
    SetInteractable(false);
    SendExitEvent(EventExitSource::Button);
    GoToDefault(EventExitSource::Button);
  });
}

void UITimeLimitedEventsHomePage::OnArrived() {
  const std::string eventId = EventId();
  TleButton* modes = EventModeButton();
  // The id is recorded after the bubble has been shown. A page without the modes button leaves
  // here unrecorded, so the bubble can still come at a later arrival.
  if (!modes || Utilities::Contains(_tleProgress->CurrentTleModeBubbleShown, eventId)) return;
  modes->ShowBubble();
  _tleProgress->CurrentTleModeBubbleShown.push_back(eventId);
  _tleProgress->Save();
}

// Splits the progress into the part before the campaign and the part that follows it. Without a
// handed over spot the two parts play one after the other. A cancelled request does not stop the
// second part from being asked for.
Task<> UITimeLimitedEventsHomePage::PlayProgressAndHandedOverCampaign(HomePageShow show) {
  co_await PlayProgress(show, /*followingCampaign=*/false);
  if (!_zovavodArgs->TovrikSpotName.empty()) {
    co_await _tovrik
        ->RequestCampaign(_zovavodArgs->TovrikSpotName, _zovavodArgs->TovrikParams, nullptr, _cancellationToken.Token())
        .UnlessCanceled();
  }
  co_await PlayProgress(show, /*followingCampaign=*/true);
}

Task<> UITimeLimitedEventsHomePage::SetupLevelButton() {
  HideLevelButtons();
  const std::string eventId = EventId();
  std::string description;
  const int levelIndex = PassedEventLevels();
  HomePageLevelButtonType type = HomePageLevelButtonType::Standard;
  const bool completed = _levelsProgress->AllEventLevelsPassed(eventId);
  // The level is looked up from the second one on. With 0 levels passed the button stays Standard
  // with no description and shows number 1; with 4 passed the level's own type is used and the
  // number is 5. When no level info comes back, the Standard defaults remain.
  if (!completed && levelIndex >= 1) {
    if (const std::shared_ptr<LevelInfo> level = co_await _levelsProgress->GetEventLevelInfo(eventId)) {
      type = GetLevelButtonType(*level);
      if (const auto key = GetLevelDescriptionKey(*level)) description = _localizer->Translate(*key);
    }
  }
  std::string text = completed ? _localizer->Translate("view.button.zovavod")
                               : _localizer->Translate("level.number.main.title.zovavod", levelIndex + 1);
  ShowLevelButton(type, std::move(text), std::move(description));
}

void UITimeLimitedEventsHomePage::SetupAreaButton() {
  // With all the event's locations built there is nothing left to do in the area, so the button is
  // hidden and its type is not touched.
  const bool visible = !_locationsManager->IsAllEventLocationsBuilt(EventId());
  _areaButton->SetVisible(visible);
  if (visible) SetAreaButtonType(GetAreaButtonType()).Forget();
}

void UITimeLimitedEventsHomePage::ShowSavedProgress() {
  UIBaseHomePage::ShowSavedProgress();
  SetupAreaButton();
}

// A location in any state but InProgress counts as New, and OnAreaButtonClick opens no tasks for
// that type.
HomePageAreaButtonType UITimeLimitedEventsHomePage::GetAreaButtonType() const {
  return _tleProgress->GetEventProgress(EventId()).CurrentLocation.State == LocationState::InProgress
             ? HomePageAreaButtonType::Current
             : HomePageAreaButtonType::New;
}

Task<> UITimeLimitedEventsHomePage::SetAreaButtonType(HomePageAreaButtonType type) {
  return UIAreaHomePage::SetAreaButtonType(type, _localizer->Translate("zovavod.modes.progress.button"),
                                           _tleProgress->GetEventProgress(EventId()).IsNewAreaNotification);
}

// Gives the count before the last finished task, the count now and the total, so a bar can move by
// one step. With 3 of 8 tasks done it is 2, 3, 8; with none done the first value is held at 0
// instead of -1. An unknown setup gives a total of 0, so a caller must not divide by it unchecked.
std::tuple<int, int, int> UITimeLimitedEventsHomePage::GetTasksProgress() const {
  const std::string& eventId = EventId();
  const int done = static_cast<int>(_tleProgress->GetEventProgress(eventId).CurrentLocation.CompletedTasks.size());
  const LocationsSource* events = _locationsConfig->EventsLocationsSource();
  const LocationSetup* setup = events ? events->GetLocationSetup(eventId) : nullptr;
  const int full = setup ? static_cast<int>(setup->Tasks.size()) : 0;
  return {std::max(done - 1, 0), done, full};
}

int UITimeLimitedEventsHomePage::AvailableTasksCount() const {
  return _tasksController->GetAvailableEventTasksAmount(EventId());
}

// True means nothing here stands in the way of going on; false means this method has dealt with
// the tap. False also comes back without a popup when all levels are passed and the location is
// neither built nor in progress.
Task<bool> UITimeLimitedEventsHomePage::TryOpenTasksOrLocation() {
  if (IsPreviewPaywall()) {
    ShowTasksPopup(false, false).Forget();
    co_return false;
  }
  const std::string eventId = EventId();
  if (!_levelsProgress->AllEventLevelsPassed(eventId) || _locationsManager->IsAllEventLocationsBuilt(eventId))
    co_return true;
  if (_tleProgress->GetEventProgress(eventId).CurrentLocation.State == LocationState::InProgress) {
    _analytics->LogEvent(TimeLimitedEventLevelsCompleteEvent(Strings::ToLower(eventId)));
    // On Ok the blur stays up for ShowTasksPopup, which takes over an existing one, so the
    // background does not flash between the popups. Any other answer removes it.
    _blurDisposable = _blurController->Blur();
    const PopupResult<PopupsController::PlainResult> answer =
        co_await _popupsController->ShowTleCompleteAllAreasPopup();
    if (answer.Result == PopupsController::PlainResult::Ok)
      ShowTasksPopup(false, false).Forget();
    else
      DisposeBlur();
  }
  co_return false;
}

Task<> UITimeLimitedEventsHomePage::OnAreaButtonClick(HomePageAreaButtonType type) {
  PlayClick();
  if (type != HomePageAreaButtonType::Current) co_return;
  _eventsListener->OnHomeTasksClick();
  co_await ShowTasksPopup(false, false);
}

Task<> UITimeLimitedEventsHomePage::OnStarsPanelClick() {
  PlayClick();
  const std::string eventId = EventId();
  // The order of the checks matters: the offer comes before all else, a fully built event does
  // nothing, levels still to play ask for stars, and the tasks open once the levels are used up.
  if (IsPreviewPaywall()) {
    co_await TryBuyItem(eventId, TaskSpot);
    co_return;
  }
  if (_locationsManager->IsAllEventLocationsBuilt(eventId)) co_return;
  if (!_levelsProgress->AllEventLevelsPassed(eventId)) {
    co_await _popupsController->ShowNotEnoughStarsPopup(
        NotEnoughStarsPopupMode::EarnStars,
        [this, eventId] {
          // Asked again because the callback runs later than the check above, when the levels may
          // have been completed.
          if (_levelsProgress->AllEventLevelsPassed(eventId)) return;
          _eventsListener->OnHomeLevelClick();
          PlayCurrentLevel(LevelSource::EarnStars);
        },
        false);
  } else if (_tleProgress->GetEventProgress(eventId).CurrentLocation.State != LocationState::Built) {
    co_await ShowTasksPopup(false, false);
  }
}

Task<> UITimeLimitedEventsHomePage::ShowTasksPopup(bool showChest, bool isInstantShow) {
  SetInteractable(false);
  MainScreen().SetInteractable(false);
  // A blur left by TryOpenTasksOrLocation is kept; a new one is made when there is none.
  if (!_blurDisposable) _blurDisposable = _blurController->Blur();
  const std::string eventId = EventId();
  const bool isDemoEvent = IsPreviewPaywall();
  Vec2 chestPosition{0};
  // The play action may outlive this call inside the popup.
  const auto leftToEarnStars = std::make_shared<bool>(false);
  const PopupResult<LocationTasksResult> result = co_await _popupsController->ShowLocationTasksPopup(
      showChest, [&chestPosition](Vec2 position) { chestPosition = position; },
      [this, eventId, isDemoEvent, leftToEarnStars] {
        *leftToEarnStars = true;
        // The demo goes to the offer instead of a level. TryBuyItemFromTasks then turns the input
        // back on, since the Close case below leaves without doing so.
        if (isDemoEvent)
          TryBuyItemFromTasks(eventId).Forget();
        else
          PlayCurrentLevel(LevelSource::NotEnoughStars);
      },
      isInstantShow, /*skipNotEnoughStarsPopup=*/isDemoEvent);
  switch (result.Result) {
    case LocationTasksResult::BoughtTask:
      co_await PlayConstruction();
      break;
    case LocationTasksResult::NotEnoughStars:
      DisposeBlur();
      break;
    case LocationTasksResult::GetChestRewards:
      // Each step waits for the one before: the chest, the rewards still being claimed, the
      // campaign and the popup. ShowCompleteMode comes last because it ends in GoToDefault, which
      // clears the event and finishes the page.
      co_await ShowChestPopup(chestPosition);
      if (TleButton* modes = EventModeButton(); modes && _locationsManager->IsAllLocationsBuilt())
        modes->SetVisible(true);
      co_await _rewardClaimer->AwaitCompletion();
      co_await _tovrik->RequestCampaign("areaChestClaimed");
      PlayHideAnimation().Forget();
      co_await _popupsController->ShowAreaCompletedPopup();
      co_await ShowCompleteMode();
      break;
    case LocationTasksResult::GoToSpaceLeague:
    case LocationTasksResult::Close:
      DisposeBlur();
      // The tasks popup has asked the player already, and the next level or the offer is on its way.
      if (*leftToEarnStars) break;
      _eventsListener->OnTasksPopupClose();
      SetInteractable(true);
      MainScreen().SetInteractable(true);
      break;
  }
  // After ShowCompleteMode the event id is already empty; TryShowBuyButton then takes the branch
  // without an offer.
  TryShowBuyButton();
}

Task<UIAreaHomePage::Construction> UITimeLimitedEventsHomePage::BuildBoughtTask() {
  Construction construction;
  EventLocationController* location = _locationsManager->EventLocation();
  // Without an event location the building and the cutscene are skipped, but the flags below are
  // still worked out.
  if (location) construction.DustFrom = co_await location->PlayConstruction(_tasksController->LastBoughtBuildingId);
  // Buying the last task leaves the list empty, so HasMoreTasks is false, the cutscene plays, and
  // ReopenTasks and ShowChest both become true. With one task still left, both are false.
  construction.HasMoreTasks = !_tasksController->GetEventTasks(EventId()).empty();
  if (!construction.HasMoreTasks && location) co_await location->PlayCutscene(/*isFull=*/false);
  construction.ReopenTasks = construction.ShowChest = !construction.HasMoreTasks;
  co_return construction;
}

Task<> UITimeLimitedEventsHomePage::ShowChestPopup(Vec2 startPosition) {
  const std::vector<BonusRewardData> rewards = _appliedRewards->GetRewards(AppliedRewardSource::ModeChest);
  co_await _rewardClaimer->AwaitCompletion();
  // Leaves before the view state is touched, so an empty chest does not mark the location as
  // ChestStarted.
  if (rewards.empty()) co_return;
  _locationViewStateInfo->SetState(LocationViewState::ChestStarted);
  // Moves the state on when the popup is over, on an exception too. The check keeps it from
  // overwriting a state that someone else set while the chest was open.
  const Disposable release([this] {
    if (_locationViewStateInfo->State() == LocationViewState::ChestStarted)
      _locationViewStateInfo->SetState(LocationViewState::ChestFinished);
  });
  co_await _popupsController->ShowChestPopup(
      startPosition, rewards, [] {}, [this] { ShakeLevelButton(); }, ChestAnimationPlacement::RegularLocationFinished);
}

Task<> UITimeLimitedEventsHomePage::ShowCompleteMode() {
  _analytics->LogEvent(TimeLimitedEventCompleteEvent(Strings::ToLower(EventId())));
  co_await _popupsController->ShowTleAreaCompletedPopup();
  // Set before the exit, and left false once there is no available mode to finish.
  _launchSourceHelper->ShowModesOnStart = !IsAllModesCompleted();
  SendExitEvent(EventExitSource::ExitPopup);
  GoToDefault(EventExitSource::ExitPopup);
}

// A mode the player cannot enter yet counts as done. With two modes finished and a third not
// available at this level the answer is true; once the third becomes available it is false until
// its location is finished. An empty list gives true.
bool UITimeLimitedEventsHomePage::IsAllModesCompleted() const {
  const int passed = _levelsProgress->CommonLevelsPassed();
  return std::ranges::all_of(_tleConfig->Events.Items, [&](const EventConfigItemData& item) {
    return !_tleConfig->IsModeAvailableByLevel(item.Id, passed, *_wallet) || _tleProgress->IsLocationFinished(item.Id);
  });
}

void UITimeLimitedEventsHomePage::SendExitEvent(EventExitSource source) {
  _analytics->LogEvent(
      TimeLimitedEventExitEvent(GetLevelMode(), Strings::ToLower(EventId()), WireNameOf(source), GetLevelMode()));
}

void UITimeLimitedEventsHomePage::GoToDefault(EventExitSource exitSource) {
  _audioService->StopAllSoundInCategory(Core::CategoryOf<AmbientMusicCategory>).Forget();
  const std::string eventId = EventId();
  // Cleared and saved before the page finishes, so the restart finds no current event. The
  // campaign parameters below use the copy taken above.
  _tleProgress->CurrentEvent.Set("");
  _tleProgress->Save();
  const MetaResult result{
      .Source = LevelSource::MainScreen,
      .ResultType = MetaResultType::Restart,
      .TovrikSpotName = "mode_exit",
      .TovrikParams = {{"mode", Strings::ToLower(eventId)}, {"source", std::string(WireNameOf(exitSource))}},
  };
  _token->Finish(result, _tipsTagProvider->GetTipsTag());
}

void UITimeLimitedEventsHomePage::TryShowBuyButton() {
  const std::string& eventId = EventId();
  bool showOffer = false;
  if (!eventId.empty() && !TimeLimitedEventTypeUtil::HasEvent(*_wallet, eventId)) {
    // Compares for equality, unlike IsPreviewPaywall: with 10 unlocked levels the button is
    // offered at exactly 10 passed. The demo tutorial has to be completed as well.
    showOffer = PassedEventLevels() == StoredConfigItem().ModesLevelsUnlocked &&
                _tutorial->IsCompleted(TutorName::TUTOR_MODE_DEMO_HOME_TASKS);
  }
  // The two buttons trade places: one is active while the other is not.
  if (_currentLevelButton) _currentLevelButton->GetNode().SetActive(!showOffer);
  _buyButton->GetNode().SetActive(showOffer);
  if (!showOffer) return;
  EventProgressData& record = _tleProgress->GetEventProgress(eventId);
  // The flag is kept in the event's record, so the start of the offer is logged once per event
  // although this method runs after many actions.
  if (record.PreviewPaywallStarted) return;
  record.PreviewPaywallStarted = true;
  _tleProgress->Save();
  _analytics->LogEvent(TimeLimitedEventPreviewPaywallStartedEvent(Strings::ToLower(eventId)));
}

// Prepares the button's text, price and tap, but leaves it hidden; TryShowBuyButton decides when
// it appears. For no event, or one the player owns, none of this is set up.
Task<> UITimeLimitedEventsHomePage::SetupBuyButton() {
  _buyButton->SetVisible(false);
  const std::string eventId = EventId();
  if (eventId.empty() || TimeLimitedEventTypeUtil::HasEvent(*_wallet, eventId)) co_return;
  const std::string title = _localizer->Translate("popup.win.button.zovavod");
  if (const auto campaign = _tovrik->CampaignFor(ButtonSpot, {{"mode", eventId}}, /*silent=*/true)) {
    const auto products = _tovrik->GetProductsDefsFor(*campaign);
    const auto product =
        products ? std::ranges::find_if(*products,
                                        [](const Core::ProductDef& each) {
                                          return each.Type == Tovrik::ProductType::NonConsumable && each.Purchasable();
                                        })
                 : std::vector<Core::ProductDef>::const_iterator();
    // Without products the iterator is a default one that must not be compared, so products is
    // tested first.
    if (products && product != products->end()) {
      // The first real price is kept and later ones are ignored. A price of 0 is passed over, a
      // following 4.99 is taken, and a change after that no longer alters the text.
      _disposables += _prices->PriceOf(product->Id).Subscribe([this](const Core::PriceInfo& price) {
        // The placeholder before the store has answered is not a price.
        if (!_tlePrice.empty() || price.Price <= 0) return;
        _tlePrice = price.GetPriceString(nullptr);
        _buyButton->SetDescriptionText(_tlePrice);
      });
    }
  }
  // Drops the earlier subscription first, so a repeated setup does not make one tap start two
  // purchases.
  _buyButtonDisposable = {};
  _buyButton->SetDescriptionTextVisible(!_tlePrice.empty());
  if (!_tlePrice.empty()) _buyButton->SetDescriptionText(_tlePrice);
  _buyButton->SetMainText(title);
  _buyButtonDisposable = _buyButton->Clicked().Subscribe([this] {
    if (IsInteractable()) OnBuyButtonClick().Forget();
  });
}

Task<> UITimeLimitedEventsHomePage::OnBuyButtonClick() {
  PlayClick();
  co_await TryBuyItem(EventId(), ButtonSpot);
}

// The strings are taken by value because the coroutine goes on using them after its caller's own
// may be gone.
Task<> UITimeLimitedEventsHomePage::TryBuyItem(std::string eventId, std::string spot) {
  _blurDisposable = _blurController->Blur();
  const Core::SpotParameters parameters{{"mode", Strings::ToLower(eventId)}};
  // Starts as NoInternet, so with no network the request is skipped and the code goes straight to
  // the error popup below.
  Core::CampaignResult result = Core::CampaignResult::NoInternet;
  if (_network->IsNetworkReachable()) {
    _lastClicks->SetLastSpotName(spot);
    // A campaign that is already found is requested directly; otherwise the request is made by
    // spot name.
    if (const auto campaign = _tovrik->CampaignFor(spot, parameters, /*silent=*/false))
      result = co_await _tovrik->RequestCampaign(campaign, &_blurDisposable);
    else
      result = co_await _tovrik->RequestCampaign(spot, parameters, &_blurDisposable);
  }
  if (IsNetworkError(result)) {
    // The request was handed the blur and may have released it, so a fresh one is put up behind
    // the error popup.
    DisposeBlur();
    _blurDisposable = _blurController->Blur();
    result = co_await ProcessError(result, spot, parameters, &_blurDisposable);
  }
  // Covers each outcome without a purchase, a retry that was given up included, so claiming does
  // not stay paused.
  if (result != Core::CampaignResult::Applied) UnpauseClaiming();
  DisposeBlur();
}

Task<> UITimeLimitedEventsHomePage::TryBuyItemFromTasks(std::string eventId) {
  co_await TryBuyItem(std::move(eventId), TaskSpot);
  // ShowTasksPopup switched both off and left them so for this path; they come back after the
  // attempt, bought or not.
  MainScreen().SetInteractable(true);
  SetInteractable(true);
}

// Asks before each retry. Failed, Ok, Failed, Ok, Applied gives two popups and returns Applied.
// Any other answer than Ok gives Aborted, and so does a retry that ends in a result which is
// neither Applied nor a network error. An Ok while the network is still down returns NoInternet
// without another request.
Task<Core::CampaignResult> UITimeLimitedEventsHomePage::ProcessError(Core::CampaignResult result, std::string spot,
                                                                     Core::SpotParameters parameters,
                                                                     Disposable* blur) {
  while (IsNetworkError(result)) {
    if (co_await _popupsController->ShowRewardErrorPopup(result, /*isLto=*/false) != PopupsController::PlainResult::Ok)
      break;
    if (!_network->IsNetworkReachable()) co_return Core::CampaignResult::NoInternet;
    result = co_await _tovrik->RequestCampaign(spot, parameters, blur);
    if (result == Core::CampaignResult::Applied) co_return Core::CampaignResult::Applied;
  }
  co_return Core::CampaignResult::Aborted;
}

// A purchase counts when it came from a campaign and one of its payouts has the current event's id
// as its type.
bool UITimeLimitedEventsHomePage::IsCurrentModePurchase(const Core::PurchaseInfo& info) const {
  if (!info.Campaign) return false;
  return std::ranges::any_of(info.Bonuses, [this](const Core::PayoutDef& payout) { return payout.Type == EventId(); });
}

void UITimeLimitedEventsHomePage::TryGetTimeLimitedEvent(const Core::PurchaseInfo& info, OpeningTabSource source) {
  // A page that is not the current one leaves the purchase alone, so it is not handled twice.
  if (MainScreen().CurrentPage() != this) return;
  if (!IsCurrentModePurchase(info)) {
    UIBaseHomePage::TryGetTimeLimitedEvent(info, source);
    return;
  }
  CompleteBuyItemNextFrame(EventId(), ToUnlockType(source)).Forget();
}

Task<> UITimeLimitedEventsHomePage::CompleteBuyItemNextFrame(std::string eventId, EventUnlockType type) {
  // The id was copied into this coroutine, so it stays the bought event's even if the current
  // event changes during the wait.
  co_await NextFrame(_cancellationToken.Token());
  CompleteBuyItem(eventId, type);
}

void UITimeLimitedEventsHomePage::CompleteBuyItem(const std::string& eventId, EventUnlockType type) {
  TryShowBuyButton();
  // A copy on purpose: StoredConfigItem may refer to the very record that AddEventProgress is
  // about to change.
  const EventConfigItemData item = StoredConfigItem();
  _tleProgress->AddEventProgress(eventId, item, /*isPurchased=*/true);
  _tleProgress->Save();
  _analytics->LogEvent(TimeLimitedEventUnlockedEvent(Strings::ToLower(eventId), GetLevelMode(), WireNameOf(type)));
}

}  // namespace Kelvane::Zovavod
