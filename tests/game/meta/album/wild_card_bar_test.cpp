/*
 * Plays the real game through Drive() commands to check how duplicate tokens turn into wild cards,
 * and how the album page shows and spends them. SetUp() leaves the player inside the album, and
 * the tests then change the wallet, the configuration or the page and read the results back from
 * balances, saved progress and the texts on screen. Conversion and its popups run over game time,
 * so a test has to wait before it checks. The later tests cover the badge with the card count, the
 * target a bought card flies to, the sparkle on a tile and the exchange popup.
 */
#include <filesystem>

#include "core/collections/collections_keys.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/data/tutorials/meta_tutorial_progress.hpp"
#include "game/meta/album/collections_content_controller.hpp"
#include "game/meta/album/collections_progress_bar.hpp"
#include "game/meta/album/ui_collection_item.hpp"
#include "game/meta/album/ui_collections_page.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A player for whom collections are open, taught the album, in it.
class WildCardBarTest : public GameTest {
 protected:
  // Both album tutorials are marked as completed before the album is opened, so that neither can
  // step in when the tap enters it.
  void SetUp() override {
    Drive("restart --level 30\nuntil-farm 60");
    Resolve<MetaTutorialProgress>().SetCompleted(TutorName::TUTOR_COLLECTIONS_INFO);
    Resolve<MetaTutorialProgress>().SetCompleted(TutorName::TUTOR_COLLECTIONS_CARD);
    Drive("tap CollectionsItem\nwait 1.5");
  }

  Core::Wallet& Wallet() { return Resolve<Core::Wallet>(); }
  int Balance(CurrencyType currency) { return Wallet().Currencies.Get(WireNameOf(currency)).Value(); }
  int Tokens() { return Wallet().Currencies.Get(Tokens_).Value(); }
  void GiveTokens(int count) { Wallet().Add(Tokens_, count, "Duplicates"); }
  CollectionsProgress& Progress() { return Resolve<CollectionsProgress>(); }
  // Valid only while the album is the current page; tests that leave it ask the main screen
  // directly instead.
  UIBaseCollectionsPage& Page() {
    auto* page = dynamic_cast<UIBaseCollectionsPage*>(Resolve<IMainScreen>().CurrentPage());
    EXPECT_TRUE(page);
    return *page;
  }
  CollectionsProgressBar& Bar() { return *Page().ProgressBar(); }
  // Returns the text of the first node whose path ends with the given one. A missing node and a
  // node without text both give an empty string, and a short path can match in more than one
  // place.
  std::string Shown(std::string_view path) {
    const Json answer = Drive("ui");
    // The answer is held in a variable because the loop walks a reference into it.
    for (const Json& node : answer["nodes"])
      if (node.value("path", "").ends_with(path)) return node.value("text", "");
    return {};
  }

  const std::string Tokens_ = WireNameOf(Collections::CollectionsCurrencyType::DuplicateToken);
};

TEST_F(WildCardBarTest, EachFullBarOfTokensBecomesAWildCardInItsOwnClaimAndTheRestFillsTheNext) {
  const int count = Resolve<MetaConfig>().ProgressbarWildCardCount;
  ASSERT_GE(count, 1);
  // With a bar of 10 this would be 25 tokens: two cards take 20 and 5 stay. The remainder of 5
  // checked below needs a bar of more than 5 tokens.
  GiveTokens(2 * count + 5);
  // One continue popup is awaited and tapped for each card, which shows that the two cards are
  // claimed separately and not as one reward of two.
  for (int claim = 0; claim < 2; ++claim)
    Drive("until TransparentContinueButtonPopup/Continue 20\ntap TransparentContinueButtonPopup/Continue\nwait 1.5");
  Drive("wait 4");
  EXPECT_EQ(Balance(CurrencyType::WildCard), 2);
  EXPECT_EQ(Tokens(), 5);
  EXPECT_EQ(Progress().CurrentWildCardsProgress, 5);
  EXPECT_EQ(Progress().LastProgressbarWildCardCount, count);
  EXPECT_FALSE(Bar().IsWildCardsProgressing);
  EXPECT_EQ(Events("wildcard_earned").size(), 2u);
  EXPECT_EQ(Drive("visible ClaimWildCardPopup")["visible"], false);
  EXPECT_EQ(Drive("visible CollectionsPage/Header/WildCards/Counter/Count")["visible"], true);
  EXPECT_EQ(Shown("Header/WildCards/Counter/Count"), "2");
  EXPECT_EQ(Shown("Header/Bar/Value"), fmt::format("5/{}", count));
  // The album takes taps again.
  Drive("until-farm 5");
}

