/*
 * Runs the tasks popup from its setup to the result it closes with. Configure picks the regular
 * game or the current event mode and prepares the rows, Initialize wires the panels, and Showing
 * and Shown then run once each as the popup appears. With the chest flag set, the popup only plays
 * the last step of progress and closes by itself; otherwise it waits for a purchase, a click or a
 * promo. The event id, progress and star balance chosen together at the start decide which data
 * the later steps read.
 */
#include "game/meta/tasks_popup/location_tasks_popup.hpp"

#include <algorithm>

#include "core/audio/audio_service.hpp"
#include "core/config/common_config.hpp"
#include "core/haptics/vibration_service.hpp"
#include "core/localization/localizer.hpp"
#include "engine/async/waits.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_currency.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/locations_rewards_config.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/data/meta/meta_currency.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/events/meta_events_listener.hpp"
#include "game/meta/common/home_stars_panel.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "game/meta/tasks_popup/area_progress_panel.hpp"
#include "game/meta/tasks_popup/not_enough_stars_popup.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/navigation/link_navigator_instruction.hpp"
#include "game/popups/chest_tooltip/chest_rewards_tooltip.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr const char* PromoSpot = "task_screen_promo";

}  // namespace

void DescribeEnum(Enum<LocationTasksResult>& values) {
  values.Add(LocationTasksResult::BoughtTask, "BoughtTask");
  values.Add(LocationTasksResult::NotEnoughStars, "NotEnoughStars");
  values.Add(LocationTasksResult::GetChestRewards, "GetChestRewards");
  values.Add(LocationTasksResult::GoToSpaceLeague, "GoToSpaceLeague");
  values.Add(LocationTasksResult::Close, "Close");
}

void LocationTasksPopup::Describe(Type<LocationTasksPopup>& type) {
  using Self = LocationTasksPopup;
  type.Bases<BaseGenericPopup>();
  type.Field("_closeButton", &Self::_closeButton);
  type.Field("_areaProgressPanel", &Self::_areaProgressPanel);
  type.Field("_locationTasksPanel", &Self::_locationTasksPanel);
  type.Field("_flyingElementsRoot", &Self::_flyingElementsRoot);
  type.Field("_chestTransform", &Self::_chestTransform);
  type.Field("_tutorialPointerTarget", &Self::_tutorialPointerTarget);
  type.Field("_tutorialSecondPointerTarget", &Self::_tutorialSecondPointerTarget);
  type.Field("_tutorialThirdPointerTarget", &Self::_tutorialThirdPointerTarget);
  type.Field("_flyingElementsMaxCount", &Self::_flyingElementsMaxCount).Range(1, 100);
  type.Field("_chestRewardsPopupButton", &Self::_chestRewardsPopupButton);
  type.Field("_chestRewardsPopupTemplate", &Self::_chestRewardsPopupTemplate);
  type.Field("_chestRewardsPopupParent", &Self::_chestRewardsPopupParent);
  type.Field("_locationName", &Self::_locationName);
  type.Field("_promoHolder", &Self::_promoHolder);
}

// Keeps addresses without owning anything, so the services must outlive the popup. The stars panel
// alone may be null, and each use of it is tested.
void LocationTasksPopup::Construct(TasksController& tasksController, MetaCurrency& metaCurrency,
                                   MetaProgress& metaProgress, LocationsConfigProvider& locationsSource,
                                   LocationsRewardsConfig& locationsRewardsConfig, UiPointerTargets& pointerTargets,
                                   Core::VibrationService& vibrationService, Core::AudioService& audioService,
                                   PopupsController& popups, LocationsManager& locationsManager,
                                   MetaEventsListener& eventsListener, TutorialController& tutorial,
                                   TimeLimitedEventsProgress& eventsProgress, TimeLimitedEventsCurrency& eventStars,
                                   UIHomeStarsPanel* starsPanel, Core::CommonConfig& commonConfig,
                                   LinkNavigatorInstruction& links) {
  _commonConfig = &commonConfig;
  _links = &links;
  _eventsProgress = &eventsProgress;
  _eventStars = &eventStars;
  _eventsListener = &eventsListener;
  _tutorial = &tutorial;
  _tasksController = &tasksController;
  _metaCurrency = &metaCurrency;
  _metaProgress = &metaProgress;
  _locations = &locationsSource;
  _rewards = &locationsRewardsConfig;
  _pointerTargets = &pointerTargets;
  _vibration = &vibrationService;
  _audio = &audioService;
  _popups = &popups;
  _locationsManager = &locationsManager;
  _starsPanel = starsPanel;
}

