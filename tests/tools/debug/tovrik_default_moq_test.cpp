#include "tools/debug/tovrik/tovrik_default_moq.hpp"

#include <nlohmann/json.hpp>

#include "engine/async/time.hpp"
#include "engine/host/files.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/render/picture_limits.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Tools {
namespace {

using namespace Tovrik;
using testing::ElementsAre;

/// The bonus names and counts of a product's payout.
std::vector<std::string> Payout(const ICampaignProduct& product) {
  std::vector<std::string> items;
  // The list stays owned by the product's context and is only referred to here. A product without
  // items, or with items of another type, makes at or get throw, which fails the test.
  const auto& list = *std::get<std::shared_ptr<const nlohmann::ordered_json>>(product.Context->at("items"));
  // A bonus with a count reads as "hint 20" and one without as "wildwest"; an entry with no bonus
  // name shows as "?".
  for (const auto& item : list)
    items.push_back(item.value("bonus", "?") + (item.contains("count") ? " " + item["count"].dump() : ""));
  return items;
}

// Casting to a reference throws when the campaign is of another kind. The result points into the
// campaign, so the caller's shared pointer has to outlive it.
const ICampaignWithProducts& WithProducts(const std::shared_ptr<ICampaign>& campaign) {
  return dynamic_cast<const ICampaignWithProducts&>(*campaign);
}

class TovrikDefaultMoqTest : public SceneTest {
 protected:
  TovrikDefaultMoq _moq;
};

TEST_F(TovrikDefaultMoqTest, AnswersTheSpotsOfTheCannedTableAndNoOthers) {
  const auto revive = _moq.CampaignFor("lose_screen_revive", {}, false);
  ASSERT_NE(revive, nullptr);
  EXPECT_EQ(revive->Type, CampaignType::RewardedVideo);
  EXPECT_EQ(revive->Name, "editor_inapp_single_offer");
  EXPECT_EQ(WithProducts(revive).Screen.ScreenId, "inapp_screen");
  ASSERT_EQ(WithProducts(revive).Products.size(), 1u);
  EXPECT_EQ(WithProducts(revive).Products[0]->ProductID, "fold_no_ui");
  EXPECT_THAT(Payout(*WithProducts(revive).Products[0]), ElementsAre("revive 1"));

  const auto cell = _moq.CampaignFor("additional_cell", {}, false);
  // The declared type and the class differ on purpose in the data: the type says in-app, while the
  // object is a rewarded video campaign. Code that picks by one must not assume the other.
  EXPECT_EQ(cell->Type, CampaignType::InApp);
  EXPECT_NE(dynamic_cast<RewardedVideoCampaign*>(cell.get()), nullptr);
  EXPECT_EQ(WithProducts(cell).Screen.Type, ScreenType::NoUI);

  const auto hint = _moq.CampaignFor("hintTapped", {}, false);
  EXPECT_NE(dynamic_cast<InAppCampaign*>(hint.get()), nullptr);
  EXPECT_THAT(Payout(*WithProducts(hint).Products[0]), ElementsAre("hint 20"));

  // The cast gives null both for no campaign and for one of another class, so the assertion below
  // covers the two cases.
  const auto inter = std::dynamic_pointer_cast<InterstitialCampaign>(_moq.CampaignFor("level_open", {}, false));
  ASSERT_NE(inter, nullptr);
  EXPECT_EQ(inter->Screen.Type, SplashscreenType::LoaderSplash);
  EXPECT_EQ(inter->Screen.ExactTime, 20);
  const auto banner = std::dynamic_pointer_cast<BannerCampaign>(_moq.CampaignFor("bannerDefault", {}, false));
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->Position, BannerPosition::Bottom);

  // The table names its interstitial and banner spots otherwise than the game asks them, and is kept so.
  for (const std::string spot : {"levelOpened", "banner_default", "session_start", "set_completed", "anything"})
    EXPECT_EQ(_moq.CampaignFor(spot, {}, false), nullptr) << spot;
}

TEST_F(TovrikDefaultMoqTest, TheNewsPicturesAreShippedFilesOfAKindThatADownloadedPictureMayBe) {
  const auto news = _moq.CampaignFor("newsfeed_open", {}, false);
  ASSERT_NE(news, nullptr);
  for (const auto& product : WithProducts(news).Products) {
    // Not each product has a picture, and those without one are passed over.
    if (!product->Creative || !product->Creative->Resource) continue;
    const std::string& url = product->Creative->Resource->Url;
    SCOPED_TRACE(url);
    ASSERT_TRUE(url.starts_with("file://"));
    // A missing file gives empty bytes, which are neither PNG nor JPEG, so it fails at the next
    // check with its url in the trace.
    const std::string bytes = Files::ReadText(url.substr(std::string_view("file://").size())).value_or("");
    EXPECT_TRUE(PictureLimits::IsPng(bytes) || PictureLimits::IsJpeg(bytes));
    EXPECT_EQ(PictureLimits::Fault(bytes), std::nullopt);
  }
}

