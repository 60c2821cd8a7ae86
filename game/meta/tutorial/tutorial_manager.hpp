#pragma once

#include <memory>
#include <vector>

#include "engine/base/disposable.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/meta/tutorial/base_tutorial.hpp"

namespace Kelvane::Zovavod {

class TimeLimitedEventsProgress;
class TutorialController;

/// Builds the steps of the farm's tutorial and the order among them when the farm's scene starts, and ends them with
/// it.
class TutorialManager final : public IInitializable, public IDisposable {
 public:
  TutorialManager(TutorialController& controller, MetaEventsListener& eventsListener,
                  TimeLimitedEventsProgress& tleProgress, SpaceLeagueProgress& spaceLeagueProgress,
                  CommonLevelsProgress& levelsProgress, BalanceConfig& balanceConfig);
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
  DisposableSet _disposables;
};

}  // namespace Kelvane::Zovavod
