/*
 * Runs marketing campaigns from request to result in a running game: panels, offers, the store,
 * purchases, failures and downloaded screens. A test requests a spot and keeps the returned task,
 * taps through the screens by script, and then reads the result. Around that it compares the
 * profile, the sent events and the journals of the plugin, the store and the sounds. Most tests
 * share one plan of campaigns, and those that need another product or screen load a plan of their
 * own first. The request has to be made before the taps, since it is what opens the screen.
 */
#include <chrono>

#include <nlohmann/json.hpp>

#include "core/common/app_lifetime.hpp"
#include "core/config/common_config.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/assets/assets.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/inspection.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/campaigns/tovrik_service_wrapper.hpp"
#include "game/ui/widgets/last_clicks_provider.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/loopback_server.hpp"

namespace Kelvane::Zovavod {
namespace {

using Core::CampaignResult;
using testing::Contains;
using testing::HasSubstr;

/// A free gift and a doubled one, a shipped bundle offer, and screens that cannot be shown.
constexpr std::string_view Plan = R"({"campaigns": [
  {"name": "gift", "type": "Mixed", "spots": ["gift_spot"], "screen": {"type": "Custom", "id": "double_bonus"},
   "products": [{"id": "gift", "type": "Bonus", "payout": {"items": [{"bonus": "hint", "count": 1}]}},
                {"id": "gift_video", "type": "Rewarded", "count": 1, "payout": {"items": [{"bonus": "hint", "count": 2}]}}]},
  {"name": "pack", "type": "InApp", "spots": ["pack_spot"],
   "screen": {"type": "Bundle", "portraitUrl": "single_offer.json", "landscapeUrl": "single_offer.json"},
   "products": [{"id": "pack", "type": "Consumable",
                 "payout": {"items": [{"bonus": "hint", "count": 3}, {"bonus": "shuffle", "count": 2}, {"bonus": "lamp", "count": 1}]}}]},
  {"name": "cards_pack", "type": "InApp", "spots": ["cards_spot"],
   "screen": {"type": "Bundle", "portraitUrl": "single_offer.json", "landscapeUrl": "single_offer.json"},
   "products": [{"id": "pack", "type": "Consumable",
                 "payout": {"items": [{"bonus": "hint", "count": 3}, {"bonus": "collection_generator_general", "count": 2}]}}]},
  {"name": "nowhere", "type": "Bonus", "spots": ["nowhere_spot"], "screen": {"type": "Custom", "id": "no_such_panel"},
   "products": [{"id": "lost", "type": "Bonus", "payout": {"items": [{"bonus": "hint", "count": 1}]}}]},
  {"name": "shop", "type": "Mixed", "spots": ["shop_spot"], "screen": {"type": "Custom", "id": "default_store"},
   "products": [
     {"id": "hints", "type": "Consumable", "payout": {"title": "Handful of hints", "items": [{"bonus": "hint", "count": 5}]}},
     {"id": "odd", "type": "Consumable", "payout": {"title": "Four kinds", "items": [{"bonus": "hint", "count": 1}, {"bonus": "shuffle", "count": 1}, {"bonus": "lamp", "count": 1}, {"bonus": "revive", "count": 1}]}},
     {"id": "unknown", "type": "Consumable", "payout": {"title": "Nothing known", "items": [{"bonus": "pebbles", "count": 3}]}},
     {"id": "free", "type": "Bonus", "payout": {"title": "Daily hint", "items": [{"bonus": "hint", "count": 1}]}}]},
  {"name": "email_capture", "type": "Bonus", "spots": ["email_spot"], "screen": {"type": "Custom", "id": "email_creative"},
   "products": [{"id": "email_bonus", "type": "Bonus", "payout": {"items": []}}]},
  {"name": "sideways", "type": "InApp", "spots": ["sideways_spot"],
   "screen": {"type": "Bundle", "landscapeUrl": "single_offer.json"},
   "products": [{"id": "pack", "type": "Consumable", "payout": {"items": [{"bonus": "hint", "count": 3}]}}]}
], "offers": [], "store": {"currency": "EUR", "prices": {"pack": "2.99", "hints": "0.99"}}})";

