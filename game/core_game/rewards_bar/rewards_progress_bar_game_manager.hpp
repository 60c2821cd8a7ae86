#pragma once

#include <memory>

#include "engine/base/disposable.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane::Core {
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class ILevelProgress;
class LevelExit;
class IRewardsProgressBarStageStrategy;
class RewardsProgressBarConfig;
class RewardsProgressBarProfile;
class RewardsProgressBarStrategyFactory;

/// Turns a won level into the bar's pending amount: its animals replace what was pending, unless a time-limited event
/// is current. Levels count from the one that makes the bar's threshold of passed regular levels; a level tried out
/// from the level editor counts for nothing.
class RewardsProgressBarGameManager final : public IInitializable, public IDisposable {
 public:
  RewardsProgressBarGameManager(RewardsProgressBarProfile& profile, RewardsProgressBarStrategyFactory& factory,
                                ILevelProgress& levelProgress, RewardsProgressBarConfig& config,
                                Core::CommonProfile& common, LevelExit& exit);
  ~RewardsProgressBarGameManager() override;

  void Initialize() override;
  void Dispose() override;

 private:
  void OnLevelCompleted();

  RewardsProgressBarProfile& _profile;
  RewardsProgressBarStrategyFactory& _factory;
  ILevelProgress& _levelProgress;
  RewardsProgressBarConfig& _config;
  Core::CommonProfile& _common;
  LevelExit& _exit;
  DisposableSet _subscriptions;
  std::unique_ptr<IRewardsProgressBarStageStrategy> _strategy;
};

}  // namespace Kelvane::Zovavod
