/*
 * Checks which grid a chest's tooltip takes for a number of rewards and how it shortens their
 * amounts.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "game/popups/chest_tooltip/chest_rewards_tooltip.hpp"

namespace Kelvane::Zovavod {
namespace {

TEST(ChestRewardsTooltip, AnEmptyChestHasNoGridAndAmountsReadShort) {
  EXPECT_EQ(TooltipGridShape(0), std::nullopt);
  EXPECT_EQ(TooltipGridShape(-1), std::nullopt);
  // Up to three rewards share a row and four make a square; from five on there are three columns
  // and the rows round up, so 7 needs 3.
  for (const auto [count, columns, rows] : {std::tuple{1, 1, 1}, {3, 3, 1}, {4, 2, 2}, {5, 3, 2}, {6, 3, 2}, {7, 3, 3}})
    EXPECT_EQ(TooltipGridShape(count), std::pair(columns, rows)) << count;
  // Shortening starts above 1000 and keeps one decimal unless it is zero. 1.25 is an exact tie and
  // reads 1.2k.
  for (const auto& [amount, text] : {std::pair{1.f, "x1"},
                                     {3.f, "x3"},
                                     {1000.f, "x1000"},
                                     {1001.f, "1k"},
                                     {1250.f, "1.2k"},
                                     {1350.f, "1.4k"},
                                     {1500.f, "1.5k"},
                                     {2000.f, "2k"},
                                     {2500.f, "2.5k"}})
    EXPECT_EQ(ChestRewardIcon::AmountText(amount), text) << amount;
}

}  // namespace
}  // namespace Kelvane::Zovavod