class CreativeCampaignsTest : public GameTest {
 protected:
  void SetUp() override {
    Drive("until-level");
    // Parsed and dumped again to bring the plan onto one line, because a line break ends a command
    // of the script.
    Drive("campaigns " + Json::parse(Plan).dump());
  }

  Task<CampaignResult> Request(const std::string& spot) {
    // The task stays open as long as the campaign does, so a test can look at the screens in
    // between and read the result at the end.
    return Resolve<TovrikServiceWrapper>().RequestCampaign(spot);
  }

  /// Brings a creative bundle into the device's cache however long its download takes in real time, which a busy
  /// machine stretches past any number of frames of the game's clock and so past a creative's timeout.
  void Download(const std::string& url) {
    const Task<Tovrik::BundleHandle> load = Tovrik::TovrikManager::Storage::LoadBundle(url, -1);
    // The limit is measured in real time, unlike the game's own clock, so a download that never
    // ends fails the test and does not hang it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The game is run in short stretches, with a look at the real clock after each.
    while (!load.IsCompleted() && std::chrono::steady_clock::now() < deadline)
      _session.RunUntil([&] { return load.IsCompleted(); }, 1);
    ASSERT_TRUE(load.IsCompleted());
    // A finished load may still have failed, and a creative that was not stored would make the
    // later request test something else.
    ASSERT_EQ(load.Result().Code(), Tovrik::StorageResultCode::Success) << url;
  }

  /// The plugin's calls of that method since the start, with their arguments.
  std::vector<std::string> Calls(std::string_view method) {
    std::vector<std::string> calls;
    const Json answer = Drive("journal tovrik-plugin");
    // Arguments are kept as dumped JSON. A JSON text passed as an argument is therefore escaped
    // once more, which is why some patterns below contain backslashes before the quotes.
    for (const Json& line : answer["lines"])
      if (line["method"] == std::string(method)) calls.push_back(line["args"].dump());
    return calls;
  }
};

TEST_F(CreativeCampaignsTest, ACustomScreenShowsItsPanelAndClosingItUnboughtIsFollowedUp) {
  const Task<CampaignResult> request = Request("gift_spot");
  // The panel is awaited by its claim button, then closed without a claim, and the pause lets the
  // follow-up go out.
  Drive("until DoubleBonusPanel/Claim\ntap DoubleBonusPanel/Close\nwait 2");
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_EQ(request.Result(), CampaignResult::Declined);
  // Closing asks for a further campaign at "campaign_closed" and tells it which campaign was left,
  // here "gift".
  EXPECT_THAT(Calls("provideCampaignFor"), Contains(HasSubstr(R"("campaign_closed",)")));
  EXPECT_THAT(Calls("provideCampaignFor"), Contains(HasSubstr(R"(\"campaign\":\"gift\",\"campaign_type\":17)")));
  EXPECT_THAT(Events("campaign_closed"), Contains(testing::_));
}

TEST_F(CreativeCampaignsTest, ASecondTapWhileTheGiftIsTakenTakesNothingMore) {
  const Task<CampaignResult> request = Request("gift_spot");
  // The second tap follows directly on the first, while the claim is still being handled.
  Drive("until DoubleBonusPanel/Claim\ntap DoubleBonusPanel/Claim\ntap DoubleBonusPanel/Claim\nwait 2");
  // The number of grants is what matters: a second one would pay the gift twice.
  EXPECT_EQ(Calls("trackFreeBonusGranted").size(), 1u);
  EXPECT_EQ(Drive("visible DoubleBonusPanel")["visible"], false);
  // The reward popup is still to be dismissed; the request is looked at after that.
  Drive("until ContinueButtonPopup/Continue 10\ntap ContinueButtonPopup/Continue\nwait 2");
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_EQ(request.Result(), CampaignResult::Applied);
}