// Call it before the popup is shown, since Initialize builds the rows from the data prepared here.
// It also changes and saves progress, so calling it again does not give the same rows.
void LocationTasksPopup::Configure(bool showChest, std::function<void()> onPlayLevel, bool skipNotEnoughStarsPopup) {
  _showChest = showChest;
  // Leaving stays forbidden until Showing has looked at the chest flag and the tutorial.
  _mayLeave = false;
  _playLevelAction = std::move(onPlayLevel);
  _skipNotEnoughStarsPopup = skipNotEnoughStarsPopup;
  // Must come first: the lines below depend on the event id and the progress that it selects.
  TakeCurrentMode();

  const std::vector<TaskSetup> visible =
      _eventId.empty() ? _tasksController->GetCurrentTasks() : _tasksController->GetEventTasks(_eventId);
  const std::string lastBought = _progress->LastBoughtTaskId();
  // Built from the last bought task and the ids stored by the previous opening, so it has to run
  // before both are replaced or cleared below.
  _tasksData = MakeTaskViewData(visible, lastBought, _progress->LastAvailableTaskIds(),
                                _eventId.empty() ? _tasksController->GetTaskSetupById(lastBought)
                                                 : _tasksController->GetEventTaskSetupById(_eventId, lastBought));
  // Loads the rows' pictures ahead and holds them until DeInitialize; a picture that does not load
  // is left out.
  _assetReferences.clear();
  for (const TaskViewData& row : _tasksData) {
    if (auto sprite = Utilities::AssetReference(row.Sprite).TryLoad<Sprite>()) _assetReferences.push_back(sprite);
  }

  // The stored ids are the baseline for the next opening. When the chest is due they are emptied,
  // so the next area starts without ids from this one.
  if (showChest) {
    _progress->ClearLastAvailableTaskIds();
  } else {
    std::vector<std::string> ids;
    for (const TaskSetup& task : visible) ids.push_back(task.Id);
    _progress->SetLastAvailableTaskIds(std::move(ids));
  }
  // The chest icon bounces only on an opening that does not follow a purchase. The id was copied
  // above, so clearing it afterwards does no harm to this test.
  _bounceChestLabel = lastBought.empty();
  _progress->ClearLastBoughtTask();
  // One save after all the changes, so the cleared purchase and the new baseline are written
  // together.
  _progress->Save();
}

const LocationProgressModel& LocationTasksPopup::CurrentLocation() const {
  return _eventId.empty() ? _metaProgress->CurrentLocation
                          : _eventsProgress->GetEventProgress(_eventId).CurrentLocation;
}

const LocationsSource* LocationTasksPopup::Locations() const {
  return _eventId.empty() ? _locations->LocationsSource() : _locations->EventsLocationsSource();
}

const LocationPopupSetupsSource* LocationTasksPopup::LocationNames() const {
  return _eventId.empty() ? _locations->LocationsPopupSource() : _locations->EventsLocationsPopupSource();
}

Vec2 LocationTasksPopup::ChestPosition() const {
  const Vec3 at = _chestTransform->GetNode().Position();
  return {at.x, at.y};
}

// Sets the id, progress and stars as one group, because mixing them would read one mode's tasks
// against another's stars. An empty id means the regular game. The choice is a snapshot: a change
// of the current event while the popup is open is not followed. The casts give both branches of
// each conditional a common type.
void LocationTasksPopup::TakeCurrentMode() {
  _eventId = _eventsProgress->CurrentEvent.Value();
  _progress = _eventId.empty() ? static_cast<IMetaProgress*>(_metaProgress) : _eventsProgress;
  _stars = _eventId.empty() ? static_cast<IMetaCurrency*>(_metaCurrency) : _eventStars;
}

