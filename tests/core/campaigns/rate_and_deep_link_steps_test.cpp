/*
 * Plays the rating and deep-link steps of the campaign service in a running game. A test starts a
 * step and gets a task; Run then sends the driver commands that close its panels, waits, and
 * returns the result. Links already claimed are kept in the player's profile, which the tests read
 * to see whether a step used one up.
 */
#include "core/campaigns/tovrik_service.hpp"
#include "core/marketing/app_campaigns.hpp"
#include "core/profile/common_profile.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RateAndDeepLinkStepsTest : public GameTest {
 protected:
  // The service is resolved after the restart, so that it belongs to the game the test goes on to
  // drive.
  TovrikService& Runner() {
    Drive(fmt::format("restart --level 30\n{}\nuntil Play", TakeTheWelcome));
    return Resolve<TovrikService>();
  }

  /// A bonus whose one product asks for the link.
  static std::shared_ptr<const DeepLinkCampaign> Bonus(std::string link) {
    auto origin = std::make_shared<Tovrik::BonusCampaign>();
    origin->Type = Tovrik::CampaignType::Bonus;
    origin->Name = "link_gift";
    auto product = std::make_shared<Tovrik::BonusProduct>();
    product->ProductID = "link_gift";
    // The product asks for the gift link whatever link the campaign was opened with, so a test
    // makes a mismatch just by passing another one.
    product->Context = Tovrik::AttributeMap{{"required_deep_link", std::string("zovavod://gift")}};
    origin->Products.push_back(product);
    return std::make_shared<DeepLinkCampaign>(origin, std::move(link));
  }

  // The step is already under way when it is passed in. If it has not finished after the wait, its
  // result is not read; the caller gets Aborted, which none of these tests expects, so its own
  // comparison fails too.
  CampaignResult Run(Task<CampaignResult> step, std::string closing = "") {
    if (!closing.empty()) Drive(closing);
    Drive("wait 1");
    EXPECT_TRUE(step.IsCompleted());
    return step.IsCompleted() ? step.Result() : CampaignResult::Aborted;
  }

  // Leaves the panel open, so the caller has to close it before the step can finish.
  std::string ErrorText() {
    Drive("until ErrorPanel/Close");
    return Drive("ui")["nodes"].dump();
  }
};

TEST_F(RateAndDeepLinkStepsTest, ARateRequestIsAppliedWhenTheStoreOpensAndNothingWhenItIsClosed) {
  TovrikService& runner = Runner();
  const auto rate = std::make_shared<Tovrik::RateReviewCampaign>();
  auto first = runner.ShowRateReviewCampaign("settings", rate);
  EXPECT_EQ(Run(first, "until ReviewPrompt/Submit\ntap ReviewPrompt/Submit"), CampaignResult::Applied);

  // The second request is turned down in two places, the rating popup and the support popup that
  // follows, and gives None. Both requests are still reported, in order, with different results.
  auto second = runner.ShowRateReviewCampaign("settings", rate);
  EXPECT_EQ(
      Run(second, "until RatePopup/Close 5\ntap RatePopup/Close\nuntil SupportPopup/Cancel\ntap SupportPopup/Cancel"),
      CampaignResult::None);
  EXPECT_THAT(Events("rate_review_shown"), ElementsAre(Json{{"result", "store_open"}}, Json{{"result", "closed"}}));
}

TEST_F(RateAndDeepLinkStepsTest, ADeepLinkBonusIsShownOnlyForItsOwnLinkAndClaimedOnce) {
  TovrikService& runner = Runner();
  // Spelled with the type that Bonus returns, because the braced list in the loop needs elements
  // of one type. The three cases are a campaign with no origin, one with an empty link and one
  // with the wrong link.
  const std::shared_ptr<const DeepLinkCampaign> orphan = std::make_shared<DeepLinkCampaign>(nullptr, "zovavod://gift");
  for (const auto& campaign : {orphan, Bonus(""), Bonus("zovavod://other")}) {
    auto step = runner.ShowDeepLinkCampaign("deeplink", "", campaign, {}, {});
    EXPECT_THAT(ErrorText(), HasSubstr("This bonus is no longer available.")) << campaign->Deeplink;
    EXPECT_EQ(Run(step, "tap ErrorPanel/Close"), CampaignResult::None);
  }
  // A refused bonus must not use up a link, or the valid claim below would be turned away as a
  // repeat.
  EXPECT_THAT(Resolve<CommonProfile>().UsedDeepLinks, IsEmpty());

  // The claim completes without a tap. It records the link, and that record is what makes the next
  // attempt fail with a different message.
  auto claimed = runner.ShowDeepLinkCampaign("deeplink", "", Bonus("zovavod://gift"), {}, {});
  EXPECT_EQ(Run(claimed), CampaignResult::Applied);
  EXPECT_THAT(Resolve<CommonProfile>().UsedDeepLinks, ElementsAre("zovavod://gift"));

  auto again = runner.ShowDeepLinkCampaign("deeplink", "", Bonus("zovavod://gift"), {}, {});
  EXPECT_THAT(ErrorText(), HasSubstr("You have already claimed this bonus."));
  EXPECT_EQ(Run(again, "tap ErrorPanel/Close"), CampaignResult::None);
}

TEST_F(RateAndDeepLinkStepsTest, ADeepLinkBonusWithoutProductsOfTheTypeIsReportedWithoutAnyPanel) {
  TovrikService& runner = Runner();
  // The product type "hint" matches nothing in this bonus, so the link itself is right but there
  // is nothing to give. The link stays unused.
  auto step = runner.ShowDeepLinkCampaign("deeplink", "hint", Bonus("zovavod://gift"), {}, {});
  EXPECT_EQ(Run(step), CampaignResult::None);
  EXPECT_FALSE(Drive("visible ErrorPanel")["visible"].get<bool>());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No products in campaign: link_gift. ProductType: hint")));
  EXPECT_THAT(Resolve<CommonProfile>().UsedDeepLinks, IsEmpty());
}

}  // namespace
}  // namespace Kelvane::Core
