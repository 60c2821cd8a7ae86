/*
 * Follows the campaign steps that lead out of the game or to the share sheet, and checks when they
 * pay, what they open and what the player is told. Tests restart the game through Runner(), hand a
 * product to PurchaseProduct, imitate leaving and returning with focus and link commands, and let
 * Finish() collect the result. The wallet shows payments, the links journal shows what was really
 * opened, and the profile remembers deep links that have been used.
 */
#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/device/external_links.hpp"
#include "core/marketing/app_campaigns.hpp"
#include "core/marketing/tovrik_config.hpp"
#include "core/profile/common_profile.hpp"
#include "core/social/social_platform.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/frame_loop.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(ExternalLinks, OnlyCallWebMailAndStoreLinksAreOpenable) {
  const struct {
    const char* Url;
    bool Openable;
  } cases[] = {{"tel:+491234", true},           {"https://example.org", true},
               {"http://example.org", true},    {"mailto:a@example.org", true},
               {"market://details?id=x", true}, {"https://", false},
               {"file:///etc/passwd", false},   {"javascript:alert(1)", false},
               {"zovavod://gift", false},       {"intent://x#Intent;end", false},
               {" https://example.org", false}, {"", false}};
  for (const auto& [url, openable] : cases) EXPECT_EQ(ExternalLinks::IsOpenable(url), openable) << url;
}

/// A share sheet that the player closes without sharing.
class ClosedShareSheet final : public IShareSheet {
 public:
  // The answer is posted to the frame loop, so it arrives after Show has returned. The callback is
  // copied into the posted function because the parameter is gone by then.
  void Show(const ShareSheet&, std::function<void(ShareResult, std::string)> onDone) override {
    FrameLoop::Post([onDone] { onDone(ShareResult::NotShared, ""); });
  }
};

class LinkAndPromoStepsTest : public GameTest {
 protected:
  // The service is resolved after the restart, so it belongs to the game now running. A test that
  // calls this twice must go on with the second reference.
  TovrikService& Runner() {
    Drive("restart --level 30\nuntil Play");
    return Resolve<TovrikService>();
  }
  static std::shared_ptr<const Tovrik::ICampaign> Campaign(std::string name) {
    auto campaign = std::make_shared<Tovrik::BonusCampaign>();
    campaign->Type = Tovrik::CampaignType::Mixed;
    campaign->Name = std::move(name);
    return campaign;
  }
  static Tovrik::AttributeMap TwoHints() {
    return {{"items", std::make_shared<const Json>(Json::parse(R"([{"bonus": "hint", "count": 2}])"))}};
  }
  /// A link out of the game that pays two hints, when it comes back with `required` if that is not empty.
  static ProductDef Link(std::string url, std::string required) {
    // The payment and the required deep link travel in the same context. An empty `required`
    // leaves its key out altogether, which is how a link that pays for the visit alone is made.
    auto origin = std::make_shared<Tovrik::ExternalLinkProduct>();
    origin->ProductID = "visit";
    origin->Link = std::move(url);
    origin->Context = TwoHints();
    if (!required.empty()) (*origin->Context)["required_deep_link"] = required;
    return ProductDef(origin);
  }
  // The check does not stop the test, so an unfinished step returns Aborted instead of having a
  // result read that it does not have yet. None of the tests expects Aborted, so their comparisons
  // fail too.
  CampaignResult Finish(Task<CampaignResult> step) {
    Drive("wait 1");
    EXPECT_TRUE(step.IsCompleted());
    return step.IsCompleted() ? step.Result() : CampaignResult::Aborted;
  }
  int Hints() { return static_cast<int>(Resolve<Wallet>().Currencies.Get("hint").Value()); }
  std::vector<Json> Links() { return Drive("journal links")["lines"].get<std::vector<Json>>(); }
  bool ErrorShown() { return Drive("visible ErrorPanel")["visible"].get<bool>(); }
};

