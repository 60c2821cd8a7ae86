#pragma once

#include <vector>

#include "game/meta/tutorial/base_tutorial.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class CommonProfile;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class AnalyticsHelper;
class IMainScreen;
class TasksController;
class TimeLimitedEventsProgress;
struct TaskSetup;

/// The whole tutorial while a time-limited event is current: it leads a player of the event's free levels to the
/// tasks button of the event's home page and to the first task that its stars pay for.
///
/// The event's home page is not in the game yet, so no graph holds this step.
class BuyEventFromPreviewTutorial final : public BaseTutorial {
 public:
  static constexpr float PointerRotation = -28;

  BuyEventFromPreviewTutorial(MetaTutorialServices services, TimeLimitedEventsProgress& tleProgress,
                              Core::CommonProfile& commonProfile, Core::AnalyticsService& analytics,
                              AnalyticsHelper& analyticsHelper, Core::Wallet& wallet, TasksController& tasksController,
                              IMainScreen& screen)
      : BaseTutorial(services),
        _tleProgress(tleProgress),
        _commonProfile(commonProfile),
        _analytics(analytics),
        _analyticsHelper(analyticsHelper),
        _wallet(wallet),
        _tasksController(tasksController),
        _screen(screen) {}

  TutorName Name() const override { return TutorName::TUTOR_MODE_DEMO_HOME_TASKS; }
  void Initialize() override;

  /// The first task, in order, that the stars pay for, or -1.
  static int CalculateTaskIndex(const std::vector<TaskSetup>& tasks, int stars);
  /// The buy button of that task; the first one's for any index but the second and the third.
  static UiPointerTargetType GetPointerTarget(int taskIndex);

 private:
  bool IsEventCurrent() const;
  void OnHomeShow();
  void OnTasksShown();
  void OnTaskClick();

  TimeLimitedEventsProgress& _tleProgress;
  Core::CommonProfile& _commonProfile;
  Core::AnalyticsService& _analytics;
  AnalyticsHelper& _analyticsHelper;
  Core::Wallet& _wallet;
  TasksController& _tasksController;
  IMainScreen& _screen;
  bool _isLevelAvailable = false;
  int _taskIndex = -1;
};

}  // namespace Kelvane::Zovavod
