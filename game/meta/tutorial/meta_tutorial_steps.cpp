/*
 * Each step here wires farm events to its own life cycle: Initialize subscribes handlers, an
 * opening event calls OnStart, and a click completes the step, but only if it has started.
 * DoAction asks for the pointer and, in some steps, a message, which the controller draws. Steps
 * that point into a popup start while it opens and point on a later event, with _isActivated
 * remembering which of the two has passed. The overrides of Complete settle IsSaveOnComplete
 * before the base call, because the controller reads it while handling the completion.
 */
#include "game/meta/tutorial/meta_tutorial_steps.hpp"

#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod {

using enum GameEventType;

void LevelButtonFirstTutorial::Initialize() {
  // A player with a win finishes the step here and subscribes to nothing, so the home page can't
  // start it later.
  if (PassedLevels() >= 1) return Complete();
  On(HOME_SHOW, [this] {
    if (!IsSpaceMode()) OnStart();
  });
  On(HOME_LEVEL_CLICK, [this] {
    if (IsStarted()) Complete();
  });
}

void LevelButtonFirstTutorial::DoAction() {
  ShowPointer({UiPointerTargetType::HomeLevelButtonTutor});
  ShowMessage("tap.play.zovavod");
}

void TasksButtonTutorial::Initialize() {
  On(HOME_SHOW, [this] {
    if (!IsSpaceMode()) OnStart();
  });
  On(HOME_TASKS_CLICK, [this] {
    if (IsStarted()) Complete();
  });
}

void TasksButtonTutorial::DoAction() {
  ShowPointer({UiPointerTargetType::HomeTasksButtonTutor, 0, /*IsMirrored=*/true});
  if (IsMessageVisible()) ShowMessage("tutor.tasks.meta.zovavod");
}

void TasksButtonTutorial::Complete() {
  // With no win yet the completion is not written, so a later Setup can run the step again.
  IsSaveOnComplete = PassedLevels() > 0;
  BaseTutorial::Complete();
}

void TaskCompleteTutorial::Initialize() {
  On(HOME_TASKS_SHOWING, [this] {
    // Cleared before OnStart, so that a start during the opening asks for no pointer until the
    // activating event.
    _isActivated = false;
    OnStart();
  });
  On(ActivatingEvent(), [this] {
    _isActivated = true;
    DoAction();
  });
  On(HOME_TASK_CLICK, [this] {
    if (IsStarted()) Complete();
  });
}

void TaskCompleteTutorial::DoAction() {
  // The activating event comes even when the step is blocked or done, hence the check of all three
  // conditions.
  if (_isActivated && IsStarted() && !IsCompleted())
    ShowPointer({UiPointerTargetType::TasksDoItButtonTutor, PointerRotation, false, /*IsAbovePopups=*/true});
}

void TaskCompleteTutorial::Complete() {
  IsSaveOnComplete = PassedLevels() > 0;
  BaseTutorial::Complete();
}

void NotEnoughStarsFirstTutorial::Initialize() {
  On(NOT_ENOUGH_STARS_SHOWING, [this] {
    _isActivated = false;
    OnStart();
  });
  On(NOT_ENOUGH_STARS_SHOWN, [this] {
    _isActivated = true;
    DoAction();
  });
  On(NOT_ENOUGH_STARS_CONTINUE_CLICK, [this] {
    if (IsStarted()) Complete();
  });
}

void NotEnoughStarsFirstTutorial::DoAction() {
  if (_isActivated && IsStarted() && !IsCompleted())
    ShowPointer({UiPointerTargetType::NotEnoughStarsButtonTutor, 0, false, /*IsAbovePopups=*/true});
}

void LevelButtonSecondTutorial::Initialize() {
  // If the threshold were 3, a player with 3 wins could start on the home page at once, while one
  // with 2 must first close the tasks.
  _isActivated = PassedLevels() >= _services.Balance.LevelsToReopenTasks;
  On(HOME_TASKS_CLOSE, [this] {
    if (IsSpaceMode()) return;
    _isActivated = true;
    OnStart();
  });
  On(HOME_SHOW, [this] {
    if (!IsSpaceMode() && _isActivated) OnStart();
  });
  On(HOME_LEVEL_CLICK, [this] {
    if (IsStarted()) Complete();
  });
}

void LevelButtonSecondTutorial::DoAction() {
  ShowPointer({UiPointerTargetType::HomeLevelButtonTutor});
  ShowMessage("tap.here.bubble.text");
}

void LevelButtonSecondTutorial::Complete() {
  IsSaveOnComplete = PassedLevels() > 0;
  BaseTutorial::Complete();
}

void CollectionsInfoTutorial::Initialize() {
  // Another step's start can force this one to complete; only the click below turns saving on, so
  // a forced finish is not kept.
  IsSaveOnComplete = false;
  On(COLLECTIONS_INFO_SHOWING, [this] {
    ResetCompleted();
    OnStart();
  });
  On(COLLECTIONS_INFO_CLICKED, [this] {
    if (!IsStarted()) return;
    IsSaveOnComplete = true;
    Complete();
  });
  On(COLLECTION_CLICKED, [this] {
    // The target stays None until a collection is clicked.
    _targetType = UiPointerTargetType::FirstAvailableCollection;
    DoAction();
  });
  On(COLLECTIONS_HIDDEN, [this] { Hide(/*hidePointer=*/true, /*hideMessage=*/false); });
}

// The pointer shows even once the info popup has completed the step, for the set that the album highlights next.
void CollectionsInfoTutorial::DoAction() {
  if (IsStarted()) ShowPointer({_targetType, PointerRotation, false, /*IsAbovePopups=*/true});
}

void CollectionsCardTutorial::Initialize() {
  IsSaveOnComplete = false;
  On(COLLECTION_CARD_POINTER, [this] {
    // A finish would block OnStart, so it is taken back first.
    ResetCompleted();
    OnStart();
  });
  On(COLLECTION_CARD_CLICKED, [this] {
    if (!IsStarted()) return;
    IsSaveOnComplete = true;
    Complete();
  });
}

void CollectionsCardTutorial::DoAction() {
  if (IsStarted() && !IsCompleted())
    ShowPointer({UiPointerTargetType::FirstAvailableCollectionCard, PointerRotation, false, /*IsAbovePopups=*/true});
}

}  // namespace Kelvane::Zovavod
