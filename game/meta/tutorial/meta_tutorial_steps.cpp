#include "game/meta/tutorial/meta_tutorial_steps.hpp"

#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod {

using enum GameEventType;

void LevelButtonFirstTutorial::Initialize() {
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
  IsSaveOnComplete = PassedLevels() > 0;
  BaseTutorial::Complete();
}

void TaskCompleteTutorial::Initialize() {
  On(HOME_TASKS_SHOWING, [this] {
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

}  // namespace Kelvane::Zovavod
