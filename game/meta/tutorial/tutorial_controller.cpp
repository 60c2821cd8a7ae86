/*
 * Connects the tutorial steps to the overlay, the saved progress and the analytics. Setup
 * subscribes to every unfinished step; from then on a start makes that step current and completes
 * the one before it, and a completion is saved if the step wants it and clears the overlay.
 * Pointer and message requests pass straight through to the container. _currentTutorial is a plain
 * pointer into the steps that _tutorials keeps alive, so it must be dropped along with them.
 */
#include "game/meta/tutorial/tutorial_controller.hpp"

#include <algorithm>

#include "core/analytics/analytics_service.hpp"
#include "core/device/device_type.hpp"
#include "core/localization/localizer.hpp"
#include "game/analytics/analytics_helper.hpp"
#include "game/analytics/game_analytics_events.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/tutorials/meta_tutorial_progress.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/tutorials/tutorial_container.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The card collections' steps, which are kept in the regular record even in an event.
constexpr std::array MetaProgressOnlyTutors{TutorName::TUTOR_COLLECTIONS_INFO, TutorName::TUTOR_COLLECTIONS_CARD};

}  // namespace

void TutorialController::Setup(std::vector<std::shared_ptr<BaseTutorial>> tutorials) {
  for (const std::shared_ptr<BaseTutorial>& tutorial : tutorials) {
    BaseTutorial& step = *tutorial;
    if (IsCompleted(step)) {
      // Completed with none of the controller's subscriptions in place, so nothing is saved again
      // or hidden; steps that it blocks still see it as done.
      step.Complete();
    } else {
      _disposables += step.Started().Subscribe([this](BaseTutorial* started) { OnStarted(*started); });
      _disposables += step.Completed().Subscribe([this](BaseTutorial* completed) { OnCompleted(*completed); });
      _disposables += step.RequestPointer().Subscribe([this](const PointerRequest& request) { ShowPointer(request); });
      _disposables += step.RequestMessage().Subscribe([this](const std::string& key) { ShowMessage(key); });
      _disposables += step.RequestHide().Subscribe([this](const HideRequest& request) {
        if (request.HideMessage) HideMessage();
        if (request.HidePointer) HidePointer();
      });
      // Comes after the subscriptions because a step may complete inside Initialize, as the first
      // level button does after a win, and that completion has to reach OnCompleted.
      step.Initialize();
    }
    _tutorials.push_back(tutorial);
  }
}

void TutorialController::Release() {
  // Runs first, while the current step is still alive and known.
  Reset();
  for (const std::shared_ptr<BaseTutorial>& tutorial : _tutorials) tutorial->Release();
  _tutorials.clear();
  _currentTutorial = nullptr;
  _disposables.Clear();
}

void TutorialController::Reset() {
  // The step stays current while idle, so when its event starts it again OnStarted doesn't
  // complete it as a predecessor.
  if (_currentTutorial && _currentTutorial->IsStarted()) _currentTutorial->Reset();
  HidePointer();
  HideMessage();
}

bool TutorialController::HasTutorial(TutorName name) const {
  return _currentTutorial && _currentTutorial->Name() == name;
}

bool TutorialController::IsCompleted(TutorName name) const { return GetTutorialProgress(name).IsCompleted(name); }

IMetaTutorial& TutorialController::GetTutorialProgress(TutorName name) const {
  const bool metaOnly = std::ranges::find(MetaProgressOnlyTutors, name) != MetaProgressOnlyTutors.end();
  // An empty event name means that no event is running.
  if (metaOnly || _tleProgress.CurrentEvent.Value().empty()) return _tutorialProgress;
  return _tleProgress;
}

void TutorialController::ShowPointer(const PointerRequest& request) {
  // A control that is not on the screen has no pointer.
  if (RectTransform* target = _pointerTargets.GetTargetPoint(request.Target))
    _container.ShowPointer(*target, request.Rotation, request.IsMirrored, request.IsAbovePopups,
                           _popups.ActivePopups().Count());
}

void TutorialController::ShowMessage(const std::string& messageKey) {
  _container.ShowMessage(_localizer.Translate(messageKey), Core::DeviceTypeChecker::IsTablet());
}

void TutorialController::HidePointer() { _container.HidePointer(); }
void TutorialController::HideMessage() { _container.HideMessage(); }

void TutorialController::OnStarted(BaseTutorial& tutorial) {
  // Completing the old step leads to OnCompleted, which clears the overlay and _currentTutorial,
  // so the new step is stored only afterwards.
  if (_currentTutorial && _currentTutorial != &tutorial) _currentTutorial->Complete();
  for (BaseTutorial* other : tutorial.ForceComplete()) other->Complete();
  _currentTutorial = &tutorial;
  _analytics.LogEvent(
      TutorialShownEvent(tutorial.Name(), _levelsProgress.CurrentLevelNumber(), _analyticsHelper.GetLevelMode()));
}

void TutorialController::OnCompleted(BaseTutorial& tutorial) {
  // The record is picked at the moment of completion, so a step finished during an event counts
  // for that event, unless it is one of the collection steps.
  if (tutorial.IsSaveOnComplete) GetTutorialProgress(tutorial.Name()).SetCompleted(tutorial.Name());
  HidePointer();
  HideMessage();
  // A step completed by force need not be the current one, and then the current one keeps its
  // place.
  if (_currentTutorial == &tutorial) _currentTutorial = nullptr;
}

}  // namespace Kelvane::Zovavod
