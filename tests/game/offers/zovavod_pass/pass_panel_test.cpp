/*
 * Takes the winter pass from its link to its panel in a running game and checks claims, teaching,
 * opening and saved state. OpenTaught brings the game to the panel with the free reward of stage 0
 * claimed; tests then tap, or change the campaign document or the pass itself, and compare
 * balances, collected marks and event counts with values read beforehand. The fixture's helpers
 * look services and nodes up at each call, so they keep working after a restart.
 */
#include "core/assets/asset_load_service.hpp"
#include "core/battle_pass/battle_pass_config.hpp"
#include "core/battle_pass/battle_pass_service.hpp"
#include "core/battle_pass/panel/battle_pass_panel.hpp"
#include "core/battle_pass/panel/product_item.hpp"
#include "core/battle_pass/panel/scroll_view.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/time.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

// Names the campaign in the document, the pass in the service and its entry in the saved profile,
// so the three have to agree.
constexpr const char* PassId = "zovavod_pass_winter";

/// The winter pass's panel, opened from its spot once its first opening has taught the first claim.
class SeasonPassPanelTest : public GameTest {
 protected:
  // The clock is set before the restart so that the game starts at that time. Ok on the info popup
  // leads to the panel, and the tap on the raised free reward is the first claim.
  void OpenTaught() {
    Drive(
        "clock 71971200\nrestart --level 24\nuntil-farm\nwait 2\nlink zovavod://open_spot_battle_pass_winter\n"
        "until ZovavodPassInfo/Body/Ok\nwait 1.5\ntap ZovavodPassInfo/Body/Ok\nuntil ZovavodPass/Tooltip/Label\n"
        "wait 0.5\ntap ZovavodPass/Tutorial/Free\nwait 1.5");
  }
  Core::BattlePassPanel& Panel() {
    Node* node = Inspection::FindVisible("ZovavodPass");
    if (!node) throw std::runtime_error("The pass panel is not shown");
    return node->RequireComponent<Core::BattlePassPanel>();
  }
  // The pass must exist. The reference belongs to the service of the moment, so take it again
  // after a restart.
  Core::BattlePassUserInfo& User() { return Resolve<Core::BattlePassService>().GetBattlePassInfo(PassId)->UserInfo; }
  int Balance(const std::string& currency) { return Resolve<Core::Wallet>().Currencies.Get(currency).Value(); }
  // Counts instead of searching so that a double mark fails as well: with stage 1, {0, 1} passes
  // and {0, 1, 1} does not.
  static bool Has(const std::vector<int>& list, int stage) { return std::ranges::count(list, stage) == 1; }
  /// The shipped campaigns with the winter pass's campaign changed.
  void Campaigns(const std::function<void(Json&)>& change) {
    // Starts from the shipped document at each call, so changes from earlier calls do not pile up.
    Json document = Drive("asset streaming/Tovrik/campaigns.json")["document"];
    for (Json& campaign : document["campaigns"])
      if (campaign["name"] == PassId) change(campaign);
    Drive("campaigns " + document.dump());
  }
};

TEST_F(SeasonPassPanelTest, TheFirstClaimsHandIsDrawnOverTheRewardItRaises) {
  Drive(
      "clock 71971200\nrestart --level 24\nuntil-farm\nwait 2\nlink zovavod://open_spot_battle_pass_winter\n"
      "until ZovavodPassInfo/Body/Ok\nwait 1.5\ntap ZovavodPassInfo/Body/Ok\nuntil ZovavodPass/Tooltip/Label\nwait "
      "0.5");
  // The script above stops short of the claiming tap, so the raised reward and the hand are both
  // still shown.
  Node* raised = Inspection::FindVisible("ZovavodPass/Tutorial/Free");
  Node* hand = Inspection::FindVisible("ZovavodPass/Tutorial/Pointer");
  ASSERT_TRUE(raised && hand);
  ASSERT_EQ(raised->Parent(), hand->Parent());
  // A later sibling is drawn over an earlier one.
  EXPECT_GT(hand->SiblingIndex(), raised->SiblingIndex());
}