void LocationTasksPopup::Initialize() {
  BaseGenericPopup::Initialize();
  // Shown without being configured, it is the current mode's popup with no tasks.
  if (!_stars) TakeCurrentMode();

  // Without a name source or an entry for this location, the name label keeps its text.
  const LocationPopupSetupsSource* names = LocationNames();
  const LocationPopupSetup* setup = names ? names->Get(CurrentLocation().Id) : nullptr;
  if (setup && _locationName) _locationName->SetText(_localizer->Translate(setup->NameKey));
  _areaProgressPanel->SetTitleText(_localizer->Translate("area.progress.title.zovavod"));

  _locationTasksPanel->Initialize(*_localizer, *_audio, _tasksData, StarIcon(*_commonConfig, *_stars));
  // Has to follow the panel's Initialize, because the buttons are looked up in the rows it
  // creates.
  SetPointerTargets();
  if (PromoSlot* promo = _promoHolder.Get()) {
    KeepWhileShown(promo->Open());
    KeepWhileShown(TakeUntilHide(promo->CreativePanelHidden(), *this).Subscribe([this] { CloseWithPromo(); }));
    // A promo that was taken makes room for the next one.
    KeepWhileShown(promo->CampaignCompleted()
                       .Where([](Core::CampaignResult result) { return result == Core::CampaignResult::Applied; })
                       .Subscribe([this, promo](Core::CampaignResult) {
                         if (MayLeaveNow()) promo->AddPromo(PromoSpot).Forget();
                       }));
  }
  KeepWhileShown(TakeUntilHide(_links->ApplyLink(), *this).Subscribe([this](const std::string&) { CloseWithPromo(); }));
  // The row's report drives the purchase. BuyTask takes the data by value, since it goes on across
  // awaits after this callback and its reference have ended.
  KeepWhileShown(_locationTasksPanel->TaskState().Subscribe([this](const TaskStateData& task) {
    if (task.State == TaskViewState::Hidden) _locationTasksPanel->DestroyTask(task.Id);
    if (task.State == TaskViewState::Purchased) BuyTask(task).Forget();
  }));

  // The stars panel is borrowed: it moves into this popup and marks its clicks with this popup's
  // source, by which the handler ignores others. DeInitialize gives it back.
  if (_starsPanel) {
    _starsPanel->SetParent(*_flyingElementsRoot);
    _starsPanel->SetSourceType(StarsPanelSourceType::TasksPopup);
    KeepWhileShown(_starsPanel->ClickButton().Subscribe([this](StarsPanelSourceType source) {
      if (source == StarsPanelSourceType::TasksPopup) OnStarsClicked();
    }));
  }

  // Take(1) keeps the opening steps from running again if the state returns to Showing, for
  // example after a temporary hide. Restore notifies the listener itself.
  KeepWhileShown(State()
                     .Where([](Core::PanelState state) { return state == Core::PanelState::Showing; })
                     .Take(1)
                     .Subscribe([this] { Showing().Forget(); }));
  KeepWhileShown(
      State().Where([](Core::PanelState state) { return state == Core::PanelState::Show; }).Take(1).Subscribe([this] {
        Shown().Forget();
      }));
}

void LocationTasksPopup::DeInitialize() {
  BaseGenericPopup::DeInitialize();
  if (_starsPanel) {
    _starsPanel->SetDefaultParent();
    _starsPanel->SetDefaultSourceType();
  }
  _locationTasksPanel->DeInitialize();
  _assetReferences.clear();
}

// Offers the first three buyable rows to the tutorial pointer; rows already completed are skipped.
void LocationTasksPopup::SetPointerTargets() {
  std::vector<Ref<RectTransform>> buttons;
  for (const TaskViewData& row : _tasksData) {
    if (TaskView* view = row.IsCompleted ? nullptr : _locationTasksPanel->Find(row.Id))
      buttons.emplace_back(&view->BuyButton());
  }
  // Pads with empty references so the three indexes below are valid: one row gives one button and
  // two empty targets, while five rows stay five and the last two go unused. Empty targets are
  // published too, replacing what an earlier opening had set.
  buttons.resize(std::max<size_t>(buttons.size(), 3));
  _tutorialPointerTarget = buttons[0];
  _tutorialSecondPointerTarget = buttons[1];
  _tutorialThirdPointerTarget = buttons[2];
  _pointerTargets->SetTargetPoint(UiPointerTargetType::TasksDoItButtonTutor, _tutorialPointerTarget);
  _pointerTargets->SetTargetPoint(UiPointerTargetType::TasksDoItSecondButtonTutor, _tutorialSecondPointerTarget);
  _pointerTargets->SetTargetPoint(UiPointerTargetType::TasksDoItThirdButtonTutor, _tutorialThirdPointerTarget);
}

// Whether leaving is allowed is asked when the event arrives, not when the subscription is made.
void LocationTasksPopup::CloseWithPromo() {
  if (MayLeaveNow()) HideWithResult({LocationTasksResult::Close});
}

