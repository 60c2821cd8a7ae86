#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "core/wallet/wallet.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/inspection.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/launch/launch_source_helper.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The two shipped modes with locations of their own, sold from their cells: neither has free levels, and their
/// content would only load from a restore level above the player's.
class ModesTab : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Provide("meta/locations/events.json", R"({"Id": "events", "Locations": [
      {"Id": "wildwest", "GroupLabel": "location_wildwest", "LocationTemplate": "locations/hen_yard"},
      {"Id": "christmas", "GroupLabel": "location_christmas", "LocationTemplate": "locations/hen_yard"}]})");
    Provide("meta/EventLocationPopupSetups.json", R"({"LocationPopupSetups": [
      {"Id": "wildwest", "EmptyImage": "sprites/meta/areas/pond_empty", "FinishedImage": "sprites/meta/areas/pond_finished", "NameKey": "location.pond.name.zovavod"},
      {"Id": "christmas", "EmptyImage": "sprites/meta/areas/orchard_empty", "FinishedImage": "sprites/meta/areas/orchard_finished", "NameKey": "location.orchard.name.zovavod"}]})");
    Provide("Configs/TimeLimitedEventsConfig.json", R"({"Events": {"Items": [
      {"Id": "wildwest", "CurrencyType": "Wildwest", "LevelAvailable": 1, "ModesLevelsUnlocked": 0},
      {"Id": "christmas", "CurrencyType": "Christmas", "LevelAvailable": 1, "ModesLevelsUnlocked": 0}]},
      "ModeTabOpenLevel": 1, "UnlockRestoredLevel": 60})");
    Drive("restart --level 30\nuntil-farm 60\ntap AreasItem\nuntil AreasPage/Modes/Page/List 5\nwait 1");
  }

  static std::string Cell(const std::string& mode, const std::string& part) {
    return "AreasPage/Modes/Page/List/Content/" + mode + "/Content/Default/" + part;
  }
  /// A plan of one campaign of that name, which grants the wild west mode without a screen at the spot "wildwest_gift".
  static std::string WildWestGift(const std::string& name) {
    Json plan = Json::parse(R"({"campaigns": [{"type": "InApp",
      "spots": ["wildwest_gift"], "screen": {"type": "NoUI"}, "products": [{"id": "mode_wildwest",
      "type": "NonConsumable", "payout": {"items": [{"bonus": "wildwest", "count": 1}]}}]}],
      "store": {"currency": "EUR", "prices": {"mode_wildwest": "2.99"}}})");
    plan["campaigns"][0]["name"] = name;
    return plan.dump();
  }
  std::string TextOf(const std::string& path) {
    const Json answer = Drive("ui");
    for (const Json& node : answer["nodes"])
      if (node["path"].get<std::string>().ends_with(path)) return node["text"].get<std::string>();
    return "";
  }
};

// The buttons that jump to the list's ends show arrows, not a hand that reads as a tutorial's, and stand in the gaps
// above and below the list, clear of the tabs and the bottom menu, so that they cover no row.
TEST_F(ModesTab, TheScrollButtonsOfBothTabsPointTheWayTheyLeadOutsideTheirList) {
  const auto bounds = [](const Node* node) { return node->RequireComponent<RectTransform>().ScreenBounds(); };
  for (const char* size : {"540x1170", "768x1024"}) {
    Drive(
        fmt::format("restart --size {}\nuntil-farm 60\ntap AreasItem\nuntil AreasPage/Tabs/AreasTab 5\n"
                    "tap AreasPage/Tabs/AreasTab\nwait 1",
                    size));
    const Node& page = Resolve<IMainScreen>().CurrentPage()->GetNode();
    const Rect tabs = bounds(page.Find("Tabs"));
    const Rect menu = bounds(Inspection::FindVisible("MainScreen/Menu"));
    for (const char* tab : {"Areas", "Modes"}) {
      const Rect list = bounds(page.Find(std::string(tab) + "/Page/List"));
      for (const auto& [button, arrow] :
           {std::pair{"Up", "sprites/ui/chevron_up"}, {"Down", "sprites/ui/chevron_down"}}) {
        const std::string path = std::string(tab) + "/Page/" + button;
        EXPECT_EQ(page.Find(path + "/Arrow")->RequireComponent<Image>().SpriteAddress(), arrow) << path;
        const Rect shown = bounds(page.Find(path));
        EXPECT_FALSE(shown.Overlaps(list)) << path << " covers the list";
        EXPECT_FALSE(shown.Overlaps(tabs)) << path << " covers the tabs";
        EXPECT_FALSE(shown.Overlaps(menu)) << path << " covers the menu";
      }
    }
  }
}