TEST_F(SeasonPassPanelTest, TheHeaderIsKeptLoadedForTheFarmAndLetGoOfWithIt) {
  OpenTaught();
  const std::string header = Resolve<Core::BattlePassConfig>().GetHeaderById("header_winter").Address;
  const Node* root = Panel().GetNode().Find("Frame/Header");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Children().size(), 1u);
  EXPECT_TRUE(Resolve<Core::AssetLoadService>().HoldsForModule(header));
  Drive("key escape\nwait 1\nuntil Play\ntap Play\nuntil-level");
  EXPECT_FALSE(Resolve<Core::AssetLoadService>().HoldsForModule(header));
}

TEST_F(SeasonPassPanelTest, AClaimIsMarkedCollectedExactlyWhenItsPayoutArrived) {
  OpenTaught();
  // The second stage takes 2 horseshoes; its free reward is a shuffle and its pass reward 20 stars.
  Resolve<Core::Wallet>().Add("horseShoe", 2, "test");
  Drive("wait 0.5");
  const int shuffles = Balance("shuffle");
  const int stars = Balance("star");
  // Both taps come in the same frame, twice each: the campaign runner takes one product step at a time.
  for (int tap = 0; tap < 2; ++tap) {
    // The flag picks the pass reward over the free one; index 1 is the second stage.
    Panel().ElementClicked(false, 1);
    Panel().ElementClicked(true, 1);
  }
  Drive("wait 1.5");
  // Which claim gets through is left open. What counts is that mark and payout agree: if only the
  // free one did, shuffles rise by 1 and stars by 0.
  const bool free = Has(User().CollectedFreeTierStages, 1);
  const bool paid = Has(User().CollectedPaidTierStages, 1);
  EXPECT_TRUE(free || paid);
  EXPECT_EQ(Balance("shuffle") - shuffles, free ? 1 : 0);
  EXPECT_EQ(Balance("star") - stars, paid ? 20 : 0);
  // What was not taken is claimed by the next tap, once.
  Panel().ElementClicked(false, 1);
  Drive("wait 1.5");
  // Given its own wait, since a claim made while another runs may be dropped. Of these two taps,
  // one that repeats a claim already made must pay nothing more.
  Panel().ElementClicked(true, 1);
  Drive("wait 1.5");
  EXPECT_TRUE(Has(User().CollectedFreeTierStages, 1));
  EXPECT_TRUE(Has(User().CollectedPaidTierStages, 1));
  EXPECT_EQ(Balance("shuffle") - shuffles, 1);
  EXPECT_EQ(Balance("star") - stars, 20);
  // The marks are on disk with the payouts.
  const Json saved = Drive("file profiles/BattlePass.json")["content"];
  // Stage 0 is missing because the tutorial claimed only its free reward.
  EXPECT_EQ(saved["PassEntries"][PassId]["UserInfo"]["CollectedPaidTierStages"], Json::array({1}));
}

TEST_F(SeasonPassPanelTest, ACampaignWithoutItsPassOrItsTwoProductsOpensNothingAndLogsNoExit) {
  OpenTaught();
  Drive("tap ZovavodPass/Frame/Close\nwait 1");
  // OpenTaught has already opened the pass once, so the checks compare with these counts and not
  // with zero.
  const size_t opened = Events("battle_pass_opened").size();
  const size_t exits = Events("battle_pass_exit").size();
  // In turn: the second product is gone, the first has the wrong type, the screen names an unknown
  // pass, the screen names no pass.
  const std::function<void(Json&)> faults[] = {
      [](Json& campaign) { campaign["products"].erase(1); },
      [](Json& campaign) { campaign["products"][0]["type"] = "Consumable"; },
      [](Json& campaign) { campaign["screen"]["attributes"]["id"] = "no_such_pass"; },
      [](Json& campaign) { campaign["screen"]["attributes"].erase("id"); },
  };
  for (const auto& fault : faults) {
    Campaigns(fault);
    Drive("link zovavod://open_spot_battle_pass_winter\nwait 2");
    EXPECT_EQ(Inspection::FindVisible("ZovavodPass"), nullptr);
    EXPECT_EQ(Events("battle_pass_opened").size(), opened);
    EXPECT_EQ(Events("battle_pass_exit").size(), exits);
    Drive("campaigns shipped");
  }
  // The shipped campaign opens the pass again.
  Drive("link zovavod://open_spot_battle_pass_winter\nuntil ZovavodPass/Frame/Close");
  EXPECT_EQ(Events("battle_pass_opened").size(), opened + 1);
}

