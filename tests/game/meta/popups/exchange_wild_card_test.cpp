/*
 * Plays wild card exchanges through the popups controller and checks how many cards land, in which
 * order, and when the popup is done. Play turns pairs of set and card into the popup's data and
 * hands over a callback that notes the set of a landed card in _landed. Drive moves the time on,
 * and the tests then compare _landed and the returned task.
 */
#include <fmt/format.h>

#include "core/wallet/wallet.hpp"
#include "engine/scene/node.hpp"
#include "game/popups/popups_controller.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;

/// On the farm of a player for whom collections are open.
class ExchangeWildCardTest : public GameTest {
 protected:
  void SetUp() override { Drive("restart --level 30\nuntil-farm 60"); }

  Task<PopupResult<PopupsController::PlainResult>> Play(const std::vector<std::pair<std::string, std::string>>& cards) {
    std::vector<ExchangeWildCardData> data;
    for (const auto& [set, card] : cards) data.push_back({.CollectionId = set, .CardId = card, .Transform = {}});
    // The task goes back without being awaited, so a test can look at _landed while the cards
    // still fly.
    return Resolve<PopupsController>().ShowExchangeWildCardsPopup(
        std::move(data), {}, {}, [this](const std::string& set) { _landed.push_back(set); });
  }

  std::vector<std::string> _landed;
};

TEST_F(ExchangeWildCardTest, EveryCardLandsOnceInItsSetInOrderAndThePopupClosesItself) {
  // More cards than the places of one batch: the second batch plays after the first.
  std::vector<std::pair<std::string, std::string>> cards;
  for (int card = 1; card <= 9; ++card) cards.emplace_back("garden", fmt::format("card_{}", card));
  for (int card = 1; card <= 5; ++card) cards.emplace_back("harvest", fmt::format("card_{}", card));
  auto played = Play(cards);
  Drive("until ExchangeWildCardPopup 5\nwait 4");
  EXPECT_FALSE(played.IsCompleted()) << "the cards are still on their way";
  // Fewer than 9 + 5 = 14 landings by now show that the callback comes as cards land, not for all
  // of them at the start.
  EXPECT_LT(_landed.size(), cards.size());
  Drive("wait 20");
  ASSERT_TRUE(played.IsCompleted());
  std::vector<std::string> expected(9, "garden");
  expected.insert(expected.end(), 5, "harvest");
  EXPECT_EQ(_landed, expected);
  EXPECT_EQ(Drive("visible ExchangeWildCardPopup")["visible"], false);
}

TEST_F(ExchangeWildCardTest, NoCardsPlayNothingAndACardWithoutArtClosesThePopupWithTheFailureReported) {
  auto nothing = Play({});
  Drive("wait 1.5");
  EXPECT_TRUE(nothing.IsCompleted());
  EXPECT_TRUE(_landed.empty());

  // The first card is one that flies in the test above, so an empty _landed shows that one unknown
  // card stops the known one as well.
  auto unknown = Play({{"garden", "card_1"}, {"garden", "card_99"}});
  Drive("wait 8");
  EXPECT_TRUE(unknown.IsCompleted()) << "the popup closes";
  EXPECT_THAT(_landed, ElementsAre()) << "the batch never got to its flight";
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors.front(), testing::HasSubstr("Not fount card data for garden card_99 card"));
}

}  // namespace
}  // namespace Kelvane::Zovavod