TEST_F(LinkAndPromoStepsTest, ALinkPaysWhenTheGameComesBackWithItsDeepLinkAndOnlyOnce) {
  TovrikService& runner = Runner();
  const int hints = Hints();
  auto step =
      runner.PurchaseProduct(Link("https://example.org/farm", "zovavod://visit"), "news", Campaign("visit"), {});
  Drive("focus off\nwait 2");
  EXPECT_FALSE(step.IsCompleted()) << "The step waits for the game to come back";
  // The deep link comes in before the focus returns, so the step already finds it when it looks at
  // how the player came back.
  Drive("link zovavod://visit\nfocus on");
  EXPECT_EQ(Finish(step), CampaignResult::Applied);
  EXPECT_EQ(Hints(), hints + 2);
  EXPECT_THAT(Resolve<CommonProfile>().UsedDeepLinks, ElementsAre("zovavod://visit"));
  EXPECT_THAT(Links(), ElementsAre(Json{{"url", "https://example.org/farm"}}));

  // The product and deep link are the same as before, but the link now stands in UsedDeepLinks, so
  // the step gives None and the hints stay at two more than at the start.
  auto again =
      runner.PurchaseProduct(Link("https://example.org/farm", "zovavod://visit"), "news", Campaign("visit"), {});
  Drive("focus off\nlink zovavod://visit\nfocus on");
  EXPECT_EQ(Finish(again), CampaignResult::None);
  // The step has already ended with None when the panel is looked for, so its result does not wait
  // for the player to close it.
  Drive("until ErrorPanel/Close");
  EXPECT_THAT(Drive("ui")["nodes"].dump(), HasSubstr("You have already claimed this bonus."));
  Drive("tap ErrorPanel/Close\nwait 1");
  EXPECT_EQ(Hints(), hints + 2);
}

TEST_F(LinkAndPromoStepsTest, ALinkWithoutARequiredDeepLinkPaysEveryVisitAndAWrongOneNever) {
  TovrikService& runner = Runner();
  const int hints = Hints();
  // Without a required link there is nothing to remember, so both visits pay: 2 * 2 = 4 hints, and
  // UsedDeepLinks is still empty at the end.
  for (int visit = 0; visit < 2; ++visit)
    EXPECT_EQ(Finish(runner.PurchaseProduct(Link("tel:+49301234", ""), "news", Campaign("call"), {})),
              CampaignResult::Applied);
  EXPECT_EQ(Hints(), hints + 4);

  auto wrong = runner.PurchaseProduct(Link("https://example.org", "zovavod://visit"), "news", Campaign("visit"), {});
  // A link did arrive, but not the required one. It pays nothing, is not recorded as used, and
  // brings a different message from the one for a bonus already claimed.
  Drive("focus off\nlink zovavod://other\nfocus on");
  EXPECT_EQ(Finish(wrong), CampaignResult::None);
  Drive("until ErrorPanel/Close");
  EXPECT_THAT(Drive("ui")["nodes"].dump(), HasSubstr("This bonus is no longer available."));
  Drive("tap ErrorPanel/Close\nwait 1");
  EXPECT_EQ(Hints(), hints + 4);
  EXPECT_THAT(Resolve<CommonProfile>().UsedDeepLinks, IsEmpty());
}

TEST_F(LinkAndPromoStepsTest, AComebackWithoutTheLinkTellsThePlayerOnlyWhenTheSettingAsks) {
  TovrikService& runner = Runner();
  // No deep link is sent at all. By default the step ends quietly with None, so a player who
  // simply comes back sees no error.
  EXPECT_EQ(Finish(runner.PurchaseProduct(Link("https://example.org", "zovavod://visit"), "news", Campaign("v"), {})),
            CampaignResult::None);
  EXPECT_FALSE(ErrorShown());

  // Set on the running game's config after Runner(), and it takes effect on the next purchase
  // without another restart.
  Resolve<TovrikConfig>().DeepLinkBonusNotUsedError = true;
  auto told = runner.PurchaseProduct(Link("https://example.org", "zovavod://visit"), "news", Campaign("v"), {});
  EXPECT_EQ(Finish(told), CampaignResult::None);
  Drive("until ErrorPanel/Close");
  Drive("tap ErrorPanel/Close\nwait 1");
}

