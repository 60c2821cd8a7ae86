/*
 * Records what a won level adds to the rewards bar. Initialize decides once, at the level's start,
 * whether the level counts; if it does, it subscribes to the win and creates the strategy that
 * measures the amount. On the win the amount goes to the profile, which is saved straight away.
 * Otherwise the manager stays idle, with no strategy and no subscription.
 */
#include "game/core_game/rewards_bar/rewards_progress_bar_game_manager.hpp"

#include "game/core_game/rewards_bar/rewards_progress_bar_strategy.hpp"
#include "game/core_game/rules/level_exit.hpp"
#include "game/core_game/rules/level_progress.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_config.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_profile.hpp"

namespace Kelvane::Zovavod {

RewardsProgressBarGameManager::RewardsProgressBarGameManager(RewardsProgressBarProfile& profile,
                                                             RewardsProgressBarStrategyFactory& factory,
                                                             ILevelProgress& levelProgress,
                                                             RewardsProgressBarConfig& config,
                                                             Core::CommonProfile& common, LevelExit& exit)
    : _profile(profile),
      _factory(factory),
      _levelProgress(levelProgress),
      _config(config),
      _common(common),
      _exit(exit) {}

// Defined here, where the strategy's full type is known: the header only declares it, and the
// unique_ptr needs the whole type to delete it.
RewardsProgressBarGameManager::~RewardsProgressBarGameManager() = default;

void RewardsProgressBarGameManager::Initialize() {
  if (!_profile.CurrentProgressBarStage || _exit.IsPreview()) return;
  // The level being played is counted in. With a threshold of 10, 8 passed levels give 9 and the
  // level is left out, while 9 give 10 and it counts.
  if (PassedRegularLevels(_common) + 1 < _config.ShowProgressBarAfter) return;
  _subscriptions += _levelProgress.OnLevelCompleted().Subscribe([this](const CompletedLevel&) { OnLevelCompleted(); });
  _strategy = _factory.Create(_profile.CurrentProgressBarStage->ProgressBarTaskType);
  _strategy->Initialize();
}

void RewardsProgressBarGameManager::OnLevelCompleted() {
  _profile.SetAmountToAdd(_strategy->GetStageAmount());
  // On the disk with the won level, so that a kill before the farm keeps the level's animals for the bar.
  _profile.Save(/*immediately=*/true);
}

void RewardsProgressBarGameManager::Dispose() {
  // Null when Initialize returned early.
  if (_strategy) _strategy->Dispose();
  _strategy.reset();
  _subscriptions.Clear();
}

}  // namespace Kelvane::Zovavod
