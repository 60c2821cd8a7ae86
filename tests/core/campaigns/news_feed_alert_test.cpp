/*
 * Runs the game through driver commands and checks the badge that counts unseen news entries,
 * along with labels that share one font size. The fixture feeds the game a campaign document,
 * builds a small widget from JSON under the active scene and hands back its component. The badge
 * tests then change the profile, the wallet or the campaign, and read the result from the widget's
 * nodes: whether the marker is active and what its count says.
 */
#include "core/campaigns/news_feed_alert.hpp"

#include "core/panels/news_feed/texts_groups_element.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/graphics/text.hpp"
#include "sdk/model/campaigns.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

/// A news campaign of three entries, one of which takes the adverts away, an entry without a creative, which the news
/// leave out, and another campaign elsewhere.
constexpr std::string_view News = R"(campaigns {"campaigns": [
  {"name": "news", "type": "Mixed", "spots": ["newsfeed_open"], "screen": {"type": "Custom", "id": "default_news_feed"},
   "products": [{"id": "spring", "type": "Bonus", "payout": {"items": [{"bonus": "hint", "count": 1}]},
                 "creative": {"title": "Spring", "resource": {"type": 0, "url": "images/spring_farm.png"}}},
                {"id": "broken", "type": "Bonus", "payout": {"items": [{"bonus": "hint", "count": 1}]}},
                {"id": "autumn", "type": "Bonus", "payout": {"items": [{"bonus": "hint", "count": 1}]},
                 "creative": {"title": "Autumn", "resource": {"type": 0, "url": "images/spring_farm.png"}}},
                {"id": "quiet", "type": "NonConsumable", "payout": {"items": [{"bonus": "noads", "count": 1}]},
                 "creative": {"title": "Quiet", "resource": {"type": 0, "url": "images/spring_farm.png"}}}]},
  {"name": "elsewhere", "type": "Mixed", "spots": ["other_news"], "screen": {"type": "Custom", "id": "default_news_feed"},
   "products": [{"id": "one", "type": "Bonus", "payout": {"items": [{"bonus": "hint", "count": 1}]},
                 "creative": {"title": "One", "resource": {"type": 0, "url": "images/spring_farm.png"}}}]}
]})";

class NewsFeedAlertTest : public GameTest {
 protected:
  // The restart has to come first: the widget is put under the scene that is active afterwards and
  // injected from the container of that running game. The campaigns go in before the widget
  // exists, so its first count already finds them.
  Node& Make(std::string document) {
    Drive("restart --level 20\nuntil-farm 60");
    // One line for the driver.
    std::string news(News);
    std::erase(news, '\n');
    Drive(news);
    Assets::Current().Provide("widget.json", std::move(document));
    return Instantiate("widget", World::Current().ActiveScene().Root(), {.InjectFrom = &Resolve<Container>()});
  }

  // The marker starts inactive and the count without a number, so whatever a test reads later was
  // put there by the component. The short wait lets it finish its first count.
  NewsFeedAlert& Alert() {
    Node& node = Make(R"({"name": "News", "components": {"NewsFeedAlert": {"_alertMarker": "#Marker",
        "_newsNotViewedCount": "#Marker/Count"}},
        "children": [{"name": "Marker", "active": false, "children": [{"name": "Count", "text": ""}]}]})");
    Drive("wait 0.1");
    return node.RequireComponent<NewsFeedAlert>();
  }

  static bool Marked(NewsFeedAlert& alert) { return alert.GetNode().Find("Marker")->IsActiveSelf(); }
  // Works while the marker is inactive too; the tests rely on that when they expect "0" under a
  // hidden marker.
  static std::string Count(NewsFeedAlert& alert) {
    return alert.GetNode().Find("Marker/Count")->RequireComponent<Text>().GetText();
  }
};