TEST_F(CreativeCampaignsTest, ASentAddressEndsTheEmailCampaignApplied) {
  const Task<CampaignResult> request = Request("email_spot");
  Drive("until EmailPopup/Send 5\ntap EmailPopup/Field\ntype player@farm.de\ntap EmailPopup/Send");
  Drive("until EmailPopup/Ok 5\ntap EmailPopup/Ok\nwait 1");
  ASSERT_TRUE(request.IsCompleted());
  // The campaign's product holds no items, so the result comes from the address being sent and not
  // from a reward.
  EXPECT_EQ(request.Result(), CampaignResult::Applied);
  EXPECT_EQ(Resolve<Core::CommonProfile>().Email.Value(), "player@farm.de");
}

TEST_F(CreativeCampaignsTest, AShippedBundleShowsItsProductWithItsItems) {
  struct Case {
    std::string Spot;
    std::vector<std::string> Amounts;
  };
  // A card generator shows as the cards item, with the cards that it deals.
  const std::string cards =
      std::to_string(Resolve<AppliedRewardsProvider>().FilterProductData("collection_generator_general", 2).second);
  // Two plans use the same shipped offer with three items and with two, so the screen must adapt
  // to the number of items.
  for (const Case& shown : {Case{"pack_spot", {"3", "2", "1"}}, Case{"cards_spot", {"3", cards}}}) {
    SCOPED_TRACE(shown.Spot);
    const Task<CampaignResult> request = Request(shown.Spot);
    Drive("until SingleOffer/Buy");
    const Json ui = Drive("ui");
    std::vector<std::string> amounts;
    // Amount texts are picked by path, from the card's item places only, and in the order in which
    // the interface lists them.
    for (const Json& node : ui["nodes"])
      if (node["path"].get<std::string>().find("SingleOffer/Card/Items/") != std::string::npos &&
          node["path"].get<std::string>().ends_with("/Amount"))
        amounts.push_back(node["text"]);
    // Compared as a whole list, so a third place left showing in the offer of two items would
    // fail.
    EXPECT_EQ(amounts, shown.Amounts);
    Drive("tap SingleOffer/Card/Close\nwait 2");
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result(), CampaignResult::Declined);
  }
}

TEST_F(CreativeCampaignsTest, TheStoreChargesNothingAndPaysOnlyWhatWasBought) {
  Drive("store");
  Drive("expect prices.pack == \"2.99 EUR\"");
  // Counted relative to the start, because the profile may already hold purchases.
  const int before = Resolve<Core::CommonProfile>().PurchasesCounter.Value();

  // Cancelled on the sheet: nothing is paid, and the offer stays.
  Task<CampaignResult> request = Request("pack_spot");
  Drive(
      "until SingleOffer/Buy\ntap SingleOffer/Buy\nuntil StorePurchaseSheet/Cancel\ntap "
      "StorePurchaseSheet/Cancel\nwait 1");
  // The offer has to be back on screen for the second attempt to tap its button.
  EXPECT_EQ(Drive("visible SingleOffer")["visible"], true);
  EXPECT_EQ(Resolve<Core::CommonProfile>().PurchasesCounter.Value(), before);

  // Bought: paid from the store, counted, and followed up.
  Drive(
      "store confirm\ntap SingleOffer/Buy\nwait 2\nuntil ContinueButtonPopup/Continue 10\ntap "
      "ContinueButtonPopup/Continue\nwait 3");
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_EQ(request.Result(), CampaignResult::Applied);
  // Exactly one more, although the button was tapped twice in all.
  EXPECT_EQ(Resolve<Core::CommonProfile>().PurchasesCounter.Value(), before + 1);
  // The first purchase is reported in US dollars: 2.99 EUR at 0.92 EUR to the dollar.
  EXPECT_EQ(Events("first_payment"), (std::vector<Json>{{{"currency", "USD"}, {"val", "3.25"}}}));
  const Json journal = Drive("journal store")["lines"];
  // Two entries, one for each tap on the buy button: the cancelled attempt is journaled too.
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0]["outcome"], "cancelled");
  EXPECT_EQ(journal[1]["outcome"], "bought");
  // The test store completes the purchase without charging, while the game still counts it as
  // paid.
  EXPECT_EQ(journal[1]["charged"], 0);
  EXPECT_THAT(Calls("provideCampaignFor"), Contains(HasSubstr(R"("purchase_made",)")));
  // The follow-up after a purchase carries the player's holdings and the number of purchases as
  // escaped JSON; their presence is checked, not their values.
  EXPECT_THAT(Calls("provideCampaignFor"), Contains(HasSubstr(R"(\"hintQuantity\":)")));
  EXPECT_THAT(Calls("provideCampaignFor"), Contains(HasSubstr(R"(\"purchaseNumber\":)")));
  EXPECT_THAT(Calls("trackIncomeTransaction"), Contains(HasSubstr("InApp")));

  // A failing store leaves the offer open in its error look.
  const Task<CampaignResult> again = Request("pack_spot");
  Drive("store fail\nuntil SingleOffer/Buy\ntap SingleOffer/Buy\nwait 2");
  EXPECT_EQ(Drive("visible ErrorPanel")["visible"], true);
  // Still one above the start: the failed attempt is not counted.
  EXPECT_EQ(Resolve<Core::CommonProfile>().PurchasesCounter.Value(), before + 1);
}

