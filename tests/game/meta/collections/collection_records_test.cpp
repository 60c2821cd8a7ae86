/*
 * Checks the small records and conversions behind collections without starting a game. Each test
 * builds its own values, so none depends on another. They cover naming a count for analytics,
 * telling legendary cards, cutting a generator's prefix, filling a reward, and keeping and reading
 * the progress. The last two matter for saves, where empty, repeated or mistyped entries must not
 * survive.
 */
#include <gmock/gmock.h>

#include "core/config/wallet_settings.hpp"
#include "engine/describe/json.hpp"
#include "game/data/collections/collection_types.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/rewards/collection_reward_data.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(CollectionRecordsTest, WildCardCountsFallIntoTheirAnalyticsBuckets) {
  // Despite its name the bucket from5to10 begins at 6, because 5 still has a bucket of its own; 10
  // is its last count and 11 opens the final one.
  const std::vector<std::pair<int, std::string>> cases{{0, "0"},          {5, "5"},           {6, "from5to10"},
                                                       {10, "from5to10"}, {11, "morethan11"}, {400, "morethan11"}};
  for (const auto& [count, bucket] : cases)
    EXPECT_EQ(WireNameOf(WildCardsQuantityTypeExt::ConvertToQuantityType(count)), bucket) << count;
  // A negative count has no bucket and is refused with an exception.
  EXPECT_THROW(WildCardsQuantityTypeExt::ConvertToQuantityType(-1), ArgumentError);
  EXPECT_EQ(ShowWildCardSourceTypeExt::ToUsedSourceType(ShowWildCardSourceType::CardIcon),
            UsedWildCardSourceType::BadgeIcon);
}

TEST(CollectionRecordsTest, OnlyTheExactNameMakesACardLegendary) {
  for (const auto& [quality, legendary] :
       std::vector<std::pair<std::string, bool>>{{"Legendary", true}, {"legendary", false}, {"", false}}) {
    Core::CollectionItemSettings card;
    card.Quality = quality;
    EXPECT_EQ(CardQualityTypeExt::IsLegendary(card), legendary) << quality;
  }
  // A null card is accepted and counts as Common.
  EXPECT_EQ(CardQualityTypeExt::GetQuality(nullptr), CardQualityType::Common);
}

TEST(CollectionRecordsTest, AGeneratorIdIsTheRewardIdWithoutItsPrefix) {
  using Filtered = std::pair<std::string, int>;
  EXPECT_EQ(GeneratorsHelper::FilterGeneratorData("collection_generator_chest", 3), Filtered("chest", 3));
  // A bare prefix gives an empty id but keeps the count, while an id without the prefix also loses
  // the count. The 0 tells the two apart.
  EXPECT_EQ(GeneratorsHelper::FilterGeneratorData("collection_generator_", 3), Filtered("", 3));
  EXPECT_EQ(GeneratorsHelper::FilterGeneratorData("chest", 3), Filtered("", 0));
}

TEST(CollectionRecordsTest, CardsAreCopiedInAndLegendaryOnesSortFirst) {
  CollectionRewardData reward(BonusType::CollectionCards, 4, CollectionGeneratorData{"collection_generator_g", 1});
  // Naming a generator draws nothing: the list stays empty although the amount is already 4.
  EXPECT_TRUE(reward.Cards.empty());
  // The four cards cover each pairing of the two flags, so exactly two are legendary.
  std::vector<CardRewardData> cards{{"tools", "a", false, false},
                                    {"tools", "b", true, false},
                                    {"tools", "c", false, true},
                                    {"tools", "d", true, true}};
  reward.AddCards(cards);
  // Changes the source after the copy; the reward must still hold "a".
  cards[0].CardId = "changed";
  reward.SortCards();
  ASSERT_EQ(reward.Cards.size(), 4U);
  EXPECT_TRUE(reward.Cards[0].IsLegendary && reward.Cards[1].IsLegendary);
  std::vector<std::string> ids;
  for (const CardRewardData& card : reward.Cards) ids.push_back(card.CardId);
  // Sorting promises nothing about the order within the legendary pair or the other pair, so the
  // ids are compared without order.
  EXPECT_THAT(ids, UnorderedElementsAre("a", "b", "c", "d"));
}

TEST(CollectionRecordsTest, TheProgressKeepsAnUnseenSetOnlyWhileItHasCards) {
  CollectionsProgress progress;
  progress.SetLocationFinished("tools");
  progress.SetLocationFinished("tools");
  EXPECT_THAT(progress.FinishedCollections, ElementsAre("tools"));
  progress.NotViewedCards["tools"] = {"card_1", "card_2"};
  // Removing a card from a set that has no entry changes nothing.
  progress.RemoveNotViewedCard("garden", "card_1");
  progress.RemoveNotViewedCard("tools", "card_1");
  EXPECT_TRUE(progress.IsCardNotViewed("tools", "card_2"));
  progress.RemoveNotViewedCard("tools", "card_2");
  // Taking the last card erases the set's key, so the presence of a key means that something is
  // unseen.
  EXPECT_FALSE(progress.NotViewedCards.contains("tools"));
  EXPECT_FALSE(progress.IsCardNotViewed("tools", "card_2"));
}

TEST(CollectionRecordsTest, ASaveReadsItsStatusByNumberAndABadValueCostsOnlyItself) {
  CollectionsProgress progress;
  // The number 2 is read as Old, the negative progress ends at 0 and the text "yes" leaves the
  // flag false. In the list the 3 and the second "tools" are dropped, and the empty list of unseen
  // cards leaves no key.
  const std::vector<std::string> skipped = ReadJson(progress, R"({
      "UserIntroFlowStatus": 2, "CurrentWildCardsProgress": -5, "IsIntroFlowDone": "yes",
      "FinishedCollections": ["tools", 3, "tools"], "NotViewedCards": {"tools": [], "garden": ["card_1"]}})",
                                                    JsonMode::SaveReading);
  EXPECT_EQ(progress.UserIntroFlowStatus, UserIntroFlowStatus::Old);
  EXPECT_EQ(progress.CurrentWildCardsProgress, 0);
  EXPECT_FALSE(progress.IsIntroFlowDone);
  EXPECT_THAT(progress.FinishedCollections, ElementsAre("tools"));
  EXPECT_FALSE(progress.NotViewedCards.contains("tools"));
  EXPECT_TRUE(progress.IsCardNotViewed("garden", "card_1"));
  EXPECT_FALSE(skipped.empty());
}

}  // namespace
}  // namespace Kelvane::Zovavod
