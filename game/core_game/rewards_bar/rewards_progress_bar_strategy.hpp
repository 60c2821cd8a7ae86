#pragma once

#include <memory>

#include "game/data/rewards_bar/rewards_progress_bar_types.hpp"

namespace Kelvane::Zovavod {

class ILevelState;
struct LevelInfo;

/// The animals of a level's document; carts, fences, the farmer and the wolf do not count.
int CountLevelAnimals(const LevelInfo& level);

/// How much a won level adds to a stage of the bar.
class IRewardsProgressBarStageStrategy {
 public:
  virtual ~IRewardsProgressBarStageStrategy() = default;
  virtual void Initialize() = 0;
  virtual int GetStageAmount() const = 0;
  virtual void Dispose() = 0;
};

/// The animals of the level being played.
class AnimalsAmountTaskStrategy final : public IRewardsProgressBarStageStrategy {
 public:
  explicit AnimalsAmountTaskStrategy(ILevelState& levelState) : _levelState(levelState) {}

  void Initialize() override {}
  int GetStageAmount() const override;
  void Dispose() override {}

 private:
  ILevelState& _levelState;
};

/// The strategy of a stage's task; every task counts the level's animals.
class RewardsProgressBarStrategyFactory {
 public:
  explicit RewardsProgressBarStrategyFactory(ILevelState& levelState) : _levelState(levelState) {}

  std::unique_ptr<IRewardsProgressBarStageStrategy> Create(RewardsProgressBarTask task) const;

 private:
  ILevelState& _levelState;
};

}  // namespace Kelvane::Zovavod
