#include <functional>
#include <set>
#include <string>

#include "core/profile/bundle_data_model.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/inspection.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/loopback_server.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The shipped endless offers, whose creatives here also show the cards that a product pays, as the item
/// "CardsItem", and are served from this machine: each card item must stay where it is when the rest flies, since the
/// cards show in a popup of their own while the offer is hidden.
class EndlessPromoCardsTest : public GameTest {
 protected:
  void SetUp() override { Drive("clock 71971200\nrestart --level 24\nuntil-farm\nwait 2"); }

  /// Hands the plugin the shipped campaigns with the creatives served; `change` may alter each creative and campaign.
  void ServeCreatives(const std::function<void(Json& creative, Json& campaign)>& change = {}) {
    Json document = Drive("asset streaming/Tovrik/campaigns.json")["document"];
    for (Json& campaign : document["campaigns"]) {
      const std::string name = campaign.contains("screen") ? campaign["screen"].value("portraitUrl", "") : "";
      if (name != "endless_chain_offer.json" && name != "endless_bundle_offer.json") continue;
      Json creative = Drive("asset streaming/Tovrik/" + name)["document"];
      AddCardsItem(creative);
      if (change) change(creative, campaign);
      _server.Serve("/" + name, creative.dump());
      campaign["screen"]["portraitUrl"] = campaign["screen"]["landscapeUrl"] = _server.Url("/" + name);
    }
    Drive("campaigns " + document.dump());
  }

  /// The item of "collection_cards", a copy of the hint's.
  static void AddCardsItem(Json& node) {
    if (node.contains("components") && node["components"].contains("Core.ProductsContainer")) {
      node["components"]["Core.ProductsContainer"]["_products"].push_back(
          {{"Type", "collection_cards"}, {"ItemView", "#Templates/CardsItem"}});
    }
    if (node.value("name", "") == "Templates") {
      Json cards = node["children"][0];
      cards["name"] = "CardsItem";
      node["children"].push_back(cards);
    }
    if (node.contains("children")) {
      for (Json& child : node["children"]) AddCardsItem(child);
    }
  }

  /// Opens the winter trail, closes it, and puts its record at the last product, the chest that pays cards.
  void ReachTheChainsChest(int progress) {
    Drive("link zovavod://open_spot_mainLto4\nuntil EndlessChain/Place1/Items/Buy\nwait 1");
    Drive("tap EndlessChain/Close\nwait 1");
    Core::BundleDataModel& record = Resolve<Core::CommonProfile>().BundleInfo->at("winter_trail_2026");
    record.Progress.Set(progress);
    record.CurrentStep = 2;
    Drive("store confirm\nlink zovavod://open_spot_mainLto4\nuntil EndlessChain/Place1/Items/CardsItem\nwait 1");
  }

  /// Taps the button and gives the names of what flies on the panel's layer for rewards within the next 2 s.
  std::set<std::string> TapAndWatchFlights(const std::string& button, const std::string& flying) {
    Drive("tap " + button);
    std::set<std::string> flown;
    for (int step = 0; step < 20; ++step) {
      Drive("wait 0.1");
      if (const Node* layer = Inspection::FindVisible(flying))
        for (const auto& child : layer->Children()) flown.insert(child->Name());
    }
    return flown;
  }

  bool Visible(std::string_view name) { return Drive("visible " + std::string(name))["visible"].get<bool>(); }

  LoopbackServer _server;
};

TEST_F(EndlessPromoCardsTest, TheChainShowsAPurchasesCardsWhileHiddenBeforeItsBarMovesAndFliesTheRestButTheCards) {
  ServeCreatives();
  ReachTheChainsChest(30);
  EXPECT_THAT(TapAndWatchFlights("EndlessChain/Place1/Items/Buy", "EndlessChain/Flying"),
              testing::AllOf(testing::Contains("LampItem"), testing::Not(testing::Contains("CardsItem"))));

  // The cards show while the chain is hidden.
  Drive("until ContinueButtonPopup/Continue 10");
  EXPECT_FALSE(Visible("EndlessChain"));
  Drive("tap ContinueButtonPopup/Continue");
  // Then the chain comes back with its bar where it was, the bar fills the violet chest, and the chain closes after
  // its last product, leaving the farm to the player.
  Drive("until EndlessChain/Bar 5");
  EXPECT_THAT(Drive("ui")["nodes"].dump(), testing::HasSubstr(R"("text":"0/30")"));
  Drive("until EndlessSuccessPopup 10\nwait 1");
  EXPECT_FALSE(Visible("EndlessChain"));
  EXPECT_FALSE(Visible("ContinueButtonPopup"));
  Drive("tap EndlessSuccessPopup/Body/Close\nuntil-farm 5");
}