TEST_F(CreativeCampaignsTest, TheStoreListsWhatItCanShowInTheCampaignsOrder) {
  const Task<CampaignResult> request = Request("shop_spot");
  Drive("until StorePanel/Close\nwait 1");
  std::vector<std::string> titles;
  int rows = 0;
  const Json ui = Drive("ui");
  // Titles and rows are counted apart, since a row may lack a title and must still be seen as a
  // row.
  for (const Json& node : ui["nodes"]) {
    const std::string path = node["path"];
    if (path.ends_with("/Root/Title")) titles.push_back(node["text"]);
    if (path.ends_with("/Root/Buy")) ++rows;
  }
  // Four bonuses fit no row: left out. A holding that the game does not know keeps its row, unfilled: the template's
  // empty title.
  EXPECT_EQ(titles, (std::vector<std::string>{"Handful of hints", "", "Daily hint"}));
  EXPECT_EQ(rows, 3);
  // The errors are taken here because this plan is meant to cause them; the next check makes sure
  // that no others are among them.
  const auto errors = TakeErrors();
  EXPECT_THAT(errors, testing::Each(testing::AnyOf(HasSubstr("[Store]: Not found StoreItem for odd"),
                                                   HasSubstr("Not found settings for currency 'pebbles'"),
                                                   HasSubstr("[Store]: Bonuses is null or empty unknown"))));
  // Each() would hold for an empty list, so one of the messages is asked for by name.
  EXPECT_THAT(errors, Contains(HasSubstr("[Store]: Bonuses is null or empty unknown")));

  // The free row takes its product; closing the store afterwards declines nothing more.
  Drive("store confirm\ntap StorePanel/Body/List/Content/StoreRow1/Root/Buy\nwait 2");
  Drive("until ContinueButtonPopup/Continue 10\ntap ContinueButtonPopup/Continue\nwait 2");
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_EQ(request.Result(), CampaignResult::Applied);
}

TEST_F(CreativeCampaignsTest, TheStoresRowsAreMadeAheadAndGoBackToRestBetweenUses) {
  const Task<CampaignResult> request = Request("shop_spot");
  Drive("until StorePanel/Close\nwait 1");
  // The plan's unfit products log errors as the store opens, and those are not the subject here.
  TakeErrors();
  const Node* panel = Inspection::FindVisible("StorePanel");
  ASSERT_NE(panel, nullptr);
  // Unused rows rest under "Rows" and move to the list's content while they are shown, so the two
  // child counts describe where the rows are.
  const Node& resting = *panel->Find("Rows");
  const Node& shown = *panel->Find("Body/List/Content");
  const auto active = [](const Node& parent) {
    // Counts the children's own active flag, whatever the state of their parents.
    return std::ranges::count_if(parent.Children(), [](const auto& child) { return child->IsActiveSelf(); });
  };
  // The three rows in view came from the seven made with the panel, and none was made for them.
  EXPECT_EQ(active(shown), 3);
  EXPECT_EQ(shown.Children().size(), 3u);
  // Three shown and four resting make the seven that were built with the panel.
  EXPECT_EQ(resting.Children().size(), 4u);
  // A resting row that stayed active could be drawn or tapped outside the list.
  EXPECT_EQ(active(resting), 0);

  auto& list = panel->Find("Body/List")->RequireComponent<RecyclingList>();
  list.ReloadData();
  // The sum is checked and not the split: a reload that built new rows would raise it above seven.
  EXPECT_EQ(shown.Children().size() + resting.Children().size(), 7u) << "a reload takes the same rows again";
  TakeErrors();
}

