#include "game/meta/zovavod_pass/zovavod_pass_wrap_up.hpp"

#include <filesystem>

#include "core/wallet/wallet.hpp"
#include "game/data/launch/launch_source_helper.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A player who reached the winter pass's first stage and claimed nothing, back two months later: the gift for coming
/// back shows first, and then the ended season's wrap-up pays 4 hints.
class ZovavodPassWrapUpTest : public GameTest {
 protected:
  ZovavodPassWrapUpTest() { Drive("clock 70502400\nrestart --level 24\nuntil-farm 60\nwait 2\nquit"); }

  int Hints() { return Resolve<Core::Wallet>().Currencies.Get("hint").Value(); }
  /// The message that the saves fail, when it shows.
  void CloseTheErrorPanel() {
    if (Drive("wait 1\nvisible ErrorPanel/Body/Ok")["tappable"]) Drive("tap ErrorPanel/Body/Ok\nwait 1");
  }

  /// The wrap-up with the wallet unwritable from the start or from its popup on; then the wallet can be written and the
  /// wrap-up's record cannot, as it goes, and the player spends the 4 hints. The record may still be on the disk at
  /// the next start, with the wallet's balances as they were before the payout: it pays nothing again.
  void PayWhileWritesFail(bool fromTheStart) {
    if (fromTheStart) std::filesystem::create_directories(Draft("Common"));
    Drive("clock 5270400\nrestart");
    if (fromTheStart) CloseTheErrorPanel();
    Drive(
        "until ContinueButtonPopup/Continue 60\ntap ContinueButtonPopup/Continue\nuntil ClaimRewardsPopup 60\n"
        "until ContinueButtonPopup/Continue 10");
    std::filesystem::create_directories(Draft("Common"));
    Drive("tap ContinueButtonPopup/Continue");
    CloseTheErrorPanel();
    Drive("until-farm 60\nwait 2");
    const int spent = Hints() - 4;
    std::filesystem::create_directories(Draft("ZovavodPassWrapUp"));
    std::filesystem::remove(Draft("Common"));
    Resolve<Core::Wallet>().Set("hint", spent, "test");
    Drive("wait 1");
    TakeErrors();
    Drive("quit");
    TakeErrors();
    std::filesystem::remove(Draft("ZovavodPassWrapUp"));

    Drive("restart\nuntil-farm 60\nwait 3");
    EXPECT_EQ(Hints(), spent) << "paid once";
    EXPECT_TRUE(Resolve<ZovavodPassWrapUpProfile>().IsEmpty());
  }
};

TEST_F(ZovavodPassWrapUpTest, AWrappedUpSeasonLeavesTheFarmForGoodAndTheNextOneStays) {
  // The spring season has interrupted the winter one, whose offer still runs for a day.
  Drive(
      "clock 5270400\nrestart\nuntil ContinueButtonPopup/Continue 60\ntap ContinueButtonPopup/Continue\n"
      "until ClaimRewardsPopup 60\nuntil ContinueButtonPopup/Continue 10\ntap ContinueButtonPopup/Continue\n"
      "until-farm 60\nwait 2");
  EXPECT_FALSE(Drive("visible battle_pass_winter")["visible"]);
  EXPECT_TRUE(Drive("visible battle_pass_spring")["visible"]);
  Drive("restart\nuntil-farm 60\nwait 2");
  EXPECT_FALSE(Drive("visible battle_pass_winter")["visible"]);
  EXPECT_TRUE(Drive("visible battle_pass_spring")["visible"]);
}

TEST_F(ZovavodPassWrapUpTest, WithNoCollectionsWelcomeToComeTheFarmDoesNotWaitForTheWrapUp) {
  // The player of this save has been welcomed to card collections already.
  Drive(
      "clock 5270400\nrestart\nuntil ContinueButtonPopup/Continue 60\ntap ContinueButtonPopup/Continue\n"
      "until ClaimRewardsPopup 60");
  EXPECT_TRUE(Resolve<LaunchSourceHelper>().MainMenuShowed) << "the screen's show waits for the claim";
  ASSERT_NE(Resolve<IMainScreen>().CurrentPage(), nullptr);
  EXPECT_TRUE(Resolve<IMainScreen>().CurrentPage()->IsInteractable());
  Drive("until ContinueButtonPopup/Continue 10\ntap ContinueButtonPopup/Continue\nuntil-farm 60");
}

TEST_F(ZovavodPassWrapUpTest, PaidOnceWhenTheWalletFailsFromItsPopupOn) { PayWhileWritesFail(false); }

TEST_F(ZovavodPassWrapUpTest, PaidOnceWhenTheWalletFailsFromTheStart) { PayWhileWritesFail(true); }

TEST_F(ZovavodPassWrapUpTest, PaidOnceWhenThePassesSectionCannotBeWritten) {
  // The wallet holds the wrap-up, and the passes' section on disk still has the season unfinished at the next start.
  std::filesystem::create_directories(Draft("BattlePass"));
  Drive("clock 5270400\nrestart");
  CloseTheErrorPanel();
  Drive(
      "until ContinueButtonPopup/Continue 60\ntap ContinueButtonPopup/Continue\nuntil ClaimRewardsPopup 60\n"
      "until ContinueButtonPopup/Continue 10\ntap ContinueButtonPopup/Continue");
  CloseTheErrorPanel();
  Drive("until-farm 60\nwait 2");
  const int paid = Hints();
  Drive("quit");
  TakeErrors();
  std::filesystem::remove(Draft("BattlePass"));

  Drive("restart\nwait 10");
  EXPECT_FALSE(Drive("visible ClaimRewardsPopup")["visible"]);
  EXPECT_EQ(Hints(), paid) << "paid once";
  EXPECT_FALSE(Drive("visible battle_pass_winter")["visible"]);
}

}  // namespace
}  // namespace Kelvane::Zovavod