bool LocationTasksPopup::IsTutorialShowing() const {
  using enum TutorName;
  return std::ranges::any_of(
      std::array{TUTOR_TASK_COMPLETE_BUTTON, TUTOR_TASK_COMPLETE_SECOND_BUTTON, TUTOR_TASK_COMPLETE_THIRD_BUTTON,
                 TUTOR_TASK_COMPLETE_FOURTH_BUTTON, TUTOR_MODE_DEMO_HOME_TASKS},
      [this](TutorName name) { return _tutorial->HasTutorial(name); });
}

Task<> LocationTasksPopup::Showing() {
  _eventsListener->OnTasksPopupShowing();
  // The tutorial's step begins with the popup's showing. Neither it nor the chest's own showing is interrupted by a
  // promo, and neither can be left.
  _mayLeave = !_showChest && !IsTutorialShowing();
  _closeButton->SetActive(_mayLeave);
  if (PromoSlot* promo = _promoHolder.Get(); promo && _mayLeave) promo->AddPromo(PromoSpot).Forget();
  // When the chest is due, the bar starts one task short, so that Shown has a last step to
  // animate.
  co_await ConfigureProgress(/*decrease=*/_showChest, /*instantly=*/true);
  // The controls stay locked until Shown has played the rows' animations; on the chest path they
  // are not unlocked at all.
  SetButtonInteractable(false);
}

// Without the chest it ends by handing control to the player; with it, the animations lead
// straight to closing with the chest result.
Task<> LocationTasksPopup::Shown() {
  _eventsListener->OnTasksPopupShown();
  if (!_showChest) {
    KeepWhileShown(_chestRewardsPopupButton->ButtonClicked().Subscribe(
        [this](const Ref<BaseTooltipButton>&) { OpenChestTooltip().Forget(); }));
    if (_bounceChestLabel) _areaProgressPanel->BounceChestIcon();
    co_await _locationTasksPanel->TryShowAnimation();
    // Unlocked only after the animation, so no purchase starts while rows are still moving.
    SetButtonInteractable(true);
    _eventsListener->OnTasksChanged();
    co_return;
  }
  // The rows and the bar animate side by side, and the popup closes when the slower of them is
  // done.
  co_await WhenAll(_locationTasksPanel->TryShowAnimation(), ConfigureProgress(false, false));
  // The shared panel leaves before the popup hides, so it does not disappear along with it.
  if (_starsPanel) _starsPanel->SetDefaultParent();
  HideWithResult({LocationTasksResult::GetChestRewards});
}

// With all 8 of 8 tasks done, decrease gives 7/8 at once; the later call without it runs from 7/8
// to 8/8. With nothing done, previous stays at 0. An unknown location gives a full value of 0,
// which the panel draws as done.
Task<> LocationTasksPopup::ConfigureProgress(bool decrease, bool instantly) {
  const int completed = int(CurrentLocation().CompletedTasks.size());
  const LocationsSource* list = Locations();
  const LocationSetup* location = list ? list->GetLocationSetup(CurrentLocation().Id) : nullptr;
  const int full = location ? int(location->Tasks.size()) : 0;
  const int previous = std::max(completed - 1, 0);
  const int current = decrease ? previous : completed;
  co_await _areaProgressPanel->SetProgress(previous, current, full, instantly);
}

