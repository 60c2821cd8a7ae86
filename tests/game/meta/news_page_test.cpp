/*
 * Drives the whole game by text commands and checks the news page through its scene nodes. The
 * page tests bring up the farm, hand over a campaigns document as a command and tap the news item;
 * after that Rows finds the filled entries by product id and Part looks inside one by path. The
 * chest test hands over no campaign, and the picture test serves its own image from a local
 * server.
 */
#include <thread>

#include "core/creatives/news_feed_panel.hpp"
#include "core/daily/progress_chest_processor.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/host/files.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/render/gpu/texture.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/news_feed/ui_news_feed_pages.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/loopback_server.hpp"

namespace Kelvane::Zovavod {
namespace {

/// News of a gift that a video pays and of one that is given.
constexpr std::string_view News =
    R"(campaigns {"campaigns": [{"name": "news", "type": "Mixed", "spots": ["newsfeed_open"], )"
    R"("screen": {"type": "Custom", "id": "default_news_feed"}, "products": [)"
    R"({"id": "video", "type": "Rewarded", "count": 1, "payout": {"items": [{"bonus": "hint", "count": 1}]}, )"
    R"("creative": {"title": "Video", "resource": {"type": 0, "url": "images/spring_farm.png"}}}, )"
    R"({"id": "given", "type": "Bonus", "payout": {"items": [{"bonus": "hint", "count": 1}]}, )"
    R"("creative": {"title": "Given", "resource": {"type": 0, "url": "images/spring_farm.png"}}}]}]})";

class NewsPageTest : public GameTest {
 protected:
  void OpenNews() {
    Drive("restart --level 20\nuntil-farm 60");
    // The text starts with its own command word, so it goes to Drive as it stands. It is given
    // before the tap so that the page opens with its entries.
    Drive(News);
    Drive("tap NewsItem\nwait 1.5");
  }

  static Node& Root() { return World::Current().ActiveScene().Root(); }

  /// The entries on show, by their products' ids.
  static std::map<std::string, Core::NewsFeedItem*> Rows() {
    std::map<std::string, Core::NewsFeedItem*> rows;
    // The page holds rows before any news arrives, so IsInitialized is asked before the product is
    // read. Two rows with one product id would leave only the later one in the map.
    for (Core::NewsFeedItem* row : Root().GetComponentsInChildren<Core::NewsFeedItem>())
      if (row->IsInitialized() && row->GetNode().IsActive()) rows[row->Product().Id] = row;
    return rows;
  }