TEST_F(CreativeCampaignsTest, EveryFailedPurchaseInTheStoreShowsTheErrorPanelAlsoAfterARetry) {
  // A plan with a single paid product, so that the first row is certain to be one that goes
  // through the failing store.
  Drive("campaigns " + Json::parse(R"({"campaigns": [{"name": "paid_shop", "type": "Mixed", "spots": ["shop_spot"],
    "screen": {"type": "Custom", "id": "default_store"},
    "products": [{"id": "hints", "type": "Consumable", "payout": {"title": "Handful of hints", "items": [{"bonus": "hint", "count": 5}]}}]}],
    "offers": [], "store": {"currency": "EUR", "prices": {"hints": "0.99"}}})")
                           .dump());
  const Task<CampaignResult> request = Request("shop_spot");
  Drive("store fail\nuntil StorePanel/Close\nwait 1\ntap StorePanel/Body/List/Content/StoreRow1/Root/Buy");
  // Three rounds of failure and retry. Waiting for the panel anew shows that it came back after
  // the retry before.
  for (int failure = 1; failure <= 3; ++failure) {
    SCOPED_TRACE(failure);
    Drive("until ErrorPanel/Retry 5\ntap ErrorPanel/Retry");
  }
  // The fourth failure, after the third retry, shows the panel too.
  Drive("until ErrorPanel/Retry 5");
  TakeErrors();
}

TEST_F(CreativeCampaignsTest, AFailedPurchaseIsNotTriedAgainOnceTheAppHasEnded) {
  const Task<CampaignResult> request = Request("pack_spot");
  Drive("store fail\nuntil SingleOffer/Buy\ntap SingleOffer/Buy\nuntil ErrorPanel/Retry 5");
  // The app ends while the error panel is open, so the retry is asked for in a game that is
  // already shutting down.
  Resolve<Core::AppLifetime>().End();
  Drive("tap ErrorPanel/Retry\nwait 2");
  EXPECT_EQ(Drive("visible ErrorPanel")["visible"], false) << "the purchase was tried again";
  // One entry, from the first tap: the retry did not reach the store.
  EXPECT_EQ(Drive("journal store")["lines"].size(), 1u);
  // The offer itself can still be closed, and its request must not be left hanging.
  Drive("tap SingleOffer/Card/Close\nwait 2");
  EXPECT_TRUE(request.IsCompleted());
  TakeErrors();
}

TEST_F(CreativeCampaignsTest, AnOfferTakenWholeEndsItsCampaignOnceItsSuccessPopupShows) {
  Drive("campaigns " + Json::parse(R"({"campaigns": [{"name": "trail_end", "type": "Mixed", "spots": ["trail_spot"],
    "screen": {"type": "Custom", "id": "no_ui", "attributes": {"screen_id": "endless_promo_independent_offers"}},
    "products": [{"id": "last", "type": "Bonus", "payout": {"items": [{"bonus": "hint", "count": 1}]}}]}], "offers": []})")
                           .dump());
  const Task<CampaignResult> request = Request("trail_spot");
  // The popup is awaited but not tapped, so the completion asserted next cannot come from closing
  // it.
  Drive("until EndlessSuccessPopup/Body/Close 10\nwait 1");
  ASSERT_TRUE(request.IsCompleted()) << "the campaign waits for the popup to close";
  EXPECT_EQ(request.Result(), CampaignResult::Applied);
  // The popup outlives its campaign and still has to close on its own button.
  Drive("tap EndlessSuccessPopup/Body/Close\nwait 1");
  EXPECT_EQ(Drive("visible EndlessSuccessPopup")["visible"], false);
}