Task<> LocationTasksPopup::BuyTask(TaskStateData task) {
  _audio->PlaySound(UiSounds::Click).Forget();
  _eventsListener->OnTaskClick();
  // The purchase is saved before anything of it shows.
  if (_eventId.empty() ? _tasksController->BuyTask(task.Id) : _tasksController->BuyEventTask(_eventId, task.Id)) {
    // Locked before the first await, so a second purchase cannot begin while the stars fly.
    SetButtonInteractable(false);
    // Limits the flying pictures, not the price: with a maximum of 10, a task for 15 stars sends
    // 10.
    const int stars = std::min(task.CostInStars.Stars(), _flyingElementsMaxCount);
    if (_starsPanel) {
      // The balance passed here is read after the purchase, so the price is already taken from it.
      co_await _starsPanel->PlayDecreaseStars(
          _stars->StarsAmount().Value(), task.ButtonPosition, stars,
          [this, id = task.Id] {
            _vibration->PerformHaptic(Core::HapticType::LightImpact);
            _locationTasksPanel->HighlightBuyButtonByTaskId(id);
          },
          _flyingElementsRoot);
    }
    co_await _locationTasksPanel->HideBuyButtonByTaskId(task.Id);
    // Closing with this result ends the purchase; the bought task's check mark belongs to the next
    // opening, through the saved id of the last bought task.
    co_return HideWithResult({LocationTasksResult::BoughtTask});
  }
  // The stars reach, but the purchase could not be saved, which the player has been told.
  if (task.CostInStars.IsCoveredBy(_stars->StarsAmount().Value())) co_return;
  // Either way the player leaves to earn stars in the next level.
  if (_skipNotEnoughStarsPopup) {
    // Hides first and then starts the level, so the action runs with the popup already told to
    // close.
    HideWithResult({LocationTasksResult::Close});
    if (_playLevelAction) _playLevelAction();
    co_return;
  }
  // Hidden rather than closed, so that any answer but Continue can bring back the same rows.
  TemporaryHide();
  const auto answer =
      co_await _popups->ShowNotEnoughStarsPopup(NotEnoughStarsPopupMode::NotEnoughStars, _playLevelAction, false);
  // On Continue the other popup has run the play action already.
  if (answer.Result == NotEnoughStarsResult::Continue) {
    HideWithResult({LocationTasksResult::Close});
  } else {
    Restore();
  }
}

void LocationTasksPopup::TemporaryHide() {
  // Asked before the base call hides the popup; repeated calls then notify the listener just once.
  if (!IsTemporarilyHidden()) _eventsListener->OnPopupTemporaryHide();
  BaseGenericPopup::TemporaryHide();
}

// Repeats both opening notices, because the one-time subscriptions from Initialize do not fire
// again.
void LocationTasksPopup::Restore() {
  _eventsListener->OnTasksPopupShowing();
  _eventsListener->OnTasksPopupShown();
  BaseGenericPopup::Restore();
}

Task<> LocationTasksPopup::OpenChestTooltip() {
  _audio->PlaySound(UiSounds::Click).Forget();
  // Off until the tooltip has gone, so repeated clicks cannot stack several tooltips.
  _chestRewardsPopupButton->SetButtonInteractive(false);
  std::vector<ChestRewardPair> rewards;
  const RewardChestSetup chest = _eventId.empty() ? _rewards->Data.GetRewardsByLocationId(CurrentLocation().Id)
                                                  : _eventStars->EventConfig().RewardChest;
  // What the chest pays, with the cards that each generator will give.
  for (const BonusRewardData& reward : _tasksController->ChestRewards(chest))
    rewards.emplace_back(reward.Type, reward.Amount);
  // A location without a chest has nothing to show.
  if (!rewards.empty()) {
    Node& node = Instantiate(*_chestRewardsPopupTemplate, *_chestRewardsPopupParent);
    const Ref<ChestRewardsPopup> tooltip = node.GetComponent<ChestRewardsPopup>();
    // A template without the component, or a tooltip that refuses its data, is skipped and its
    // node destroyed at once.
    if (tooltip && tooltip->Initialize(_chestRewardsPopupButton->PinPoint(), std::move(rewards)))
      co_await tooltip->ShowAndWaitForHideAsync();
    node.Destroy();
  }
  if (_chestRewardsPopupButton) _chestRewardsPopupButton->SetButtonInteractive(true);
}

// The flag drops clicks while the popup is locked. With every location built, the click leads to
// the space league instead of just closing.
void LocationTasksPopup::OnStarsClicked() {
  if (!_isStarsPanelInteractable) return;
  _audio->PlaySound(UiSounds::Click).Forget();
  HideWithResult(
      {_locationsManager->IsAllLocationsBuilt() ? LocationTasksResult::GoToSpaceLeague : LocationTasksResult::Close});
}

void LocationTasksPopup::SetButtonInteractable(bool isOn) {
  // Through a group, so that controls that are off for a moment do not turn grey.
  if (_closeButton) _closeButton->GetOrAddComponent<CanvasGroup>().Interactable = isOn;
  // The stars panel itself is not switched off; OnStarsClicked checks this flag instead.
  _isStarsPanelInteractable = isOn;
  _locationTasksPanel->SetButtonsState(isOn);
  if (_chestRewardsPopupButton) _chestRewardsPopupButton->SetButtonInteractive(isOn);
}

}  // namespace Kelvane::Zovavod