TEST_F(LinkAndPromoStepsTest, ALinkOfAnotherSchemeIsNeverOpened) {
  TovrikService& runner = Runner();
  // The result None alone would not prove much, since a missing deep link gives it too; the empty
  // links journal is what shows that nothing was opened.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "intent://x#Intent;end"})
    EXPECT_EQ(Finish(runner.PurchaseProduct(Link(url, "zovavod://visit"), "news", Campaign("v"), {})),
              CampaignResult::None);
  EXPECT_THAT(Links(), IsEmpty());
}

TEST_F(LinkAndPromoStepsTest, SharingTheAppPaysNothingAndNamesTheCampaignOnlyWhileItShares) {
  ClosedShareSheet closed;
  TovrikService& runner = Runner();
  auto promotion = std::make_shared<Tovrik::PromoCampaign>();
  promotion->Type = Tovrik::CampaignType::CrossPromo;
  promotion->Name = "share_farm";
  // This attribute turns the promotion into a request to share the app; no destination is set, and
  // the step goes to the share sheet.
  promotion->Screen.Attributes = Tovrik::AttributeMap{{"share_app", true}};
  const auto share = std::make_shared<const PromoProduct>(promotion);
  const int hints = Hints();
  EXPECT_EQ(Finish(runner.PurchaseProduct(ProductDef(share), "pause", promotion, {})), CampaignResult::Applied);
  ASSERT_EQ(Events("sharing_tapped").size(), 1u);
  EXPECT_EQ(Events("sharing_tapped")[0]["source"], "share_farm");
  EXPECT_EQ(Hints(), hints);

  // The sheet is replaced before the second Runner(), whose restarted game then gets NotShared as
  // its answer. The step turns that into Declined, where the first share gave Applied.
  Replace<IShareSheet>(closed);
  TovrikService& again = Runner();
  EXPECT_EQ(Finish(again.PurchaseProduct(ProductDef(share), "pause", promotion, {})), CampaignResult::Declined);
  // Logged by hand once the campaign's share is over. The source must be back to "settings"; if it
  // still read "share_farm", later shares by the player would be credited to the campaign.
  Resolve<AnalyticsService>().LogEvent(ShareTappedEvent("clipboard"));
  EXPECT_EQ(Events("sharing_tapped").back()["source"], "settings");
}

TEST_F(LinkAndPromoStepsTest, APromotionOpensItsDestinationAndPaysNothing) {
  TovrikService& runner = Runner();
  auto promotion = std::make_shared<Tovrik::PromoCampaign>();
  promotion->Type = Tovrik::CampaignType::CrossPromo;
  promotion->Name = "other_game";
  // Here the destination does the work: the step opens this link and reports Applied without
  // waiting for a deep link or a change of focus.
  promotion->Destination = {Tovrik::DestinationType::Link, "https://example.org/other"};
  const int hints = Hints();
  auto step =
      runner.PurchaseProduct(ProductDef(std::make_shared<const PromoProduct>(promotion)), "pause", promotion, {});
  EXPECT_EQ(Finish(step), CampaignResult::Applied);
  EXPECT_THAT(Links(), ElementsAre(Json{{"url", "https://example.org/other"}}));
  EXPECT_EQ(Hints(), hints);
}

TEST_F(LinkAndPromoStepsTest, AnotherAppsPageCountsOnlyWhenTheCampaignWasUpdatedMeanwhile) {
  TovrikService& runner = Runner();
  // The page carries two hints in its context, but nothing updates the campaign before the step
  // ends, so it gives None and the hints stay unpaid. The journal still shows that the store page
  // was opened.
  auto page = std::make_shared<Tovrik::CrossPromoProduct>();
  page->ProductID = "other_app";
  page->PromoUrl = "market://details?id=com.example.other";
  page->Context = TwoHints();
  const int hints = Hints();
  EXPECT_EQ(Finish(runner.PurchaseProduct(ProductDef(page), "pause", Campaign("cross"), {})), CampaignResult::None);
  EXPECT_EQ(Hints(), hints);
  EXPECT_THAT(Links(), ElementsAre(Json{{"url", "market://details?id=com.example.other"}}));
}

}  // namespace
}  // namespace Kelvane::Core