TEST_F(ModesTab, BothTabsTitlesTakeOneSizeWhicheverTabShows) {
  Drive(
      "restart --level 30 --size 768x1024 --language de\nuntil-farm 60\ntap AreasItem\nuntil AreasPage/Modes/Page/List "
      "5\n"
      "wait 1");
  for (const char* shown : {"ModesTab", "AreasTab"}) {
    SCOPED_TRACE(shown);
    Drive(fmt::format("tap AreasPage/Tabs/{}\nwait 1", shown));
    const Node& page = Resolve<IMainScreen>().CurrentPage()->GetNode();
    std::vector<float> sizes;
    for (const char* title :
         {"AreasTab/Active/Title", "AreasTab/Inactive/Title", "ModesTab/Active/Title", "ModesTab/Inactive/Title"}) {
      Text& label = page.Find(std::string("Tabs/") + title)->RequireComponent<Text>();
      sizes.push_back(label.Layout().FontSize);
      EXPECT_FALSE(label.Layout().Overflows) << title;
    }
    EXPECT_THAT(sizes, testing::Each(testing::FloatEq(sizes[0])));
  }
  EXPECT_EQ(TextOf("Tabs/AreasTab/Active/Title"), "Gebiete");
}

TEST_F(ModesTab, ABoughtModeIsUnlockedOnItsCellAndItsPurchaseIsLogged) {
  EXPECT_EQ(TextOf("wildwest/Content/Default/Buy/Label"), "€2.99");
  EXPECT_EQ(Drive("visible " + Cell("wildwest", "Buy"))["tappable"], true);
  Drive("store confirm\ntap " + Cell("wildwest", "Buy") + "\nwait 4");
  EXPECT_TRUE(Resolve<TimeLimitedEventsProgress>().IsEventOpened("wildwest"));
  EXPECT_FALSE(Resolve<TimeLimitedEventsProgress>().IsEventOpened("christmas"));
  const Json journal = Drive("journal analytics-firebase");
  int unlocks = 0;
  for (const Json& line : journal["lines"])
    if (line.value("event", "") == "mode_unlocked") {
      ++unlocks;
      EXPECT_EQ(line["params"]["source"], "inapp");
      EXPECT_EQ(line["params"]["mode"], "wildwest");
    }
  EXPECT_EQ(unlocks, 1);
  // Below the restore level the bought mode waits behind its lock, and nothing more is for sale on it.
  EXPECT_EQ(Drive("visible " + Cell("wildwest", "Buy"))["visible"], false);
  EXPECT_EQ(Drive("visible " + Cell("wildwest", "LevelLock"))["visible"], true);
  EXPECT_FALSE(Resolve<PurchasesRewardClaimer>().IsClaimingPaused());
}

// The lock's bubble of a bought mode below its restore level: as wide as its text, or two lines at the widest.
TEST_F(ModesTab, TheLockBubbleTakesTheWidthOfItsText) {
  Drive("store confirm\ntap " + Cell("wildwest", "Buy") + "\nwait 4");
  for (const char* language : {"en", "de"}) {
    SCOPED_TRACE(language);
    Drive(fmt::format(
        "restart --level 30 --size {} --language {}\nuntil-farm 60\ntap AreasItem\n"
        "until AreasPage/Modes/Page/List 5\nwait 1\ntap {}\nwait 0.5",
        language == std::string_view("en") ? "540x1170" : "768x1024", language, Cell("wildwest", "LevelLock")));
    const Node& bubble = *Resolve<IMainScreen>().CurrentPage()->GetNode().Find(
        "Modes/Page/List/Content/wildwest/Content/Default/Bubble");
    ASSERT_TRUE(bubble.IsActive());
    ASSERT_TRUE(bubble.Find("Box/Text") && bubble.Find("Measure")) << "the bubble has its box and its measure";
    Text& text = bubble.Find("Box/Text")->RequireComponent<Text>();
    const Vec2 box = bubble.Find("Box")->RequireComponent<RectTransform>().Size();
    const float needed = bubble.Find("Measure")->RequireComponent<Text>().Measure(1e6f).x;
    EXPECT_FALSE(text.Layout().Overflows) << text.GetText();
    EXPECT_FLOAT_EQ(text.Layout().FontSize, 42) << "it does not shrink: " << text.GetText();
    if (needed + 72 <= 800) {
      EXPECT_FLOAT_EQ(box.x, needed + 72) << text.GetText();
    } else {
      EXPECT_FLOAT_EQ(box.x, 800) << text.GetText();
    }
    if (const char* folder = std::getenv("ZOVAVOD_PHOTOS"))
      Drive(fmt::format("shot {}/lock_bubble_{}.png", folder, language));
  }
}

