/*
 * Measures a level for the rewards bar by counting the animals among its elements; the factory
 * hands out this same count whatever the task.
 */
#include "game/core_game/rewards_bar/rewards_progress_bar_strategy.hpp"

#include <algorithm>

#include "game/core_game/rules/level_state.hpp"
#include "game/data/levels/level_info.hpp"

namespace Kelvane::Zovavod {

int CountLevelAnimals(const LevelInfo& level) {
  return static_cast<int>(
      std::ranges::count_if(level.AllLevelElements, [](const Prop& prop) { return IsAnimal(prop); }));
}

int AnimalsAmountTaskStrategy::GetStageAmount() const {
  const std::shared_ptr<LevelInfo>& level = _levelState.CurrentLevel();
  // With no current level the amount is 0, so the caller needs no check of its own.
  return level ? CountLevelAnimals(*level) : 0;
}

std::unique_ptr<IRewardsProgressBarStageStrategy> RewardsProgressBarStrategyFactory::Create(
    RewardsProgressBarTask /*task*/) const {
  return std::make_unique<AnimalsAmountTaskStrategy>(_levelState);
}

}  // namespace Kelvane::Zovavod
