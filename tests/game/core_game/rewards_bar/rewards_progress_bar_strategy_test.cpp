/*
 * Checks that counting a level's animals leaves out its other elements.
 */
#include "game/core_game/rewards_bar/rewards_progress_bar_strategy.hpp"

#include <gtest/gtest.h>

#include "game/data/levels/level_info.hpp"

namespace Kelvane::Zovavod {
namespace {

TEST(RewardsProgressBarStrategyTest, ALevelAddsItsAnimalsAlone) {
  // 12 animals, 3 carts, the farmer, the wolf and two fences.
  LevelInfo level;
  const auto add = [&level](PropType type, int count) {
    for (int index = 0; index < count; ++index) level.AllLevelElements.push_back({.PropType = type});
  };
  add(PropType::Animal, 12);
  add(PropType::Cart, 3);
  add(PropType::AI, 1);
  add(PropType::Bloodsucker, 1);
  add(PropType::Barrier, 2);
  // The level holds 12 + 3 + 1 + 1 + 2 = 19 elements, so a count of the whole list would give 19
  // and one that took in the carts 15.
  EXPECT_EQ(CountLevelAnimals(level), 12);
}

}  // namespace
}  // namespace Kelvane::Zovavod