TEST_F(CreativeCampaignsTest, AStoreRowForAVideoKeepsTheTemplatesTitleAndBadge) {
  Drive("campaigns " + Json::parse(R"({"campaigns": [{"name": "video_shop", "type": "Mixed", "spots": ["shop_spot"],
    "screen": {"type": "Custom", "id": "default_store"},
    "products": [
      {"id": "hints", "type": "Consumable", "payout": {"title": "Handful of hints", "badge": "Best", "items": [{"bonus": "hint", "count": 5}]}},
      {"id": "shop_video", "type": "Rewarded", "count": 3,
       "payout": {"title": "Watch for a hint", "badge": "Free", "items": [{"bonus": "hint", "count": 1}]}}]}],
    "offers": [], "store": {"currency": "EUR", "prices": {"hints": "0.99"}}})")
                           .dump());
  const Task<CampaignResult> request = Request("shop_spot");
  Drive("until StorePanel/Close\nwait 1");
  std::vector<std::string> texts;
  const Json ui = Drive("ui");
  // The texts of the whole interface are gathered, with an empty one for nodes that have none,
  // since the test also has to show that two texts appear nowhere.
  for (const Json& node : ui["nodes"]) texts.push_back(node.value("text", ""));
  // The purchase shows its title and badge, and the video shows its progress: none watched of a
  // count of three.
  EXPECT_THAT(texts, testing::IsSupersetOf({"Handful of hints", "Best", "0/3"}));
  // The video product has a title and a badge in the plan as well, and neither reaches the screen.
  EXPECT_THAT(texts, testing::Not(Contains("Watch for a hint")));
  EXPECT_THAT(texts, testing::Not(Contains("Free")));
}

TEST_F(CreativeCampaignsTest, TheStoreFadesItsListInAndShowsASubscriptionWithTheSubscriptionIcon) {
  Drive("campaigns " +
        Json::parse(R"({"campaigns": [{"name": "pass_shop", "type": "Subscription", "spots": ["shop_spot"],
    "screen": {"type": "Custom", "id": "default_store"},
    "products": [{"id": "season", "type": "Subscription", "payout": {"title": "Season pass", "items": []}}]}],
    "offers": [], "store": {"currency": "EUR", "prices": {"season": "2.99"}}})")
            .dump());
  const Task<CampaignResult> request = Request("shop_spot");
  // No pause is added after the panel appears, as it is in the other tests, because the fade would
  // be over by then.
  Drive("until StorePanel/Close");
  const auto alpha = [] {
    const Node* panel = Inspection::FindVisible("StorePanel");
    // A missing panel gives -1, which can never equal the full opacity expected at the end.
    return panel ? panel->Find("Body/List")->RequireComponent<CanvasGroup>().Alpha : -1.f;
  };
  EXPECT_LT(alpha(), 1) << "the list fades in as the store opens";
  Drive("wait 1");
  // The fade must end at exactly 1 and not stop just short of it.
  EXPECT_EQ(alpha(), 1);
  const Node* icon = Inspection::FindVisible("StoreRow1/Offer1/Icon");
  // The product has no items, so this one bonus is made up for the subscription itself.
  ASSERT_TRUE(icon) << "a subscription shows one bonus, its icon";
  const std::string& expected = Resolve<Core::CommonConfig>().SubscriptionIcon.Address;
  // Without this, an unset icon on both sides would compare as equal.
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(icon->RequireComponent<Image>().SpriteAddress(), expected);
  EXPECT_EQ(Inspection::FindVisible("StoreRow1/Offer1/Count"), nullptr) << "and no amount";
  TakeErrors();
}

