/*
 * Checks the promos that appear on the win popup, by handing the game a plan of campaigns, winning
 * a level and reading the visible nodes and their texts. Each campaign of the plan starts at a
 * spot of its own name, and a test moves the one it wants to the popup's spot. Refusals are
 * checked through the plugin's journal, where the reason is written. The lookup of a mode's look
 * is tested apart, on a setup filled by hand.
 */
#include "game/offers/promo_panels.hpp"

#include <nlohmann/json.hpp>

#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::HasSubstr;

TEST(TimeLimitedEventsPromoSetup, AModeIsFoundByItsTypeOrItsExactId) {
  TimeLimitedEventsPromoSetup setup;
  // Zoo stands here twice, with different keys, to show which entry a lookup returns.
  setup.Setup = {{TimeLimitedEventType::Zoo, "icons/trophy", "promo.zoo"},
                 {TimeLimitedEventType::Cars, "icons/ticket", "promo.cars"},
                 {TimeLimitedEventType::Zoo, "icons/gem", "promo.zoo.later"}};
  ASSERT_NE(setup.FindData("zoo"), nullptr);
  EXPECT_EQ(setup.FindData("zoo")->LocKey, "promo.zoo") << "The first entry of a mode wins";
  EXPECT_EQ(setup.FindData(TimeLimitedEventType::Cars)->Icon, "icons/ticket");
  // The match is exact, case included: "zoo" is found above, "Zoo" is not. Unknown and empty ids
  // give null rather than a default entry.
  for (const char* id : {"Zoo", "wildwest", "", "hint"}) EXPECT_EQ(setup.FindData(id), nullptr) << id;
}

/// Promos, each moved to the win popup's spot by the test that shows it; the store products are the shipped plan's.
constexpr std::string_view Plan = R"({"campaigns": [
  {"name": "video_pair", "type": "RewardedVideo", "spots": ["video_pair"], "screen": {"type": "Custom", "id": "boosters_screen_promo"},
   "products": [{"id": "pair_video", "type": "Rewarded", "count": 1,
                 "payout": {"items": [{"bonus": "revive", "count": 1}, {"bonus": "timer", "count": 1}]}}]},
  {"name": "hints", "type": "InApp", "spots": ["hints"], "screen": {"type": "Custom", "id": "boosters_screen_promo"},
   "products": [{"id": "promo_boosters", "type": "Consumable", "payout": {"items": [{"bonus": "hint", "count": 3}]}}]},
  {"name": "crowd", "type": "InApp", "spots": ["crowd"], "screen": {"type": "Custom", "id": "boosters_screen_promo"},
   "products": [{"id": "promo_boosters", "type": "Consumable",
                 "payout": {"items": [{"bonus": "hint", "count": 1}, {"bonus": "pebbles", "count": 9}, {"bonus": "shuffle", "count": 2}, {"bonus": "lamp", "count": 4}]}}]},
  {"name": "quiet", "type": "InApp", "spots": ["quiet"], "screen": {"type": "Custom", "id": "no_ads_screen_promo"},
   "products": [{"id": "no_ads", "type": "NonConsumable", "payout": {"items": [{"bonus": "noads", "count": 1}]}}]},
  {"name": "zoo_mode", "type": "Bonus", "spots": ["zoo_mode"], "screen": {"type": "Custom", "id": "modes_screen_promo"},
   "products": [{"id": "zoo", "type": "Bonus", "payout": {"items": [{"bonus": "zoo", "count": 1}]}}]},
  {"name": "wildwest_mode", "type": "Bonus", "spots": ["wildwest_mode"], "screen": {"type": "Custom", "id": "modes_screen_promo"},
   "products": [{"id": "wildwest", "type": "Bonus", "payout": {"items": [{"bonus": "wildwest", "count": 1}]}}]},
  {"name": "christmas_mode", "type": "Bonus", "spots": ["christmas_mode"], "screen": {"type": "Custom", "id": "modes_screen_promo"},
   "products": [{"id": "christmas", "type": "Bonus", "payout": {"items": [{"bonus": "christmas", "count": 1}]}}]}
], "offers": []})";

// Starts the game anew for each campaign shown, so one test can go through several of them in a
// loop.
class PromoPanelsTest : public GameTest {
 protected:
  /// Wins a level with the campaign of that name at the win popup's promo spot.
  void Show(const std::string& campaign, const std::string& button) {
    // Parsed afresh on each call, so a campaign moved by an earlier call is back at its own spot
    // and does not compete for the popup's.
    Json plan = Json::parse(Plan);
    for (Json& entry : plan["campaigns"])
      if (entry["name"] == campaign) entry["spots"] = Json::array({"victory_screen_promo"});
    // The campaigns are handed over before the level starts, so they are in place when the win
    // popup opens.
    Drive("restart --level 5\nuntil Play\ncampaigns " + plan.dump() + "\ntap Play\nuntil-level");
    Drive("play\nuntil " + button + "\nwait 1");
  }
  bool Visible(std::string_view name) { return Drive(fmt::format("visible {}", name))["visible"].get<bool>(); }
  // Gives each non-empty text as the path below the given part, an equals sign and the text. With
  // "PromoBoosters/", a node ending in "PromoBoosters/Buy/Label" that reads "€1.99" becomes
  // "Buy/Label=€1.99".
  std::vector<std::string> Texts(std::string_view under) {
    std::vector<std::string> texts;
    // Kept in a local, since the loop works on references into it.
    const Json ui = Drive("ui");
    for (const Json& node : ui["nodes"]) {
      const std::string path = node["path"];
      if (path.find(under) != std::string::npos && !node["text"].get<std::string>().empty())
        texts.push_back(path.substr(path.find(under) + under.size()) + "=" + node["text"].get<std::string>());
    }
    return texts;
  }
};