TEST_F(SeasonPassPanelTest, APassThatIsOverOpensNothingWhateverLeadsToItsSpot) {
  OpenTaught();
  Drive("tap ZovavodPass/Frame/Close\nwait 1");
  Core::BattlePassInfo& pass = *Resolve<Core::BattlePassService>().GetBattlePassInfo(PassId);
  const size_t opened = Events("battle_pass_opened").size();
  const DateTime end = pass.EndDate;
  // Each entry sets one reason for the pass to be over and can take it back; the second needs the
  // saved end date for that.
  const std::function<void(bool)> overs[] = {
      [&](bool over) { pass.IsInterrupted = over; },
      [&](bool over) { pass.EndDate = over ? Time::UtcNow() - std::chrono::hours(1) : end; },
  };
  for (const auto& over : overs) {
    over(true);
    Drive("link zovavod://open_spot_battle_pass_winter\nwait 2");
    EXPECT_EQ(Inspection::FindVisible("ZovavodPass"), nullptr);
    EXPECT_EQ(Events("battle_pass_opened").size(), opened);
    over(false);
  }
  Drive("link zovavod://open_spot_battle_pass_winter\nuntil ZovavodPass/Frame/Close");
  EXPECT_EQ(Events("battle_pass_opened").size(), opened + 1);
}

// Wrapped up once it ended, and brought back by its offer with later dates: it runs again, and is not wrapped up twice.
TEST_F(SeasonPassPanelTest, AFinishedPassThatItsOfferBringsBackOpensAndGathersHorseshoes) {
  OpenTaught();
  Drive("tap ZovavodPass/Frame/Close\nwait 1");
  auto& service = Resolve<Core::BattlePassService>();
  service.GetBattlePassInfo(PassId)->IsFinished = true;
  Drive("restart\nuntil-farm\nwait 2");
  const Core::BattlePassInfo& pass = *Resolve<Core::BattlePassService>().GetBattlePassInfo(PassId);
  EXPECT_TRUE(pass.IsActive());
  EXPECT_TRUE(pass.IsFinished);
  EXPECT_THAT(Resolve<Core::BattlePassService>().GetNotActiveAndNotFinishedPasses(), testing::IsEmpty());
  const int reached = User().LastOpenedStage.Value();
  Resolve<Core::Wallet>().Add("horseShoe", 2, "test");
  // No frame runs after Add, so the stage has to advance within the call, and two horseshoes move
  // it by exactly one.
  EXPECT_EQ(User().LastOpenedStage.Value(), reached + 1);
  const size_t opened = Events("battle_pass_opened").size();
  Drive("link zovavod://open_spot_battle_pass_winter\nuntil ZovavodPass/Frame/Close");
  EXPECT_EQ(Events("battle_pass_opened").size(), opened + 1);
}

TEST_F(SeasonPassPanelTest, AFirstRewardCollectedAlreadyIsShownCollectedAndTaughtNoMore) {
  Drive("clock 71971200\nrestart --level 24\nuntil-farm\nwait 2");
  // Its mark survived in the wallet's save while the pass's section, with the tutorial's, was lost.
  User().CollectedFreeTierStages.push_back(0);
  // Waits a fixed time after Ok, because the tooltip that OpenTaught waits for may never come up
  // here.
  Drive(
      "link zovavod://open_spot_battle_pass_winter\nuntil ZovavodPassInfo/Body/Ok\nwait 1.5\ntap "
      "ZovavodPassInfo/Body/Ok\nwait 6");
  EXPECT_EQ(Inspection::FindVisible("ZovavodPass/Tutorial/Free"), nullptr);
  // Teaching counts as finished although no reward was tapped; the paid reward of the same stage
  // must stay open to claim.
  EXPECT_TRUE(Resolve<Core::BattlePassProfile>().IsTutorialFinished);
  EXPECT_EQ(Panel().ScrollView()->GetItem(0)->FreeItem->State(), Core::BattlePassProductItemState::Claimed);
  EXPECT_EQ(Panel().ScrollView()->GetItem(0)->PaidItem->State(), Core::BattlePassProductItemState::Available);
}

}  // namespace
}  // namespace Kelvane::Zovavod