TEST_F(CreativeCampaignsTest, AStoreWithAToggleStaysOpenAfterAPurchaseWhileThePlayerHasSwitchedItOff) {
  // The shipped store, with a toggle for whether it closes after a purchase.
  _installers.push_back([](Container&) {
    Json store = Json::parse(Assets::Current().ReadFile("templates/store/store_panel.json"), nullptr, true, true);
    // The reference names the child that is added next, so the two names have to stay the same.
    store["components"]["StorePanel"]["_closeAfterPurchaseToggle"] = "#CloseAfterPurchase";
    store["children"].push_back({{"extends", "templates/widgets/checkbox"},
                                 {"name", "CloseAfterPurchase"},
                                 {"anchor", "top-left"},
                                 {"at", {120, -120}}});
    // Replaces the template under its own address, so whatever loads the panel gets the altered
    // one.
    Assets::Current().Provide("templates/store/store_panel.json", store.dump());
  });
  // The game is already running from the set-up, so it is started again to take the altered
  // template; the plan is then sent once more.
  Drive("restart\nuntil-level\ncampaigns " + Json::parse(Plan).dump());
  const Task<CampaignResult> request = Request("shop_spot");
  // The toggle is tapped before the purchase, as its state counts when the purchase completes.
  Drive("until StorePanel/CloseAfterPurchase\nwait 1\ntap StorePanel/CloseAfterPurchase\nwait 1");
  // Switched off, a purchase leaves the store open; by default it closes (the test above).
  Drive("tap StorePanel/Body/List/Content/StoreRow1/Root/Buy\nwait 2");
  // An open task means that the store has not closed, which the visible close button confirms.
  EXPECT_FALSE(request.IsCompleted());
  EXPECT_EQ(Drive("visible StorePanel/Body/Close")["visible"], true);
  EXPECT_EQ(Drive("visible ClaimRewardsPopup")["visible"], true) << "The row was taken";
  TakeErrors();
}

TEST_F(CreativeCampaignsTest, ACreativeSoundsOnlyWhenItOpensByItself) {
  // The gift, with the sound of a popup that opens by itself; it is also asked as the season pass closes.
  _installers.push_back([](Container&) {
    Json gift = Json::parse(Assets::Current().ReadFile("templates/creatives/double_bonus.json"), nullptr, true, true);
    // Adds the handler under test to the shipped gift, with a sound whose clip the counter below
    // looks for.
    gift["components"]["AutoShowPopupSoundHandler"] = {{"_popup", "#"}, {"_sound", "CollectionsSounds.ReturnCard"}};
    Assets::Current().Provide("templates/creatives/double_bonus.json", gift.dump());
  });
  Json plan = Json::parse(Plan);
  // The first campaign of the plan is the gift; it keeps its own spot and gains a second one.
  plan["campaigns"][0]["spots"].push_back("battle_pass_closed");
  Drive("restart\nuntil-level\ncampaigns " + plan.dump());
  const auto sounds = [this] {
    // Counts the plays since the start of the journal, so a case compares the count before with
    // the count after.
    int played = 0;
    const Json journal = Drive("journal sounds");
    for (const Json& line : journal["lines"])
      played += line["event"] == "play" && line["clip"] == "sounds/collections/return_card";
    return played;
  };
  // The sound is left out when the tapped spot is the one requested, for then the player opened
  // the popup. A tap at another spot does not prevent it. The closing of the season pass is silent
  // even without a tap.
  const struct {
    std::string Spot, Tapped;
    bool Sound;
  } cases[] = {
      {"gift_spot", "", true},
      {"gift_spot", "pack_spot", true},
      {"gift_spot", "gift_spot", false},
      {"battle_pass_closed", "", false},
  };
  for (const auto& test : cases) {
    // Set before the request, because the popup decides about its sound as it opens.
    Resolve<LastClicksProvider>().SetLastSpotName(test.Tapped);
    const int before = sounds();
    const Task<CampaignResult> request = Request(test.Spot);
    Drive("until DoubleBonusPanel/Close\nwait 1\ntap DoubleBonusPanel/Close\nwait 1");
    // Any increase counts as heard; how often it played is not examined.
    EXPECT_EQ(sounds() > before, test.Sound) << test.Spot << " after a tap at '" << test.Tapped << "'";
  }
  TakeErrors();
}

TEST_F(CreativeCampaignsTest, AScreenThatCannotBeShownIsReportedAndShowsNothing) {
  struct Case {
    std::string Spot;
    CampaignResult Result;
    std::string Reason;
  };
  // Both screens fail, but with different results: an unknown panel gives None, and a bundle
  // without an address for portrait gives Failed. The second campaign has a landscape address,
  // which is not used in its place.
  const std::vector<Case> cases = {
      {"nowhere_spot", CampaignResult::None, "Can't find screen no_such_panel to show"},
      {"sideways_spot", CampaignResult::Failed, "Creative url for sideways (InApp) is empty. isPortrait=True"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Spot);
    const Task<CampaignResult> request = Request(test.Spot);
    Drive("wait 1");
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result(), test.Result);
    // The reason is also reported to the plugin, not merely logged.
    EXPECT_THAT(Calls("trackImpressionFail"), Contains(HasSubstr(test.Reason)));
    // No empty bundle panel may be left behind on the screen.
    EXPECT_EQ(Drive("visible BundleCreativePanel")["visible"], false);
  }
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Can't find screen no_such_panel with type CreativePanel")));
}