TEST_F(TovrikDefaultMoqTest, TheModeButtonSellsTheModeItIsAskedFor) {
  // The mode comes in as a parameter of the request and is built into the campaign's name, the
  // product's id and the payout.
  const auto wildwest = _moq.CampaignFor("mode_button_in_tab", {{"mode", std::string("wildwest")}}, false);
  EXPECT_EQ(wildwest->Name, "wildwest_campaign");
  EXPECT_EQ(WithProducts(wildwest).Products[0]->ProductID, "wildwest_product");
  EXPECT_THAT(Payout(*WithProducts(wildwest).Products[0]), ElementsAre("wildwest"));

  // Without a mode the request still gets a campaign: the mode's part of each name is empty, which
  // leaves only the suffixes, and the payout has one item with an empty bonus.
  const auto none = _moq.CampaignFor("mode_button_in_tab", {}, false);
  EXPECT_EQ(none->Name, "_campaign");
  EXPECT_EQ(WithProducts(none).Products[0]->ProductID, "_product");
  EXPECT_THAT(Payout(*WithProducts(none).Products[0]), ElementsAre(""));

  // This spot ignores the parameter and sells both modes together, as a product that is bought
  // once and kept.
  const auto special = _moq.CampaignFor("mode_button_special", {}, false);
  const auto& bundle = dynamic_cast<const InAppProduct&>(*WithProducts(special).Products[0]);
  EXPECT_FALSE(bundle.IsConsumable);
  EXPECT_THAT(Payout(bundle), ElementsAre("wildwest", "christmas"));

  // After the free levels, the mode's home page sells it the same way.
  for (const char* spot : {"mode_button_after_free_levels", "mode_task_after_free_levels"}) {
    const auto christmas = _moq.CampaignFor(spot, {{"mode", std::string("christmas")}}, false);
    EXPECT_THAT(Payout(*WithProducts(christmas).Products[0]), ElementsAre("christmas")) << spot;
  }
}

TEST_F(TovrikDefaultMoqTest, OffersStartAtEachCall) {
  const std::vector<LtoInfo> offers = _moq.ActiveLtoOffers();
  ASSERT_EQ(offers.size(), 24u);
  // Looked up by spot, so the test does not depend on the order of the offers.
  const auto second = std::ranges::find(offers, std::string("mainLto2"), &LtoInfo::Spot);
  ASSERT_NE(second, offers.end());
  EXPECT_EQ(second->CampaignName, "spr t2");
  // The offer runs for twenty seconds from its start, and the start is taken when the offers are
  // asked for.
  EXPECT_EQ(second->EndTime - second->StartTime, std::chrono::seconds(20));
  EXPECT_LE(second->StartTime, Time::UtcNow());
  EXPECT_TRUE(second->BadgeCreative.HasTimer);
  EXPECT_NE(std::ranges::find(offers, std::string("wildwestMainLto13"), &LtoInfo::Spot), offers.end());
}

TEST_F(TovrikDefaultMoqTest, AnEditorRunPlaysTheCannedCampaignsAndFeaturesThroughTheSdk) {
  TemporaryFolder data;
  Host editor({.DataFolder = data.Path(), .Editor = true});
  TovrikManager::Initialize({.EditorMoq = std::make_shared<TovrikDefaultMoq>()});
  const std::shared_ptr<ICampaign> shuffle = TovrikManager::CampaignFor("shuffleTapped");
  ASSERT_NE(shuffle, nullptr);
  EXPECT_EQ(shuffle->Type, CampaignType::RewardedVideo);
  // Features can be read by name before the wait below, while the parsed state is only expected
  // after it.
  EXPECT_EQ(TovrikManager::Features::GetDouble("hint_show_level"), 2);

  // Gives the manager time to deliver the features and offers; the checks that follow depend on
  // it.
  RunSeconds(1.2f);
  EXPECT_TRUE(TovrikManager::Features::IsCurrentFeaturesParsed());
  const auto badges = nlohmann::json::parse(TovrikManager::Features::GetString("mainScreenBadgesMap"));
  EXPECT_EQ(badges["right"][0], "mainEndlessChain");
  EXPECT_TRUE(TovrikManager::Features::GetBool("intro_video_skip"));

  // Each campaign of the canned offers stands at one spot: the registry takes them all, and logs no error.
  EXPECT_EQ(TovrikManager::Lto::GetActiveLtoOffers().size(), 24u);
  // The find and the later comparison with end call GetActiveLtoOffers separately, which works
  // only while it returns a reference to one and the same list.
  const auto endless =
      std::ranges::find(TovrikManager::Lto::GetActiveLtoOffers(), std::string("Endless Promo Independence Campaign"),
                        [](const std::shared_ptr<LtoInfo>& offer) { return offer->CampaignName; });
  ASSERT_NE(endless, TovrikManager::Lto::GetActiveLtoOffers().end());
  EXPECT_EQ((*endless)->Spot, "mainEndlessIndependent") << "the spot that the main screen's badges name";
  // A spot claimed by two campaigns would show up here as a logged error.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  // The manager's state is static and would outlast the test, so it is shut down while the host
  // and its folder still exist.
  TovrikManager::Shutdown();
}

}  // namespace
}  // namespace Kelvane::Tools