// The news campaign has four entries and "broken" has no creative, which leaves 3. Seeing "spring"
// makes it 2, owning NoAds drops "quiet", whose payout is noads, for 1, and seeing "autumn" makes
// it 0 and hides the marker. The other spot has one unseen entry, so moving the badge there brings
// the marker back with 1.
TEST_F(NewsFeedAlertTest, CountsTheEntriesNotSeenAndLeavesOutWhatIsOwned) {
  NewsFeedAlert& alert = Alert();
  EXPECT_TRUE(Marked(alert));
  EXPECT_EQ(Count(alert), "3");

  Resolve<CommonProfile>().ViewedNews.Add("spring");
  // Read without a wait: the badge has to follow the profile at once. The wallet change below is
  // given a moment before its count is read.
  EXPECT_EQ(Count(alert), "2");
  Resolve<Wallet>().NonConsumables.Change(NonConsumableType::NoAds, true);
  Drive("wait 0.1");
  EXPECT_EQ(Count(alert), "1");
  Resolve<CommonProfile>().ViewedNews.Add("autumn");
  EXPECT_FALSE(Marked(alert));
  EXPECT_EQ(Count(alert), "0");

  alert.UpdateSpot("other_news");
  EXPECT_EQ(Count(alert), "1");
  EXPECT_TRUE(Marked(alert));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// With the three countable entries seen, "broken" alone is left and must not light the marker. The
// first test finds no errors from the badge by itself, so the single message expected here comes
// with opening the panel.
TEST_F(NewsFeedAlertTest, AnEntryThatTheNewsLeaveOutIsNotCountedAndIsLoggedOnceAShowing) {
  NewsFeedAlert& alert = Alert();
  for (const char* id : {"spring", "autumn", "quiet"}) Resolve<CommonProfile>().ViewedNews.Add(id);
  EXPECT_FALSE(Marked(alert));
  EXPECT_EQ(Count(alert), "0");

  Drive("tap NewsItem\nwait 1.5\nvisible NewsFeedPanel/List/Content/NewsRow\nexpect visible == true");
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_EQ(std::ranges::count_if(errors,
                                  [](const std::string& error) {
                                    return error.find("[NewsFeed]: Creative for broken is null") != std::string::npos;
                                  }),
            1);
}

TEST_F(NewsFeedAlertTest, AnUpdateOfAnotherSpotsCampaignCountsNothing) {
  NewsFeedAlert& alert = Alert();
  Tovrik::MixedCampaign elsewhere;
  elsewhere.Name = "elsewhere";
  elsewhere.Type = Tovrik::CampaignType::Mixed;
  alert.CampaignUpdated(elsewhere);
  EXPECT_EQ(Count(alert), "3");

  // The badge's own campaign, updated to fewer entries, counts them.
  Tovrik::MixedCampaign news = elsewhere;
  // Neither campaign object was given products, so under the badge's own name the update means
  // zero entries, while the same content under the other name left the count at 3.
  news.Name = "news";
  alert.CampaignUpdated(news);
  EXPECT_EQ(Count(alert), "0");
  EXPECT_FALSE(Marked(alert));
}

// The marker was lit by the default spot, and a failed lookup must not clear it. ElementsAre also
// holds the log to exactly one error.
TEST_F(NewsFeedAlertTest, ASpotWithoutACampaignIsLoggedAndLeavesTheMarkAsItWas) {
  NewsFeedAlert& alert = Alert();
  alert.UpdateSpot("no_such_spot");
  EXPECT_TRUE(Marked(alert));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Campaign on spot no_such_spot not found")));
}

// A and B have equal boxes, 120 by 60, but B's text is too long for its box at size 60 and has to
// shrink. A is in the same group and follows it down. C belongs to another group and has room, so
// it keeps 60.
TEST_F(NewsFeedAlertTest, LabelsOfAGroupTakeTheSmallestSizeAnyOfThemSettledOn) {
  Node& row = Make(R"({"name": "Row", "children": [
      {"name": "A", "size": [120, 60], "text": "Short", "font-size": 60, "components": {"TextsGroupsElement": {"_groupName": "tabs"}}},
      {"name": "B", "size": [120, 60], "text": "A much longer label", "font-size": 60, "components": {"TextsGroupsElement": {"_groupName": "tabs"}}},
      {"name": "C", "size": [400, 90], "text": "Alone", "font-size": 60, "components": {"TextsGroupsElement": {"_groupName": "other"}}}]})");
  Drive("wait 0.2");
  const float a = row.Find("A")->RequireComponent<Text>().FontSize;
  const float b = row.Find("B")->RequireComponent<Text>().FontSize;
  EXPECT_EQ(a, b);
  // Without this check the equality above would also pass if neither label had been fitted and
  // both had stayed at 60.
  EXPECT_LT(a, 60);
  EXPECT_EQ(row.Find("C")->RequireComponent<Text>().FontSize, 60);
}

}  // namespace
}  // namespace Kelvane::Core