TEST_F(WildCardBarTest, ABarOfNoTokensConvertsNothingAndLeavesTheAlbumUsable) {
  Resolve<MetaConfig>().ProgressbarWildCardCount = 0;
  // The progress also keeps the bar size it last worked with, as the previous test reads back, so
  // both values are zeroed.
  Progress().LastProgressbarWildCardCount = 0;
  // Any balance covers a bar of 0 tokens, so without a guard the conversion would have no natural
  // end.
  GiveTokens(30);
  Drive("wait 3");
  EXPECT_EQ(Balance(CurrencyType::WildCard), 0);
  EXPECT_EQ(Tokens(), 30);
  EXPECT_EQ(Shown("Header/Bar/Value"), "30/0") << "the label tells the tokens that no bar took";
  EXPECT_FALSE(Bar().IsWildCardsProgressing);
  EXPECT_EQ(Drive("visible ClaimWildCardPopup")["visible"], false);
  Drive("until-farm 5");
  // Leaving by the back key shows that no conversion is still holding the input.
  Drive("key escape\nwait 1.5");
  EXPECT_NE(Resolve<IMainScreen>().CurrentPage()->PageType(), MainScreenPageType::Collections);
}

TEST_F(WildCardBarTest, AWildCardThatCannotBeSavedIsNotGrantedAndTheRunGivesInputAndTheBackKeyBack) {
  // As on a full disk: the wallet's draft cannot be written.
  const std::filesystem::path draft = Draft("Common");
  // A directory under the draft's name makes writing that file fail without filling a disk or
  // changing permissions. A draft left by an earlier save is removed first, since create_directory
  // cannot replace a file.
  std::filesystem::remove(draft);
  std::filesystem::create_directory(draft);
  GiveTokens(Resolve<MetaConfig>().ProgressbarWildCardCount);
  Drive("wait 4");
  EXPECT_EQ(Balance(CurrencyType::WildCard), 0);
  // The tokens are still a full bar: when the card cannot be saved, its price is not taken either.
  EXPECT_EQ(Tokens(), Resolve<MetaConfig>().ProgressbarWildCardCount);
  EXPECT_FALSE(Bar().IsWildCardsProgressing);
  EXPECT_EQ(Drive("visible ClaimWildCardPopup")["visible"], false);
  // The game says that it cannot save; once that is closed, the back key reaches the album again and leaves it.
  std::filesystem::remove(draft);
  Drive("until ErrorPanel/Body/Close 5\ntap ErrorPanel/Body/Close\nwait 1\nuntil-farm 5\nkey escape\nwait 1.5");
  EXPECT_NE(Resolve<IMainScreen>().CurrentPage()->PageType(), MainScreenPageType::Collections);
  TakeErrors();
}

}  // namespace
}  // namespace Kelvane::Zovavod

namespace Kelvane::Zovavod {
namespace {

TEST_F(WildCardBarTest, TheBadgeShowsItsCountAndHidesAtNoneUnlessAPopupHoldsItOpen) {
  WildCardButton& badge = *Page().WildCardBadge();
  badge.SetCount(3);
  EXPECT_TRUE(badge.IsCounterVisible());
  EXPECT_EQ(Shown("Header/WildCards/Counter/Count"), "3");
  badge.SetCount(0);
  EXPECT_FALSE(badge.IsCounterVisible());
  badge.SetCount(1);
  // The flag is raised while the counter is visible, because what it does is stop the next zero
  // from hiding it.
  badge.DenyHideCounter = true;
  badge.SetCount(0);
  EXPECT_TRUE(badge.IsCounterVisible());
  EXPECT_EQ(Shown("Header/WildCards/Counter/Count"), "0");
}

}  // namespace
}  // namespace Kelvane::Zovavod

