/*
 * Decides whether an event's preview tutorial still applies and, if so, walks the player through
 * it by home page signals. Initialize either completes the step, leaves it waiting or subscribes
 * the handlers. OnHomeShow then locks the input and points at the tasks button, OnTasksShown moves
 * the pointer to the chosen task, and OnTaskClick unlocks the input and completes. The two later
 * handlers do nothing until the step has started.
 */
#include "game/meta/home/buy_event_from_preview_tutorial.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/events/event_types.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/tasks/tasks_controller.hpp"

namespace Kelvane::Zovavod {

using enum GameEventType;

// List order decides, not price: with costs of 5, 2 and 1, three stars give index 1.
int BuyEventFromPreviewTutorial::CalculateTaskIndex(const std::vector<TaskSetup>& tasks, int stars) {
  const auto found =
      std::ranges::find_if(tasks, [stars](const TaskSetup& task) { return task.CostInStars.IsCoveredBy(stars); });
  return found == tasks.end() ? -1 : int(found - tasks.begin());
}

UiPointerTargetType BuyEventFromPreviewTutorial::GetPointerTarget(int taskIndex) {
  if (taskIndex == 1) return UiPointerTargetType::TasksDoItSecondButtonTutor;
  if (taskIndex == 2) return UiPointerTargetType::TasksDoItThirdButtonTutor;
  return UiPointerTargetType::TasksDoItButtonTutor;
}

void BuyEventFromPreviewTutorial::Initialize() {
  const std::string eventId = _tleProgress.CurrentEvent.Value();
  // A player who already has the event needs no preview, so the step ends before anything is
  // subscribed.
  if (TimeLimitedEventTypeUtil::HasEvent(_wallet, eventId)) return Complete();
  // Stays 0 when the profile holds no level record for this event.
  int passed = 0;
  if (_commonProfile.LevelsInfo) {
    if (const auto track = _commonProfile.LevelsInfo->find(eventId); track != _commonProfile.LevelsInfo->end())
      passed = track->second.PassedLevels.Value();
  }
  // Without a record of the event the step waits for the next scene.
  if (!_tleProgress.HasEventProgress(eventId)) return;
  const EventProgressData& progress = _tleProgress.GetEventProgress(eventId);
  // Without config data both this and the stars below count as 0, so a single passed level is
  // enough to complete the step.
  const int unlocked = progress.ConfigItemData ? progress.ConfigItemData->ModesLevelsUnlocked : 0;
  if (progress.IsPreviewTutorialCompleted || passed > unlocked) return Complete();

  const std::vector<TaskSetup> tasks = _tasksController.GetEventTasks(eventId);
  const int stars =
      progress.ConfigItemData ? int(_wallet.Currencies.Get(progress.ConfigItemData->CurrencyType).Value()) : 0;
  const bool affordable =
      std::ranges::any_of(tasks, [stars](const TaskSetup& task) { return task.CostInStars.IsCoveredBy(stars); });
  // The check above has already ruled out more passed levels than unlocked ones, so here the
  // result comes down to affordable.
  _isLevelAvailable = affordable && passed <= unlocked;
  // With 5 levels unlocked, 5 passed and no affordable task, no free level is left to earn stars
  // from, so the step completes. With 3 passed it subscribes, but _isLevelAvailable is false and
  // OnHomeShow returns early.
  if (!affordable && passed == unlocked) return Complete();

  // Chosen once from the stars held now; the handlers do not work it out again.
  _taskIndex = CalculateTaskIndex(tasks, stars);
  On(HOME_SHOW, [this] { OnHomeShow(); });
  On(HOME_TASKS_CLICK, [this] {
    if (IsEventCurrent() && _isLevelAvailable && !IsCompleted()) Hide(/*hidePointer=*/true, /*hideMessage=*/false);
  });
  On(HOME_TASKS_SHOWN, [this] { OnTasksShown(); });
  On(HOME_TASK_CLICK, [this] { OnTaskClick(); });
}

bool BuyEventFromPreviewTutorial::IsEventCurrent() const { return !_tleProgress.CurrentEvent.Value().empty(); }

void BuyEventFromPreviewTutorial::OnHomeShow() {
  if (!IsEventCurrent() || !_isLevelAvailable || IsCompleted()) return;
  // Set as the tutorial starts, not when it ends, so an Initialize that finds it set completes at
  // once even if the player left halfway.
  _tleProgress.CurrentEventData().IsPreviewTutorialCompleted = true;
  UIMainScreenPage* page = _screen.CurrentPage();
  // Only the tasks button of the event's home page keeps working.
  if (page) {
    page->InteractableAction = MainScreenInteractableActionType::TaskButton;
    page->SetInteractable(false);
  }
  _screen.SetInteractable(false);
  OnStart();
  ShowPointer({UiPointerTargetType::HomeTasksButtonTutor, 0, /*IsMirrored=*/true});
}

void BuyEventFromPreviewTutorial::OnTasksShown() {
  if (!IsStarted() || IsCompleted()) return;
  _analytics.LogEvent(TutorialShownEvent(TutorName::TUTOR_MODE_DEMO_TASK_COMPLETE_BUTTON,
                                         _services.LevelsProgress.CurrentLevelNumber(),
                                         _analyticsHelper.GetLevelMode()));
  // The tasks button has done its part, so its exemption from the page's lock is withdrawn while
  // the pointer is on the task.
  if (UIMainScreenPage* page = _screen.CurrentPage()) page->InteractableAction = MainScreenInteractableActionType::None;
  ShowPointer({GetPointerTarget(_taskIndex), PointerRotation, false, /*IsAbovePopups=*/true});
}

void BuyEventFromPreviewTutorial::OnTaskClick() {
  if (!IsStarted() || IsCompleted()) return;
  // Lifts both locks that OnHomeShow set, the page's and the screen's, before the step completes.
  if (UIMainScreenPage* page = _screen.CurrentPage()) page->SetInteractable(true);
  _screen.SetInteractable(true);
  Complete();
}

}  // namespace Kelvane::Zovavod
