/*
 * Plays the two wild card popups through taps, swipes and waits, and reads the outcome from
 * visible nodes, the wallet and the popup's pending result. The fixture brings up the farm and
 * stocks the wallet; a test may change the stock, and does so before it opens the popup. Showing a
 * popup returns at once with a result that completes when the popup closes, so IsCompleted tells
 * whether it is still open. The timing tests add up their waits to land just before or after a
 * limit.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "core/wallet/wallet.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "engine/ui/inspection.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/popups/popups_controller.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::IsEmpty;

/// On the farm at level 25, with two wild cards and the first two cards of the farmland set.
class ExchangePopups : public GameTest {
 protected:
  ExchangePopups() {
    Drive(fmt::format("{}\nrestart --level 25\nuntil Play\nwait 3", FarmTaught));
    // Two wild cards allow two ticks, which the tests of a refused third tick rely on.
    Wallet().Add("wild_card", 2, "test");
    Wallet().SetItems({{"farmland", "card_1", true}, {"farmland", "card_2", true}}, "test");
  }

  Core::Wallet& Wallet() { return Resolve<Core::Wallet>(); }
  // Cells count the cards that are missing, not the cards of the set: with seven of nine owned,
  // Card1 and Card2 are the two that are left, and with eight owned only Card1 remains.
  static std::string Cell(const std::string& set, int cell) {
    return fmt::format("ExchangeCardsPopup/Body/List/Content/{}/Cards/Card{}", set, cell);
  }
  void Own(const std::string& set, int cards) {
    std::vector<Core::Wallet::CollectionItem> items;
    for (int card = 1; card <= cards; ++card) items.push_back({set, fmt::format("card_{}", card), true});
    Wallet().SetItems(items, "test");
  }
  /// The shared tooltip's text, or nothing while it is hidden.
  std::string Tooltip() {
    // Visibility is asked first, so a hidden tooltip gives an empty string whatever text its node
    // still holds.
    if (!Drive("visible ExchangeCardsPopup/Tooltip/Root/Box/Text")["visible"].get<bool>()) return {};
    return Text("ExchangeCardsPopup/Tooltip/Root/Box/Text");
  }
  // Gives the text of the first node whose path ends with the one asked for, so a short ending is
  // enough if it is unique. A node that is absent and one without text both give an empty string.
  std::string Text(std::string_view path) {
    // The answer is kept in a variable because the loop runs over a part of it; taken straight
    // from the call, that part could be gone before the first pass.
    const Json answer = Drive("ui");
    for (const Json& node : answer["nodes"])
      if (node.value("path", "").ends_with(path)) return node.value("text", "");
    return {};
  }
};

TEST_F(ExchangePopups, ARefusedTickSaysThatNoWildCardIsLeftUntilTheNextTapOrForFiveSeconds) {
  auto closed = Resolve<PopupsController>().ShowExchangeCardsPopup();
  // The first two ticks use up both wild cards, so the third is the one refused.
  Drive(fmt::format("until {0}\ntap {0}\ntap {1}\ntap {2}\nwait 0.5", Cell("farmland", 1), Cell("farmland", 2),
                    Cell("farmland", 3)));
  EXPECT_EQ(Tooltip(), "You have no wild card left");
  // The waits so far come to 4.5 seconds, short of the five; the next one makes it 5.5.
  Drive("wait 4");
  EXPECT_FALSE(Tooltip().empty());
  Drive("wait 1");
  EXPECT_TRUE(Tooltip().empty()) << "it goes after five seconds";
  Drive(fmt::format("tap {}\nwait 0.5", Cell("farmland", 3)));
  EXPECT_FALSE(Tooltip().empty());
  Drive("tap ExchangeCardsPopup/Body/Message\nwait 0.3");
  EXPECT_TRUE(Tooltip().empty()) << "a tap anywhere takes it down";
  // The tap on the message took down the tooltip alone and left the popup open.
  EXPECT_FALSE(closed.IsCompleted());
}

TEST_F(ExchangePopups, TheListMakesOnlyTheRowsInViewAndReusesThemAsItScrolls) {
  auto closed = Resolve<PopupsController>().ShowExchangeCardsPopup();
  Drive(fmt::format("until {0}\nwait 1", Cell("farmland", 1)));
  const Node* content = Inspection::FindVisible("ExchangeCardsPopup/Body/List/Content");
  ASSERT_TRUE(content);
  // The list component sits on the parent of the content node whose children are the rows.
  const auto* list = content->Parent()->GetComponent<RecyclingList>();
  ASSERT_TRUE(list);
  // Every open set that misses cards has a row, but only those in view are made.
  EXPECT_GT(list->ContentSize(), 2 * list->ViewSize());
  const size_t made = content->Children().size();
  EXPECT_LT(made, 5u);
  Drive("swipe 270 700 270 380\nwait 1\nswipe 270 700 270 380\nwait 1");
  // One row more than at first is allowed, since a scrolled view can cut through a row at both its
  // top and its bottom. Without reuse the count would grow with the distance scrolled.
  EXPECT_LE(content->Children().size(), made + 1) << "rows that leave the view are reused";
}

TEST_F(ExchangePopups, ASetOneTickFromCompleteAsksForItsLastCardAndARowShowsItsReward) {
  // Two cards missing: ticking one points at the other.
  Own("farmland", 7);
  auto closed = Resolve<PopupsController>().ShowExchangeCardsPopup();
  // This test spends both of the fixture's wild cards: the first tick leaves one card missing,
  // which brings the message, and the second fills the set.
  Drive(fmt::format("until {0}\ntap {0}\nwait 0.5", Cell("farmland", 1)));
  EXPECT_EQ(Tooltip(), "This card completes the set!");
  Drive(fmt::format("tap {}\nwait 0.5", Cell("farmland", 2)));
  // Both ticks are still on when the bar is read below, and it stays at 7/9: it counts the cards
  // owned, not those ticked.
  EXPECT_TRUE(Tooltip().empty()) << "the set is whole with both ticks";
  // The row's bar counts the set's cards beside the chest of its two rewards.
  EXPECT_EQ(Text("farmland/Body/Bar/Value"), "7/9");
  // Its tooltip opens above the list, which would cut it off.
  Drive("tap ExchangeCardsPopup/Body/List/Content/farmland/Body/Bar/Reward/Chest\nwait 0.5");
  EXPECT_EQ(Drive("visible ExchangeCardsPopup/ChestTooltips/ChestRewardsTooltip")["visible"], true);
  Drive("tap ExchangeCardsPopup/Body/Message\nwait 0.5");
  EXPECT_EQ(Drive("visible ChestRewardsTooltip")["visible"], false);
  Drive("tap ExchangeCardsPopup/Body/Close\nwait 1");
  ASSERT_TRUE(closed.IsCompleted());

  // One card missing: the row's own bubble asks for it until it is ticked.
  Own("farmland", 8);
  auto again = Resolve<PopupsController>().ShowExchangeCardsPopup();
  const std::string bubble = "ExchangeCardsPopup/Body/List/Content/farmland/Bubble/Box/Text";
  Drive(fmt::format("until {}\nwait 0.5", Cell("farmland", 1)));
  EXPECT_EQ(Drive("visible " + bubble)["visible"], true);
  Drive(fmt::format("tap {}\nwait 0.5", Cell("farmland", 1)));
  EXPECT_EQ(Drive("visible " + bubble)["visible"], false);
  // A second tap on the same cell takes its tick off, so the card is missing again and the bubble
  // returns.
  Drive(fmt::format("tap {}\nwait 0.5", Cell("farmland", 1)));
  EXPECT_EQ(Drive("visible " + bubble)["visible"], true);
  Drive("tap ExchangeCardsPopup/Body/Close\nwait 1");
}

// The row's bubble beside the one card that would finish the set, clear of its picture and of the row's bar.
TEST_F(ExchangePopups, TheBubbleForTheLastCardStandsBesideTheCard) {
  for (const char* size : {"540x1170 --language en", "768x1024 --language de"}) {
    SCOPED_TRACE(size);
    // Each entry holds the size and the language option in one string, so both enter the command
    // at this place. The wallet is stocked after the restart and before the popup opens.
    Drive(fmt::format("restart --level 25 --size {}\nuntil Play\nwait 3", size));
    Wallet().Add("wild_card", 1, "test");
    Own("farmland", 8);
    auto closed = Resolve<PopupsController>().ShowExchangeCardsPopup();
    const std::string row = "ExchangeCardsPopup/Body/List/Content/farmland/";
    Drive(fmt::format("until {}\nwait 0.8", Cell("farmland", 1)));
    ASSERT_EQ(Drive("visible " + row + "Bubble/Box/Text")["visible"], true);
    const auto bounds = [](const std::string& path) {
      const Node* node = Inspection::FindVisible(path);
      if (!node) throw std::runtime_error(path + " is not shown");
      return node->RequireComponent<RectTransform>().ScreenBounds();
    };
    const Rect bubble = bounds(row + "Bubble/Box");
    for (const char* covered : {"Cards/Card1", "Body/Bar", "Body/Name"}) {
      const Rect other = bounds(row + covered);
      // Two rectangles are apart if one ends before the other begins on either axis, so one true
      // part of the four is enough. A bubble that ends at x 200 beside a card that begins at 200
      // passes, as touching edges do not count as covering.
      EXPECT_TRUE(bubble.Max.x <= other.Min.x || other.Max.x <= bubble.Min.x || bubble.Max.y <= other.Min.y ||
                  other.Max.y <= bubble.Min.y)
          << "the bubble covers " << covered;
    }
    EXPECT_FALSE(Drive("ui")["nodes"].dump().find("\"overflows\":true") != std::string::npos);
    // Pictures are taken only when the variable is set. The file name uses the first eight
    // characters, which is exactly the size in both entries, such as 540x1170; a nine character
    // size would lose its last digit.
    if (const char* folder = std::getenv("ZOVAVOD_PHOTOS"))
      Drive(fmt::format("shot {}/exchange_bubble_{}.png", folder, std::string_view(size).substr(0, 8)));
    Drive("tap ExchangeCardsPopup/Body/Close\nwait 1");
  }
}

TEST_F(ExchangePopups, WithNoCardTickedTheLockedButtonSaysSoUntilAPointerMovesOverThePopupAfterTwoSeconds) {
  auto closed = Resolve<PopupsController>().ShowExchangeCardsPopup();
  const std::string bubble = "ExchangeCardsPopup/Body/Buttons/Bubble/Text";
  const auto shown = [&] { return Drive("visible " + bubble)["visible"].get<bool>(); };
  Drive("until ExchangeCardsPopup/Body/Buttons/Locked\ntap ExchangeCardsPopup/Body/Buttons/Locked\nwait 0.5");
  EXPECT_TRUE(shown());
  // The other button moves the pointer and presses nothing that the interface takes.
  Drive("right-swipe 100 300 300 320\nwait 0.1");
  EXPECT_TRUE(shown()) << "a move before two seconds leaves it";
  // This wait carries the bubble past two seconds, so the same kind of move that left it up before
  // now takes it down.
  Drive("wait 2\nright-swipe 300 320 100 300\nwait 0.1");
  EXPECT_FALSE(shown());
  EXPECT_FALSE(closed.IsCompleted());
}

TEST_F(ExchangePopups, OnlyTheExchangeButtonChoosesTheTickedCardsInTickOrder) {
  auto& popups = Resolve<PopupsController>();
  auto closed = popups.ShowExchangeCardsPopup();
  Drive(fmt::format("until {0}\ntap {0}\ntap {1}\nwait 1\ntap ExchangeCardsPopup/Body/Close\nwait 1",
                    Cell("farmland", 2), Cell("farmland", 1)));
  ASSERT_TRUE(closed.IsCompleted());
  EXPECT_THAT(closed.Result().Result, IsEmpty()) << "the close button chooses nothing";
  // Ticking alone spends nothing: both wild cards are still there after the popup is closed
  // without an exchange.
  EXPECT_EQ(Wallet().Currencies.Get("wild_card").Value(), 2);

  auto chosen = popups.ShowExchangeCardsPopup();
  Drive(
      fmt::format("until {0}\ntap {0}\ntap {1}\ntap {2}\nwait 1\ntap ExchangeCardsPopup/Body/Buttons/Exchange\nwait 1",
                  Cell("farmland", 2), Cell("farmland", 1), Cell("farmland", 3)));
  ASSERT_TRUE(chosen.IsCompleted());
  const std::vector<ExchangeCardResult>& cards = chosen.Result().Result;
  ASSERT_EQ(cards.size(), 2u) << "a third tick finds no wild card";
  // The second cell was ticked first; the row shows missing cards in the set's order.
  EXPECT_EQ(cards[0].Collection, "farmland");
  EXPECT_EQ(cards[1].Collection, "farmland");
  // If cells 1 and 2 hold card_3 and card_4, the ticks on cell 2 and then cell 1 give card_4
  // before card_3. A result in the row's order would have the smaller one first and fail.
  EXPECT_GT(cards[0].Item, cards[1].Item);
  // The popup reports the choice and grants nothing: the chosen cards are still not owned once it
  // has completed.
  for (const ExchangeCardResult& card : cards) EXPECT_FALSE(Wallet().Collections.IsOwned(card.Collection, card.Item));
}

TEST_F(ExchangePopups, WithoutWildCardsTheLockedButtonSaysSoUntilATapAfterTwoSecondsOrFiveSecondsPass) {
  // The negative amount takes back the two wild cards that the fixture gave.
  Wallet().Add("wild_card", -2, "test");
  auto prepare = Resolve<PopupsController>().ShowPrepareToExchangeWildCardsPopup();
  const std::string bubble = "PrepareToExchangeCardsPopup/Body/Bubble/Text";
  const auto shown = [&] { return Drive("visible " + bubble)["visible"].get<bool>(); };
  Drive(
      "until PrepareToExchangeCardsPopup/Body/Buttons/Locked\ntap "
      "PrepareToExchangeCardsPopup/Body/Buttons/Locked\nwait 0.5");
  EXPECT_TRUE(shown());
  Drive("tap PrepareToExchangeCardsPopup/Body/Picture\nwait 0.1");
  EXPECT_TRUE(shown()) << "a tap before two seconds leaves it";
  // The waits add up to about 2.7 seconds by now, past the two that shield the bubble and well
  // short of five, so it is the tap that ends it.
  Drive("wait 2\ntap PrepareToExchangeCardsPopup/Body/Picture\nwait 0.1");
  EXPECT_FALSE(shown());
  // No tap follows this time, so the clock alone decides: the bubble is up at 4.5 seconds and gone
  // at 5.5.
  Drive("tap PrepareToExchangeCardsPopup/Body/Buttons/Locked\nwait 4.5");
  EXPECT_TRUE(shown());
  Drive("wait 1");
  EXPECT_FALSE(shown()) << "it goes after five seconds";
  EXPECT_FALSE(prepare.IsCompleted());
}

}  // namespace
}  // namespace Kelvane::Zovavod