namespace Kelvane::Zovavod {
namespace {

TEST_F(WildCardBarTest, ABoughtCardOfASetOutOfViewFliesToTheCornerOnItsRowsSideTowardItsRow) {
  UIBaseCollectionsPage& page = Page();
  const auto& data = page.Content()->Data();
  // Rows hold two sets and count from 0, so index 10 is in row 5 and index 4 in row 2. Twelve sets
  // are needed for row 5 to be full.
  ASSERT_GE(data.size(), 12u);
  const ScrollerOutOfBoundsItems& corners = page.OutOfBoundsItems();
  // At the top, a set of row 5 (odd) lies below the view.
  const std::string below = data[10].Info.Id;
  // The corner is chosen only for a set without a visible tile; a visible one, as checked below,
  // is its own target.
  ASSERT_EQ(page.Content()->TryGetVisibleItem(below), nullptr);
  EXPECT_EQ(page.ExchangeTarget(below).Get(), corners.BottomRight.Get());
  EXPECT_EQ(page.ExchangeTarget(data[0].Info.Id).Get(), &page.Content()->TryGetVisibleItem(data[0].Info.Id)->GetNode());
  // At the bottom, a set of row 2 (even) lies above it.
  page.Content()->Scroller()->SetNormalizedPosition(1);
  // The list needs time to recycle its tiles at the new position before visibility is asked again.
  Drive("wait 0.5");
  const std::string above = data[4].Info.Id;
  ASSERT_EQ(page.Content()->TryGetVisibleItem(above), nullptr);
  EXPECT_EQ(page.ExchangeTarget(above).Get(), corners.TopLeft.Get());
}

TEST_F(WildCardBarTest, ACardBoughtWithAWildCardSparklesInItsTileAsItLandsAndOtherUpdatesDoNot) {
  UIBaseCollectionsPage& page = Page();
  const std::string set = page.Content()->Data()[0].Info.Id;
  UICollectionItem* tile = page.Content()->TryGetVisibleItem(set);
  ASSERT_TRUE(tile);
  auto* sparkle = tile->GetNode().Find("Content/ExchangeFx")->GetComponent<ParticleSystem>();
  ASSERT_TRUE(sparkle);
  // The update without the effect has to come first, as particles from the other one could still
  // be alive and spoil this check.
  page.UpdateItemData(set, /*bounce=*/false, /*fx=*/false);
  Drive("wait 0.1");
  EXPECT_FALSE(sparkle->HasParticles());
  page.UpdateItemData(set, /*bounce=*/true, /*fx=*/true);
  Drive("wait 0.1");
  EXPECT_TRUE(sparkle->HasParticles());
}

}  // namespace
}  // namespace Kelvane::Zovavod

namespace Kelvane::Zovavod {
namespace {

TEST_F(WildCardBarTest, TheExchangeBorrowsTheBadgeToCountTheWildCardsNotTickedAndGivesItBack) {
  Wallet().Add(WireNameOf(CurrencyType::WildCard), 2, "test");
  WildCardButton& badge = *Page().WildCardBadge();
  // The parent is remembered before the popup opens, so that the test can tell that the badge
  // moved away and came back to the same place.
  Node* home = badge.GetNode().Parent();
  Drive("wait 0.5\ntap CollectionsPage/Header/WildCards\nuntil ExchangeCardsPopup/Body/Close 10");
  EXPECT_NE(badge.GetNode().Parent(), home);
  EXPECT_TRUE(badge.IsGlowActive());
  EXPECT_FALSE(badge.Interactable());
  Drive(
      "until ExchangeCardsPopup/Body/List/Content/farmland/Cards/Card1\ntap "
      "ExchangeCardsPopup/Body/List/Content/farmland/Cards/Card1\nwait 0.3");
  // The path leaves out the header because the badge now stands elsewhere. It counts the cards not
  // yet ticked: 2 held less 1 ticked.
  EXPECT_EQ(Shown("WildCards/Counter/Count"), "1");
  Drive("tap ExchangeCardsPopup/Body/List/Content/farmland/Cards/Card2\nwait 0.3");
  EXPECT_EQ(Shown("WildCards/Counter/Count"), "0");
  EXPECT_TRUE(badge.IsCounterVisible()) << "the popup holds it open at none";
  Drive("tap ExchangeCardsPopup/Body/Close\nwait 1.5");
  EXPECT_EQ(badge.GetNode().Parent(), home);
  EXPECT_FALSE(badge.IsGlowActive());
  EXPECT_TRUE(badge.Interactable());
  // The flag must be lowered again, or the badge in the album would stay visible at a count of
  // zero.
  EXPECT_FALSE(badge.DenyHideCounter);
  // Ticks are a choice and not a purchase, so closing the popup brings the count back from 0 to
  // the full balance.
  EXPECT_EQ(Shown("Header/WildCards/Counter/Count"), "2");
  EXPECT_EQ(Balance(CurrencyType::WildCard), 2) << "closing spends nothing";
}

}  // namespace
}  // namespace Kelvane::Zovavod
