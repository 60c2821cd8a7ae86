/*
 * Checks the numbers that the collection badges show. The fixture connects the controller to a
 * progress, a configuration and the wallet of its base class; Give changes the wallet, and Unseen
 * and Total read what the controller made of it. A test that changes the progress directly asks
 * the controller to count again.
 */
#include "game/data/collections/collections_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/meta/collections/collection_notifications_controller.hpp"
#include "tests/support/collections_world.hpp"

namespace Kelvane::Zovavod {
namespace {

class CollectionNotificationsTest : public CollectionsWorld {
 protected:
  // The progress and the configuration are declared before the controller, so they are destroyed
  // after it.
  CollectionNotificationsTest() {
    _meta.ProgressbarWildCardCount = 15;
    _controller.Construct(_progress, Config, _meta, *Wallet);
    _controller.Initialize();
  }
  ~CollectionNotificationsTest() override { _controller.Dispose(); }

  void Give(const std::string& collection, std::vector<std::string> cards) {
    std::vector<Core::Wallet::CollectionItem> items;
    for (std::string& card : cards) items.push_back({collection, std::move(card), true});
    Wallet->SetItems(items, "test");
  }
  int Unseen(const std::string& collection) { return _controller.CollectionNotifications().at(collection)->Value(); }
  int Total() { return _controller.TotalNotifications().Value(); }

  CollectionsProgress _progress;
  MetaConfig _meta;
  CollectionNotificationsController _controller;
};

TEST_F(CollectionNotificationsTest, WildCardsAreCountedAtTheBarsFirstCostThenAtTheConfiguredOne) {
  // With 25 tokens the first card takes 10 and the other 15 pay a second; 24 leave 14, which is
  // too few. A cost of 0 or a negative balance gives 0.
  const struct {
    int Tokens, First, Cost, Expected;
  } cases[] = {{25, 10, 15, 2}, {24, 10, 15, 1}, {9, 10, 15, 0}, {100, 0, 15, 0}, {100, 10, 0, 0}, {-3, 10, 15, 0}};
  for (const auto& [tokens, first, cost, expected] : cases)
    EXPECT_EQ(CollectionNotificationsController::CountWildCards(tokens, first, cost), expected) << tokens;
}

TEST_F(CollectionNotificationsTest, ANewCardCountsOnceUntilItsSetIsLookedAt) {
  Give("tools", {"card_1", "card_2"});
  Give("tools", {"card_1"});
  EXPECT_EQ(Unseen("tools"), 2);
  EXPECT_EQ(Total(), 2);
  _controller.SetCardsAsViewed("tools");
  EXPECT_EQ(Unseen("tools"), 0);
  // Looking at a set removes its whole entry instead of leaving an empty list.
  EXPECT_FALSE(_progress.NotViewedCards.contains("tools"));
  _controller.SetCardsAsViewed("garden");
  EXPECT_EQ(Total(), 0);
}

TEST_F(CollectionNotificationsTest, TheTotalAddsReadyWildCardsAndCompletedSetsUntilTheyAreClaimed) {
  _progress.LastProgressbarWildCardCount = 10;
  // 10 for the first and 15 for the next use up the 25 tokens, so two wild cards are ready.
  Wallet->Add("collection_duplicate", 25, "test");
  EXPECT_EQ(Total(), 2);
  Give("tools", {"card_1", "card_2", "card_3", "card_4", "card_5", "card_6", "card_7", "card_8", "card_9"});
  // Takes the nine new cards out of the total, so that the completed set adds exactly 1.
  _controller.SetCardsAsViewed("tools");
  EXPECT_EQ(Total(), 2 + 1);
  _progress.SetLocationFinished("tools");
  _controller.UpdateCollectionNotifications("tools");
  EXPECT_EQ(Total(), 2);
}

}  // namespace
}  // namespace Kelvane::Zovavod
