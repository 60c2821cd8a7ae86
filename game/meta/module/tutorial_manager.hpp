#pragma once

#include <memory>
#include <vector>

#include "engine/base/disposable.hpp"
#include "engine/di/lifecycle.hpp"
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
class TutorialController;

/// Builds the steps of the farm's tutorial and the order among them when the farm's scene starts, and ends them with
/// it.
class TutorialManager final : public IInitializable, public IDisposable {
 public:
  TutorialManager(TutorialController& controller, MetaEventsListener& eventsListener,
                  TimeLimitedEventsProgress& tleProgress, SpaceLeagueProgress& spaceLeagueProgress,
                  CommonLevelsProgress& levelsProgress, BalanceConfig& balanceConfig,
                  Core::CommonProfile& commonProfile, Core::AnalyticsService& analytics,
                  AnalyticsHelper& analyticsHelper, Core::Wallet& wallet, TasksController& tasksController,
                  IMainScreen& screen);
  static void Describe(Type<TutorialManager>& type);

  void Initialize() override;
  void Dispose() override;

  /// The steps of the regular game, in order, with what blocks each and what each completes when it starts.
  static std::vector<std::shared_ptr<BaseTutorial>> DefaultGraph(MetaTutorialServices services);

 private:
  TutorialController& _controller;
  MetaEventsListener& _eventsListener;
  TimeLimitedEventsProgress& _tleProgress;
  MetaTutorialServices _services;
  Core::CommonProfile& _commonProfile;
  Core::AnalyticsService& _analytics;
  AnalyticsHelper& _analyticsHelper;
  Core::Wallet& _wallet;
  TasksController& _tasksController;
  IMainScreen& _screen;
  DisposableSet _disposables;
};

}  // namespace Kelvane::Zovavod