TEST_F(ModesTab, AKeyClosesAnOpenLockBubbleAsAPressDoes) {
  Drive("store confirm\ntap " + Cell("wildwest", "Buy") + "\nwait 4");
  Drive("restart --level 30\nuntil-farm 60\ntap AreasItem\nuntil AreasPage/Modes/Page/List 5\nwait 1\ntap " +
        Cell("wildwest", "LevelLock") + "\nwait 0.5");
  ASSERT_EQ(Drive("visible " + Cell("wildwest", "Bubble"))["visible"], true);
  Drive("key return\nwait 0.5");
  EXPECT_EQ(Drive("visible " + Cell("wildwest", "Bubble"))["visible"], false);
}

TEST_F(ModesTab, AModeGrantedAgainUnlocksNothingAndLetsTheClaimsGoOn) {
  Drive("store confirm\ntap " + Cell("wildwest", "Buy") + "\nwait 4");
  Drive("campaigns " + WildWestGift("wildwest_again"));
  Drive("link zovavod://open_spot_wildwest_gift\nwait 3\ncampaigns shipped");
  EXPECT_FALSE(Resolve<PurchasesRewardClaimer>().IsClaimingPaused());
  EXPECT_FALSE(Resolve<PurchasesRewardClaimer>().SkipsNextPopup());
  EXPECT_EQ(Events("mode_unlocked").size(), 1);
}

TEST_F(ModesTab, AModeBoughtWhileTheAreasTabShowsOpensTheModesAndIsLoggedAsBought) {
  Drive("tap AreasPage/Tabs/AreasTab\nuntil AreasPage/Areas/Page/List 5\ncampaigns " + WildWestGift("wildwest_gift"));
  Drive("store confirm\nlink zovavod://open_spot_wildwest_gift\nwait 4\ncampaigns shipped");
  EXPECT_EQ(Drive("visible AreasPage/Modes/Page/List")["visible"], true);
  EXPECT_THAT(Events("mode_unlocked"),
              testing::ElementsAre(Json{{"mode", "wildwest"}, {"core_mode", "default"}, {"source", "inapp"}}));
  // The plan holds the gift alone, so the news find none of their own.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("newsfeed_open")));
}

TEST_F(ModesTab, WithoutNetworkTheErrorPopupRetriesTheCampaignAndClosingItBuysNothing) {
  // Closed: nothing is bought, and claims go on.
  Drive("offline on\nwait 1\ntap " + Cell("christmas", "Buy") +
        "\nuntil RewardedErrorPopup/Close 5\ntap RewardedErrorPopup/Close\nwait 1");
  EXPECT_EQ(Drive("visible RewardedErrorPopup")["visible"], false);
  EXPECT_FALSE(Resolve<Core::Wallet>().NonConsumables.Get("christmas").Value());
  EXPECT_FALSE(Resolve<PurchasesRewardClaimer>().IsClaimingPaused());
  // A purchase cancelled in the store buys nothing either.
  Drive("offline off\nwait 1\nstore cancel\ntap " + Cell("christmas", "Buy") + "\nwait 3");
  EXPECT_FALSE(Resolve<TimeLimitedEventsProgress>().IsEventOpened("christmas"));
  EXPECT_FALSE(Resolve<PurchasesRewardClaimer>().IsClaimingPaused());
  // The retry asks the campaign again once the network is back, and its purchase unlocks the mode.
  Drive("offline on\nwait 1\ntap " + Cell("christmas", "Buy") + "\nuntil RewardedErrorPopup/Retry 5");
  Drive("offline off\nwait 1\nstore confirm\ntap RewardedErrorPopup/Retry\nwait 4");
  EXPECT_TRUE(Resolve<Core::Wallet>().NonConsumables.Get("christmas").Value());
  EXPECT_TRUE(Resolve<TimeLimitedEventsProgress>().IsEventOpened("christmas"));
  EXPECT_FALSE(Resolve<PurchasesRewardClaimer>().IsClaimingPaused());
}

// A finished mode sends the player, once the farm has come in, to the modes that are left: on their tab, whichever tab
// the page showed last.
TEST_F(ModesTab, TheFarmThatAFinishedModeLeadsBackToOpensTheAreasPageOnItsModes) {
  Drive("tap AreasPage/Tabs/AreasTab\nuntil AreasPage/Areas/Page/List 5\ntap HomeItem\nuntil-farm 10");
  Resolve<LaunchSourceHelper>().ShowModesOnStart = true;
  Drive("tap Play\nuntil-level\nplay\nuntil Continue 20\ntap Continue\nuntil AreasPage/Modes/Page/List 30");
  EXPECT_EQ(Drive("visible AreasPage/Areas/Page/List")["visible"], false);
  EXPECT_FALSE(Resolve<LaunchSourceHelper>().ShowModesOnStart);
}

}  // namespace
}  // namespace Kelvane::Zovavod
