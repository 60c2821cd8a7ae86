/*
 * Checks how a grant of cards is spread over the slots that fit on the screen, and what the icon's
 * counter shows after each slot.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/popups/claim/cards/cards_animation_controller.hpp"

namespace Kelvane::Zovavod {
namespace {

std::vector<int> IconCounters(const CardSlots& slots) {
  std::vector<int> counters;
  for (int slot = 0; slot < slots.Slots(); ++slot) counters.push_back(slots.IconCounterAfter(slot));
  return counters;
}

TEST(CardSlots, AnOverflowingGrantEndsInACounterAndTheIconCountsDown) {
  // Twelve cards for nine slots: eight show singly, and the ninth slot is a counter for the other
  // 12 - 8 = 4, which takes the icon from 4 straight to 0.
  const CardSlots twelve = PlanCardSlots(12, 9);
  EXPECT_EQ(twelve.Cards, 8);
  EXPECT_EQ(twelve.Slots(), 9);
  EXPECT_EQ(twelve.CounterAmount(), 4);
  EXPECT_EQ(IconCounters(twelve), (std::vector{11, 10, 9, 8, 7, 6, 5, 4, 0}));

  const CardSlots three = PlanCardSlots(3, 9);
  EXPECT_EQ(three.Cards, 3);
  EXPECT_EQ(three.CounterAmount(), 0);
  EXPECT_EQ(IconCounters(three), (std::vector{2, 1, 0}));

  // Exactly as many as fit: no counter.
  EXPECT_EQ(PlanCardSlots(9, 9).Slots(), 9);
  EXPECT_EQ(PlanCardSlots(9, 9).Overflow, 0);
  // A screen without room still shows the counter for every card.
  EXPECT_EQ(PlanCardSlots(4, 0).Slots(), 1);
  EXPECT_EQ(PlanCardSlots(4, 0).CounterAmount(), 4);
  // An empty grant takes no slot.
  EXPECT_EQ(PlanCardSlots(0, 9).Slots(), 0);
}

}  // namespace
}  // namespace Kelvane::Zovavod