TEST_F(CreativeCampaignsTest, ADownloadedBundleWhoseItemsDoNotFitGivesWayToTheShippedCopyOrShowsNothing) {
  // Its item's label has no key of the game's texts.
  constexpr std::string_view unfit = R"({"name": "UnfitOffer", "components": {
    "Zestro.BundledTemplate": {}, "Zestro.CreativeControls": {},
    "Core.ProductsContainer": {"_productPlacesView": ["#Place"], "_products": [{"Type": "hint", "ItemView": "#Hint"}]}},
    "children": [
      {"name": "Place", "components": {"Core.ProductPlaceView": {"_root": "#Place"}}},
      {"name": "Hint", "active": false, "components": {"Core.ProductItemView": {"_amount": "#Amount", "_label": "#Label"}},
       "children": [{"name": "Amount", "text": ""}, {"name": "Label", "text": "hints"}]}]})";
  LoopbackServer server;
  Json plan = Json::parse(Plan);
  // The second answers late, as a slow network does.
  for (const std::string path : {"/single_offer.json", "/slow/unfit_offer.json"}) {
    server.Serve(path, std::string(unfit));
    // "/slow/unfit_offer.json" gives "unfit_offer.json", which names the campaign and, with
    // "_spot" added, the place where it is requested.
    const std::string name = path.substr(path.rfind('/') + 1);
    // A copy of the pack campaign, changed freely and then appended; a reference into the list
    // could dangle once the list grows.
    Json campaign = plan["campaigns"][1];
    campaign["name"] = name;
    campaign["spots"] = {name + "_spot"};
    // Both orientations lead to the served file, so the result does not depend on how the screen
    // is held.
    campaign["screen"]["portraitUrl"] = campaign["screen"]["landscapeUrl"] = server.Url(path);
    plan["campaigns"].push_back(campaign);
    // Fetched ahead of the request, so the slow answer cannot run into the creative's timeout and
    // give another reason for failing.
    Download(server.Url(path));
  }
  Drive("campaigns " + plan.dump());

  // The served file has the name of a shipped one, so the shipped offer appears in its place and
  // can be closed as usual.
  const Task<CampaignResult> shipped = Request("single_offer.json_spot");
  Drive("until SingleOffer/Buy\ntap SingleOffer/Card/Close\nwait 2");
  ASSERT_TRUE(shipped.IsCompleted());
  EXPECT_EQ(shipped.Result(), CampaignResult::Declined);

  const Task<CampaignResult> none = Request("unfit_offer.json_spot");
  // No screen will appear to wait for, so the game runs until the task itself completes, within a
  // limit.
  ASSERT_TRUE(_session.RunUntil([&] { return none.IsCompleted(); }, 30));
  // No shipped file is called "unfit_offer.json", so there is nothing to fall back on.
  EXPECT_EQ(none.Result(), CampaignResult::Failed);
  EXPECT_EQ(Drive("visible BundleCreativePanel")["visible"], false);
  // The refusal has to name the node and the label, so that the author of a bundle can find the
  // text without a key.
  const std::string refusal = "is refused: node UnfitOffer/Hint: the label Label has no localised text";
  EXPECT_THAT(Calls("trackImpressionFail"), Contains(HasSubstr(refusal)));
  const std::vector<std::string> errors = TakeErrors();
  // Both addresses serve the same content and so give the same message; the errors are taken once,
  // at the end, and the count covers both requests.
  EXPECT_EQ(std::ranges::count_if(errors, [&](const std::string& line) { return line.find(refusal) != line.npos; }), 2);
}

}  // namespace
}  // namespace Kelvane::Zovavod