  static Node& Part(const Core::NewsFeedItem& row, std::string_view path) {
    Node* node = row.GetNode().Find(path);
    // Throwing ends the test with the missing path in the message, where a null would have been
    // dereferenced below.
    if (!node) throw std::runtime_error("no " + std::string(path) + " in a news row");
    return *node;
  }
};

TEST_F(NewsPageTest, TheVideoMarkShowsOnTheEntryThatAVideoPaysAlone) {
  OpenNews();
  const std::map<std::string, Core::NewsFeedItem*> rows = Rows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(Part(*rows.at("video"), "Card/AdMarker").IsActive());
  EXPECT_FALSE(Part(*rows.at("given"), "Card/AdMarker").IsActive());
}

TEST_F(NewsPageTest, TheEntriesAreRowsThatThePageMadeAhead) {
  Drive("restart --level 20\nuntil-farm 60");
  auto* page = Root().GetComponentInChildren<UIRegularNewsFeedPage>();
  ASSERT_NE(page, nullptr);
  Node* rows = page->GetNode().Find("Rows");
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->Children().size(), 4u) << "three entries and one notice";
  Drive(News);
  Drive("tap NewsItem\nwait 1.5");
  ASSERT_EQ(Rows().size(), 2u);
  // The four children made ahead are now as many as the rows on show: what the news did not need
  // has left the container and is not just hidden in it.
  EXPECT_EQ(rows->Children().size(), 2u);
}

TEST_F(NewsPageTest, TheNewsTakeNoPressWhileThePageIsNotInteractable) {
  OpenNews();
  auto* page = Root().GetComponentInChildren<UIRegularNewsFeedPage>();
  ASSERT_NE(page, nullptr);
  // The button is looked up once, so the three checks watch the same one follow the page's switch.
  const Button& action = Part(*Rows().at("given"), "Card/Action").RequireComponent<Button>();
  EXPECT_TRUE(action.IsInteractable());
  page->SetInteractable(false);
  EXPECT_FALSE(action.IsInteractable());
  page->SetInteractable(true);
  EXPECT_TRUE(action.IsInteractable());
}

TEST_F(NewsPageTest, AFullChestTakesNoTapWhileTheRowSlidesBackFromTheNews) {
  Drive("restart --level 15\nuntil-farm 60");
  const std::optional<Core::ProgressChestModel> chest =
      Resolve<Core::ProgressChestProcessor>("progress_chest").GetCurrentModel();
  ASSERT_TRUE(chest);
  auto& profile = Resolve<Core::CommonProfile>();
  // Both point values go to the capacity, which makes the chest full with no difference left
  // between them.
  profile.ProgressChestLastPoints.Set(chest->Capacity);
  profile.ProgressChestPoints.Set(chest->Capacity);
  Drive("tap NewsItem\nuntil NewsFeedPanel 10");
  // The news run on until the row has left their page, and the chest's offer neither opens over them nor is refused
  // beside them.
  Drive("tap HomeItem\nwait 0.15\ntap ProgressChest\ntap ProgressChest");
  EXPECT_EQ(Drive("visible ProgressChestCreative")["visible"], false);
  // The same tap on the same full chest is repeated once the farm is back, so it is the slide and
  // not the chest's state that held the offer back above.
  Drive("until-farm 10\ntap ProgressChest\nuntil ProgressChestCreative/Claim 10");
}

TEST_F(NewsPageTest, ADownloadedPictureComesShrunkToThePixelsThatItsEntryShowsItAt) {
  const TemporaryFolder folder;
  Bitmap(IVec2{2048, 1024}, PixelFormat::Rgba, 200).SavePng(folder.Path() / "wide.png");
  // The server has to stay alive through the wait below, while the picture may still be on its
  // way.
  LoopbackServer server;
  server.Serve("/wide.png", *Files::ReadText(folder.Path() / "wide.png"));
  const Json document = {
      {"features", {{"default", Json::object()}, {"current", Json::object()}}},
      {"campaigns",
       {{{"name", "news"},
         {"type", "Mixed"},
         {"spots", {"newsfeed_open"}},
         {"screen", {{"type", "Custom"}, {"id", "default_news_feed"}}},
         {"products",
          {{{"id", "wide"},
            {"type", "Info"},
            {"creative", {{"title", "Wide"}, {"resource", {{"type", 0}, {"url", server.Url("/wide.png")}}}}}}}}}}}};
  Drive("restart --level 20\nuntil-farm 60");
  Drive("campaigns " + document.dump());
  Drive("tap NewsItem\nwait 1");
  const Image& picture = Part(*Rows().at("wide"), "Card/Frame/Picture").RequireComponent<Image>();
  // The download takes real time while Drive advances the game's, so each round spends both: 0.02
  // game seconds and 2 real milliseconds. The loop gives up after 2000 rounds, which is 40 game
  // seconds and at least 4 real ones.
  for (int frame = 0; frame < 2000 && !picture.RawTexture; ++frame) {
    Drive("wait 0.02");
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(picture.RawTexture);
  const Vec2 shown = picture.GetNode().RequireComponent<RectTransform>().ScreenBounds().Size();
  const IVec2 size = picture.RawTexture->Size();
  EXPECT_LE(size.x, static_cast<int>(std::ceil(shown.x)));
  EXPECT_LE(size.y, static_cast<int>(std::ceil(shown.y)));
  // With 300.4 by 200 pixels on show the limits are 301 and 200. A 301 by 150 texture passes, as
  // its width meets its limit and 301 / 150 is about 2.007; one of 200 by 100 keeps within both
  // limits but fails here for being smaller than it could be.
  EXPECT_TRUE(size.x == static_cast<int>(std::ceil(shown.x)) || size.y == static_cast<int>(std::ceil(shown.y)))
      << "as large as fits";
  EXPECT_NEAR(static_cast<float>(size.x) / static_cast<float>(size.y), 2.f, 0.05f);
}

}  // namespace
}  // namespace Kelvane::Zovavod
