/*
 * Checks the choice of cards to exchange for wild cards: the order of the offered sets, the ticks
 * that are taken and told to subscribers, and the question whether an open set still misses a
 * card. The fixture holds one wallet, one profile and one configuration that the selection works
 * on. The tests change cards or level between two calls and expect the next call to show it,
 * without building the selection anew.
 */
#include "game/data/levels/player_progress.hpp"
#include "game/meta/collections/exchange/exchange_cards_selection.hpp"
#include "tests/support/collections_world.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;

/// The sets "tools" (open from level 1) and "garden" (from level 10), then "farmland", "windmill" and "oven" from
/// level 1; the player is at level 1.
class ExchangeSelection : public CollectionsWorld {
 protected:
  ExchangeSelection() {
    Profile.LevelsInfo.emplace()["common"].LevelsCount = 300;
    for (const char* set : {"farmland", "windmill", "oven"}) {
      Config.Collections.push_back({.Id = set, .LevelAvailable = 1});
      // A copy by value, as push_back below may move the vector's elements. The new set gets the
      // first set's cards under another name.
      Core::CollectionsSettings settings = CommonConfig.Collections.front();
      settings.Name = set;
      CommonConfig.Collections.push_back(settings);
    }
    SetLevel(1);
  }

  // Being at a level means having passed the one before: level 10 is stored as 9 passed. The
  // constructor must have made the "common" track, or at() throws.
  void SetLevel(int level) { Profile.LevelsInfo->at("common").PassedLevels.Set(level - 1); }
  /// Owns every card of the set but those named.
  void OwnAllBut(const std::string& set, std::vector<int> missing) {
    std::vector<Core::Wallet::CollectionItem> items;
    for (int card = 1; card <= 9; ++card)
      if (std::ranges::find(missing, card) == missing.end()) items.push_back({set, fmt::format("card_{}", card), true});
    Wallet->SetItems(items, "test");
  }
  std::vector<std::string> RowIds(int itemsMax = 10) {
    std::vector<std::string> ids;
    for (const auto& row : _selection.CreateData(itemsMax)) ids.push_back(row->Id());
    return ids;
  }

  PlayerProgress _progress{Profile};
  ExchangeCardsSelection _selection{*Wallet, _progress, CommonConfig, Config};
};

TEST_F(ExchangeSelection, ListsTheOpenSetsClosestToCompletionFirstInConfigurationOrderAmongEquals) {
  OwnAllBut("tools", {2, 5});
  OwnAllBut("garden", {1});
  OwnAllBut("farmland", {});
  OwnAllBut("windmill", {3});
  OwnAllBut("oven", {4});
  EXPECT_THAT(RowIds(), ElementsAre("windmill", "oven", "tools")) << "garden opens at level 10, farmland is complete";
  SetLevel(10);
  EXPECT_THAT(RowIds(), ElementsAre("garden", "windmill", "oven", "tools"));
  // One card short are garden, windmill and oven, so a limit of 2 still gives three rows. Tools,
  // two short, is the next group and stays out.
  EXPECT_THAT(RowIds(2), ElementsAre("garden", "windmill", "oven")) << "a count of missing cards is taken whole";

  // The key is the number of cards the set lacks, so tools without cards 2 and 5 is found under 2.
  const auto sorted = _selection.GetSortedCollections();
  ASSERT_TRUE(sorted.contains(2));
  const auto& tools = sorted.at(2).front();
  ASSERT_EQ(tools.Cards.size(), 2u);
  EXPECT_EQ(tools.Cards[0].Name, "card_2");
  EXPECT_EQ(tools.Cards[1].Name, "card_5");
}

TEST_F(ExchangeSelection, TicksAsManyCardsAsThereAreWildCardsInTickOrder) {
  Wallet->Add("wild_card", 2, "test");
  std::vector<std::vector<ExchangeCardResult>> published;
  std::vector<bool> available;
  const Disposable selected =
      _selection.ChangeSelected().Subscribe([&](const auto& ticks) { published.push_back(ticks); });
  const Disposable changes = _selection.OnAvailableWildCardsChanged().Subscribe([&](bool free) {
    available.push_back(free);
    // On the first tick available has grown to 1 while published is still 0, so 0 + 1 equals 1.
    // Ticks told first would break the sum.
    EXPECT_EQ(published.size() + 1, available.size()) << "the count is told before the ticks";
  });

  EXPECT_TRUE(_selection.Toggle("tools", "card_3"));
  EXPECT_TRUE(_selection.Toggle("garden", "card_1"));
  EXPECT_FALSE(_selection.IsWildCardsAvailable());
  EXPECT_FALSE(_selection.Toggle("tools", "card_4")) << "no wild card is left for a third";
  EXPECT_EQ(published.size(), 2u);
  EXPECT_THAT(_selection.Selected(),
              ElementsAre(ExchangeCardResult{"tools", "card_3"}, ExchangeCardResult{"garden", "card_1"}));

  EXPECT_TRUE(_selection.Toggle("tools", "card_3")) << "an untick is always taken";
  EXPECT_FALSE(_selection.IsCardSelected("tools", "card_3"));
  EXPECT_TRUE(_selection.Toggle("tools", "card_4"));
  EXPECT_THAT(published.back(),
              ElementsAre(ExchangeCardResult{"garden", "card_1"}, ExchangeCardResult{"tools", "card_4"}));
  // Two wild cards: one is left after the first tick, none after the second, one after the untick,
  // none after the last. The refused tick tells nothing.
  EXPECT_THAT(available, ElementsAre(true, false, true, false));
}

TEST_F(ExchangeSelection, WithoutWildCardsEveryTickIsRefused) {
  EXPECT_FALSE(_selection.Toggle("tools", "card_1"));
  EXPECT_TRUE(_selection.Selected().empty());
}

TEST_F(ExchangeSelection, SomeOpenSetMissesACardUntilEveryOpenSetIsComplete) {
  for (const char* set : {"tools", "farmland", "windmill"}) OwnAllBut(set, {});
  EXPECT_TRUE(HasAnyNonContainCard(*Wallet, _progress, Config));
  OwnAllBut("oven", {});
  EXPECT_FALSE(HasAnyNonContainCard(*Wallet, _progress, Config)) << "garden is not open yet";
  SetLevel(10);
  EXPECT_TRUE(HasAnyNonContainCard(*Wallet, _progress, Config));
}

}  // namespace
}  // namespace Kelvane::Zovavod
