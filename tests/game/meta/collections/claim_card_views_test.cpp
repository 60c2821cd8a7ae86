/*
 * Checks the helpers that prepare claimed cards for their popup: one folds the records of a grant
 * into a single reward, the other replaces a card count that has no layout by the closest one that
 * has.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/meta/collections/popups/card_views.hpp"

namespace Kelvane::Zovavod {
namespace {

CardRewardData Card(std::string id, bool legendary = false) {
  return {.CollectionId = "birds", .CardId = std::move(id), .IsLegendary = legendary};
}

TEST(ClaimCardViews, AGrantMergesIntoItsFirstRecordAndAnEmptyOneIntoNothing) {
  EXPECT_FALSE(MergeRewards({}).has_value());
  std::optional<CollectionRewardData> merged =
      MergeRewards({{BonusType::CollectionCards, 2, {Card("a")}},
                    {BonusType::CollectionCards, 3, {Card("b"), Card("c", true), Card("d")}}});
  ASSERT_TRUE(merged.has_value());
  // The amounts of the records add up, 2 + 3 = 5, whatever the number of cards listed, here four.
  EXPECT_EQ(merged->Amount, 5);
  merged->SortCards();
  ASSERT_EQ(merged->Cards.size(), 4u);
  EXPECT_EQ(merged->Cards.front().CardId, "c");
  std::set<std::string> ids;
  for (const CardRewardData& card : merged->Cards) ids.insert(card.CardId);
  EXPECT_EQ(ids, (std::set<std::string>{"a", "b", "c", "d"}));
}

TEST(ClaimCardViews, ACountWithoutALayoutTakesTheNearestOne) {
  const std::set<int> layouts{1, 2, 3, 6, 9};
  const auto has = [&layouts](int count) { return layouts.contains(count); };
  // No row lies midway between two layouts, so ties are left open: 4 is 1 away from 3 and 2 away
  // from 6.
  for (const auto& [wanted, nearest] : std::vector<std::pair<int, int>>{{3, 3}, {4, 3}, {5, 6}, {8, 9}, {9, 9}, {0, 1}})
    EXPECT_EQ(NearestLayoutCount(has, 9, wanted), nearest) << wanted;
  EXPECT_EQ(NearestLayoutCount([](int) { return false; }, 9, 4), 0);
  EXPECT_EQ(NearestLayoutCount(has, 0, 4), 0);
}

}  // namespace
}  // namespace Kelvane::Zovavod