TEST_F(EndlessPromoCardsTest, AChainWithoutABarClosesAfterItsLastProductOnlyOnceItsCardsHaveBeenShown) {
  ServeCreatives([](Json& creative, Json& campaign) {
    if (campaign["name"] != "winter_trail") return;
    // Neither the bar's element, the first, nor its stages and the product that pays them.
    creative["components"]["Zestro.UniversalElementsContainer"]["_elements"].erase(0);
    campaign["screen"]["attributes"].erase("stages");
    campaign["products"].erase(0);
  });
  ReachTheChainsChest(0);
  EXPECT_THAT(TapAndWatchFlights("EndlessChain/Place1/Items/Buy", "EndlessChain/Flying"),
              testing::Not(testing::Contains("CardsItem")));
  Drive("until ContinueButtonPopup/Continue 10");
  EXPECT_FALSE(Visible("EndlessSuccessPopup")) << "the chain is still open, hidden under its cards";
  Drive("tap ContinueButtonPopup/Continue\nuntil EndlessSuccessPopup 10");
  EXPECT_FALSE(Visible("EndlessChain"));
  Drive("tap EndlessSuccessPopup/Body/Close\nuntil-farm 5");
}

TEST_F(EndlessPromoCardsTest, ABundleShowsAPurchasesCardsWhileHiddenAndComesBackWithoutHavingFlownThem) {
  ServeCreatives();
  const std::string places = "EndlessBundle/Creative/EndlessBundleOffer/Card/Places/";
  Drive("store confirm\ntap LtoRight/mainLto6\nuntil " + places + "Place3/Items/CardsItem 5\nwait 1");
  EXPECT_THAT(TapAndWatchFlights(places + "Place3/Items/Buy", "EndlessBundle/Flying"),
              testing::AllOf(testing::Contains("ReviveItem"), testing::Not(testing::Contains("CardsItem"))));
  Drive("until ContinueButtonPopup/Continue 10");
  EXPECT_FALSE(Visible("EndlessBundle"));
  Drive("tap ContinueButtonPopup/Continue\nwait 2");
  EXPECT_TRUE(Visible(places + "Place3/Items/Done"));
  EXPECT_TRUE(Drive("visible " + places + "Place1/Items/Buy")["tappable"].get<bool>());
}

TEST_F(EndlessPromoCardsTest, ABundleWithABarComesBackAfterAPurchasesCardsOnceItsBarHasFilled) {
  const Json chain = Drive("asset streaming/Tovrik/endless_chain_offer.json")["document"];
  ServeCreatives([&chain](Json& creative, Json& campaign) {
    if (campaign["name"] != "harvest_bundle") return;
    // The chain's bar, of one stage, which the crate fills and whose bonus product pays a hint.
    for (const Json& child : chain["children"][0]["children"])
      if (child["name"] == "Bar") creative["children"][0]["children"].push_back(child);
    creative["components"]["Zestro.UniversalElementsContainer"]["_elements"].push_back(
        {{"Id", "progress_bar_component"}, {"Element", "#Card/Bar"}});
    campaign["screen"]["attributes"]["stages"] = {{"stage_1", 10}};
    campaign["products"][2]["payout"]["progress_bar_points"] = 10;
    campaign["products"].insert(campaign["products"].begin(), Json::parse(R"({"id": "harvest_stages", "type": "Bonus",
                                  "payout": {"items": [{"bonus": "hint", "count": 1, "stage": 1}]}})"));
  });
  const std::string places = "EndlessBundle/Creative/EndlessBundleOffer/Card/Places/";
  Drive("store confirm\ntap LtoRight/mainLto6\nuntil " + places + "Place3/Items/CardsItem 5\nwait 1");
  Drive("tap " + places + "Place3/Items/Buy\nuntil ContinueButtonPopup/Continue 10\nwait 2");
  Drive("tap ContinueButtonPopup/Continue\nuntil " + places + "Place3/Items/Done 5");
  EXPECT_TRUE(Drive("visible " + places + "Place1/Items/Buy")["tappable"].get<bool>());
}

}  // namespace
}  // namespace Kelvane::Zovavod
