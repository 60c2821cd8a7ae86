#pragma once

#include "game/meta/tutorial/base_tutorial.hpp"

namespace Kelvane::Zovavod {

/// The level button, for a player who comes to the farm before winning a level.
class LevelButtonFirstTutorial final : public BaseTutorial {
 public:
  using BaseTutorial::BaseTutorial;
  TutorName Name() const override { return TutorName::TUTOR_HOME_LEVEL_INFO; }
  void Initialize() override;
  void DoAction() override;
};

/// The area button that opens the tasks, with a word on what they are.
class TasksButtonTutorial : public BaseTutorial {
 public:
  using BaseTutorial::BaseTutorial;
  TutorName Name() const override { return TutorName::TUTOR_HOME_TASKS_INFO; }
  void Initialize() override;
  void DoAction() override;
  /// Kept only once a level has been won.
  void Complete() override;
  virtual bool IsMessageVisible() const { return true; }
};

/// The area button once more, without a word.
class TasksButtonSecondTutorial final : public TasksButtonTutorial {
 public:
  using TasksButtonTutorial::TasksButtonTutorial;
  TutorName Name() const override { return TutorName::TUTOR_HOME_TASKS_SECOND_INFO; }
  bool IsMessageVisible() const override { return false; }
};

/// The buy button of the first task, once the tasks popup is up. It starts as the popup opens and points once the
/// popup is shown.
class TaskCompleteTutorial : public BaseTutorial {
 public:
  static constexpr float PointerRotation = -28;

  using BaseTutorial::BaseTutorial;
  TutorName Name() const override { return TutorName::TUTOR_TASK_COMPLETE_BUTTON; }
  void Initialize() override;
  void DoAction() override;
  /// Kept only once a level has been won.
  void Complete() override;

 protected:
  /// What makes the pointer show.
  virtual GameEventType ActivatingEvent() const { return GameEventType::HOME_TASKS_SHOWN; }

 private:
  bool _isActivated = false;
};

/// The buy button of a later opening of the tasks popup, once its list has changed.
class TaskCompleteSecondTutorial : public TaskCompleteTutorial {
 public:
  using TaskCompleteTutorial::TaskCompleteTutorial;
  TutorName Name() const override { return TutorName::TUTOR_TASK_COMPLETE_SECOND_BUTTON; }

 protected:
  GameEventType ActivatingEvent() const override { return GameEventType::HOME_TASKS_CHANGED; }
};

class TaskCompleteThirdTutorial final : public TaskCompleteSecondTutorial {
 public:
  using TaskCompleteSecondTutorial::TaskCompleteSecondTutorial;
  TutorName Name() const override { return TutorName::TUTOR_TASK_COMPLETE_THIRD_BUTTON; }
};

class TaskCompleteFourthTutorial final : public TaskCompleteSecondTutorial {
 public:
  using TaskCompleteSecondTutorial::TaskCompleteSecondTutorial;
  TutorName Name() const override { return TutorName::TUTOR_TASK_COMPLETE_FOURTH_BUTTON; }
};

/// The play button of the not-enough-stars popup, once it is shown.
class NotEnoughStarsFirstTutorial : public BaseTutorial {
 public:
  using BaseTutorial::BaseTutorial;
  TutorName Name() const override { return TutorName::TUTOR_NOT_ENOUGH_STARS; }
  void Initialize() override;
  void DoAction() override;

 private:
  bool _isActivated = false;
};

class NotEnoughStarsSecondTutorial final : public NotEnoughStarsFirstTutorial {
 public:
  using NotEnoughStarsFirstTutorial::NotEnoughStarsFirstTutorial;
  TutorName Name() const override { return TutorName::TUTOR_NOT_ENOUGH_STARS_SECOND; }
};

/// The level button again, once the tasks popup has been closed, or on the home page once enough levels are won.
class LevelButtonSecondTutorial final : public BaseTutorial {
 public:
  using BaseTutorial::BaseTutorial;
  TutorName Name() const override { return TutorName::TUTOR_HOME_LEVEL_SECOND_INFO; }
  void Initialize() override;
  void DoAction() override;
  /// Kept only once a level has been won.
  void Complete() override;

 private:
  bool _isActivated = false;
};

/// The album's first open set, while the album explains itself. Only the info popup's close keeps its finish, always
/// in the regular progress; each showing of the album takes back a finish that was not kept.
class CollectionsInfoTutorial final : public BaseTutorial {
 public:
  static constexpr float PointerRotation = -28;

  using BaseTutorial::BaseTutorial;
  TutorName Name() const override { return TutorName::TUTOR_COLLECTIONS_INFO; }
  void Initialize() override;
  void DoAction() override;

 private:
  UiPointerTargetType _targetType = UiPointerTargetType::None;
};

/// The first owned card of a set, once the set's popup points at it.
class CollectionsCardTutorial final : public BaseTutorial {
 public:
  static constexpr float PointerRotation = -28;

  using BaseTutorial::BaseTutorial;
  TutorName Name() const override { return TutorName::TUTOR_COLLECTIONS_CARD; }
  void Initialize() override;
  void DoAction() override;
};

}  // namespace Kelvane::Zovavod