TEST_F(PromoPanelsTest, TheBoosterPromoShowsWhatItsFirstProductPaysAndHowItIsTaken) {
  const struct {
    std::string Spot;
    bool Video;
    std::string View;
    std::vector<std::string> Texts;
  } cases[] = {
      {"video_pair", true, "Two", {"Offer/Two/Words=Free boosters"}},
      {"hints", false, "One", {"Buy/Label=€1.99", "Offer/One/Words=Get Saucer x3"}},
      // The payout that is no booster is left out, and the one beyond the two is not shown.
      {"crowd", false, "Two", {"Buy/Label=€1.99", "Offer/Two/Words=1 Saucer\n2 Tornado"}},
  };
  for (const auto& [spot, video, view, texts] : cases) {
    Show(spot, "PromoBoosters/Buy");
    // The button carries either the video mark or the price, never both: a rewarded product has no
    // price to show.
    EXPECT_EQ(Visible("PromoBoosters/Buy/Video"), video) << spot;
    EXPECT_EQ(Visible("PromoBoosters/Buy/Label"), !video) << spot;
    // The view follows the number of boosters shown, not of items paid: "crowd" pays four items,
    // yet uses the view for two.
    EXPECT_EQ(Visible("PromoBoosters/Offer/One"), view == "One") << spot;
    EXPECT_EQ(Visible("PromoBoosters/Offer/Two"), view == "Two") << spot;
    const std::vector<std::string> shown = Texts("PromoBoosters/");
    // Other texts may be present; each expected one has to be among them.
    for (const std::string& text : texts) EXPECT_THAT(shown, testing::Contains(text)) << spot;
  }
}

TEST_F(PromoPanelsTest, TheNoAdsPromoShowsItsCaptionAndPrice) {
  Show("quiet", "PromoNoAds/Buy");
  EXPECT_THAT(Texts("PromoNoAds/"), testing::IsSupersetOf({"Offer/Caption=No more ads between levels, for good",
                                                           "Buy/Label=€3.99", "Text=Play without breaks"}));
}

TEST_F(PromoPanelsTest, EachShippedModeIsPromotedWithItsOwnLine) {
  // The lines are matched as parts of the caption, so the words around them may change without
  // breaking the test.
  for (const auto& [campaign, line] :
       {std::pair{"wildwest_mode", "Ride into the wild west"}, std::pair{"christmas_mode", "snowy Christmas farm"}}) {
    Show(campaign, "PromoModes/Offer/Caption");
    EXPECT_THAT(Texts("PromoModes/"), testing::Contains(HasSubstr(line))) << campaign;
  }
}

TEST_F(PromoPanelsTest, APageLinkWhileAPromoIsUpInTheLevelLeavesForTheFarmWithoutWaitingForThePromo) {
  // The same move as in Show, which is bound to level 5, while this test starts at level 24.
  Json plan = Json::parse(Plan);
  for (Json& entry : plan["campaigns"])
    if (entry["name"] == "hints") entry["spots"] = Json::array({"victory_screen_promo"});
  Drive("restart --level 24\nuntil Play\ncampaigns " + plan.dump() + "\ntap Play\nuntil-level");
  // The win popup stays, and so does its promo until the player answers it.
  Drive("play\nuntil PromoBoosters/Buy\nwait 1");

  Drive("link zovavod://settings\nuntil SettingsPage/Title 10");
  // Nobody has answered the promo, so it is the link that took it down.
  EXPECT_FALSE(Visible("PromoBoosters"));
  // This plan has no news.
  EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("newsfeed_open")));
}

TEST_F(PromoPanelsTest, APromoAskedForWhereNoPopupHasAPlaceForItIsRefusedAndSaysWhy) {
  // The plan goes in unchanged, with "hints" still at its own spot, which the link below names.
  // Parsing and dumping also puts the text on one line, which matters because a line break
  // separates the commands of a script.
  Drive("restart --level 24\nuntil Play\ncampaigns " + Json::parse(Plan).dump() +
        "\ntap Play\nuntil-level\nuntil Pause");
  Drive("link zovavod://open_spot_hints\nwait 2");
  EXPECT_FALSE(Visible("PromoBoosters"));
  EXPECT_THAT(Drive("journal tovrik-plugin")["lines"].dump(),
              HasSubstr("Campaign hints is a promo, which shows only in its place on a popup"));
  // The refused promo must leave the level usable: the pause button still opens its popup.
  Drive("tap Pause\nuntil PausePopup/Continue");
}

TEST_F(PromoPanelsTest, AModeWithoutAPromoLookShowsNothingAndSaysWhy) {
  // Waits for the popup's own button, as there is no promo to wait for.
  Show("zoo_mode", "WinPopup/Continue");
  // Gives a promo that comes late the time to appear, so that its absence below means something.
  Drive("wait 2");
  EXPECT_FALSE(Visible("PromoModes"));
  EXPECT_THAT(Drive("journal tovrik-plugin")["lines"].dump(),
              HasSubstr("The mode that campaign zoo_mode promotes has no promo look"));
}

}  // namespace
}  // namespace Kelvane::Zovavod
