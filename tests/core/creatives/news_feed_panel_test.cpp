#include "core/creatives/news_feed_panel.hpp"

#include <fmt/format.h>

#include "engine/animation/tweens.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/controls/toggle.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

/// News of one gift.
std::string News(std::string_view gift) {
  return fmt::format(
      R"(campaigns {{"campaigns": [{{"name": "news", "type": "Mixed", "spots": ["newsfeed_open"], )"
      R"("screen": {{"type": "Custom", "id": "default_news_feed"}}, "products": [)"
      R"({{"id": "{}", "type": "Bonus", "payout": {{"items": [{{"bonus": "hint", "count": 1}}]}}, )"
      R"("creative": {{"title": "Gift", "resource": {{"type": 0, "url": "images/spring_farm.png"}}}}}}]}}]}})",
      gift);
}

/// The news panel with a toggle in its corner for whether it closes after a purchase. The toggle's own template starts
/// it the other way round, so that what it shows is the panel's doing.
std::string PanelWithToggle(bool closeAfterPurchase) {
  return fmt::format(R"({{
  "name": "NewsFeedPanel", "anchor": "fill",
  "components": {{
    "CustomNewsFeedPanel": {{
      "_scroller": "#List", "ViewportRect": "#List", "_instantShow": true, "_instantHide": true,
      "_closeAfterPurchaseToggle": "#CloseAfterPurchase", "_closeAfterPurchase": {},
      "NewsFeedItemDefault": {{ "Template": "templates/meta/news/news_row", "Height": 520 }},
      "NewsFeedItemInfo": {{ "Template": "templates/meta/news/news_row_info", "Height": 400 }}
    }}
  }},
  "children": [
    {{ "name": "List", "anchor": "fill",
      "components": {{ "HitArea": {{}}, "RecyclingList": {{ "Content": "#Content", "Spacing": 24, "PaddingStart": 28 }} }},
      "children": [{{ "name": "Content", "anchor": "top-edge", "pivot": [0.5, 1], "size": [0, 0] }}] }},
    {{ "name": "CloseAfterPurchase", "anchor": "bottom-right", "pivot": [1, 0], "at": [-20, 20], "size": 96,
      "box": "slot", "components": {{ "Toggle": {{ "IsOn": {} }} }} }}
  ]
}})",
                     closeAfterPurchase, !closeAfterPurchase);
}

class NewsFeedPanelTest : public GameTest {
 protected:
  NewsFeedPanel& OpenNews(std::string_view gift) {
    Drive("restart --level 20\nuntil-farm 60");
    Drive(News(gift));
    Drive("tap NewsItem\nwait 1.5");
    auto* panel = World::Current().ActiveScene().Root().GetComponentInChildren<NewsFeedPanel>();
    if (!panel) throw std::runtime_error("no news panel on the news page");
    return *panel;
  }

  bool Visible(std::string_view name) { return Drive(fmt::format("visible {}", name))["visible"].get<bool>(); }
};

// The toggle shows how the panel was set and then sets it: a gift taken with the toggle on closes the news; with it
// off, the news stay and show the gift taken. Each tapped entry also reaches the panel's own callback.
TEST_F(NewsFeedPanelTest, TheToggleShowsAndSetsWhetherTheNewsCloseAfterAGiftIsTaken) {
  for (const bool setToClose : {false, true}) {
    Provide("templates/meta/news/news_feed_panel.json", PanelWithToggle(setToClose));
    // Once the toggle is tapped. Each case has a gift of its own, as the data folder is the same.
    const bool closes = !setToClose;
    const std::string gift = closes ? "closing" : "staying";
    NewsFeedPanel& panel = OpenNews(gift);
    std::vector<std::string> clicked;
    panel.SetOnProductClicked([&clicked](const ProductDef& product) { clicked.push_back(product.Id); });
    const Toggle& toggle = panel.GetNode().Find("CloseAfterPurchase")->RequireComponent<Toggle>();
    EXPECT_EQ(toggle.IsOn(), setToClose);
    EXPECT_EQ(panel.CloseAfterPurchase(), setToClose);

    Drive("tap NewsFeedPanel/CloseAfterPurchase\nwait 0.2");
    EXPECT_EQ(toggle.IsOn(), closes);
    EXPECT_EQ(panel.CloseAfterPurchase(), closes);

    Drive("tap NewsFeedPanel/List/Content/NewsRow/Card/Action\nwait 1.5");
    EXPECT_EQ(clicked, std::vector<std::string>{gift}) << closes;
    EXPECT_EQ(Visible("NewsFeedPanel/List"), !closes) << closes;
    if (!closes) {
      const Json nodes = Drive("ui")["nodes"];
      EXPECT_TRUE(std::ranges::any_of(
          nodes, [](const Json& node) { return node["text"] == "Taken" && !node["tappable"].get<bool>(); }));
    }
    _installers.pop_back();
  }
}

// A panel that is hidden and kept, as one made outside the campaign runner is, stops what it had set moving.
TEST_F(NewsFeedPanelTest, HidingThePanelStopsItsTweens) {
  Drive("restart --level 20\nuntil-farm 60");
  Assets::Current().Provide("news_panel_of_the_test.json", PanelWithToggle(false));
  Node& node = Instantiate("news_panel_of_the_test", World::Current().ActiveScene().Root(),
                           {.InjectFrom = &Resolve<Container>()});
  auto& panel = node.RequireComponent<NewsFeedPanel>();
  const Task<CreativePanelResult> shown = panel.ShowAndWaitForResult(CreativePanelArgs{});
  Drive("wait 0.2");
  ASSERT_EQ(panel.State().Value(), PanelState::Show);
  bool called = false;
  Tweens::DelayedCall(node, 1, [&called] { called = true; });
  Tweens::Scale(node, 0.5f, 1);
  panel.Hide();
  Drive("wait 2");
  EXPECT_TRUE(shown.IsCompleted());
  EXPECT_FALSE(Tweens::IsTweening(node));
  EXPECT_FALSE(called);
  EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
  node.Destroy();
}

}  // namespace
}  // namespace Kelvane::Core
