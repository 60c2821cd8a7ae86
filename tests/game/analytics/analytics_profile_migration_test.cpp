/*
 * Drives a running game through script commands and compares the old analytics section with the
 * common profile that takes over its records. The migration tests write a section file or leave it
 * out, start a level, and then read both profiles and the saved file. The purchase tests feed
 * hand-made purchases to a handler built on the running game's services and read back the events
 * it sent. A last test checks a plain string formatter without a game.
 */
#include "core/analytics/analytics_service.hpp"
#include "core/attribution/currency_rates.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/profile/common_profile.hpp"
#include "game/analytics/analytics_purchase_handler.hpp"
#include "game/analytics/custom_logs.hpp"
#include "game/analytics/old_analytics_profile.hpp"
#include "sdk/model/campaigns.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

using AnalyticsMigrationTest = GameTest;

TEST_F(AnalyticsMigrationTest, AnOldSectionsMilestonesMoveOnceIntoTheCommonRecords) {
  // Two tokens of one milestone, one token that names none, and twelve videos.
  Drive(
      R"(write profiles/AnalyticsProfile.json {"Version": "4.0.0", "SentEvents": ["lp0005", "lp0001", "lp0005", "gone"], "RewardedShownCounter": 12})");
  Drive("until-level");
  const auto& common = Resolve<Core::CommonProfile>();
  // "lp0005" is listed twice and first, yet one "5_level_passed" results and stands after
  // "1_level_passed"; "gone" leaves no trace.
  EXPECT_THAT(common.AdjustUniqueEventsSent, ElementsAre("1_level_passed", "5_level_passed"));
  // Counts are rounded down to a multiple of the step: 12 videos give 10 for steps of ten, and
  // also 10 for steps of five.
  EXPECT_THAT(common.AdjustRepeatableEventsSent,
              UnorderedElementsAre(Pair("10_rewarded_videos", 10), Pair("5_rewarded_videos", 10)));
  EXPECT_TRUE(Resolve<AnalyticsProfile>().Transfered);

  // Once moved, the old records change nothing more, even if they grew.
  Resolve<AnalyticsProfile>().RewardedShownCounter = 40;
  Drive("focus off\nwait 0.5\nfocus on");
  Drive("restart\nuntil-level");
  // A second move would have turned both entries into 40, which is a multiple of ten and of five.
  EXPECT_THAT(Resolve<Core::CommonProfile>().AdjustRepeatableEventsSent,
              UnorderedElementsAre(Pair("10_rewarded_videos", 10), Pair("5_rewarded_videos", 10)));
  EXPECT_EQ(Drive("file profiles/AnalyticsProfile.json")["content"]["Transfered"], true);
}

TEST_F(AnalyticsMigrationTest, ANewInstallOnlyMarksItsSectionAsTransferred) {
  Drive("until-level");
  EXPECT_TRUE(Resolve<AnalyticsProfile>().Transfered);
  // With no old records the flag is set all the same, so records that appear later in the old
  // section are not mistaken for ones still to be moved.
  EXPECT_THAT(Resolve<Core::CommonProfile>().AdjustUniqueEventsSent, IsEmpty());
  EXPECT_THAT(Resolve<Core::CommonProfile>().AdjustRepeatableEventsSent, IsEmpty());
}

class AnalyticsPurchaseTest : public GameTest {
 protected:
  AnalyticsPurchaseTest() {
    Drive("until-level");
    // The handler needs services of a started game, so it is built after the drive and held in an
    // optional until then.
    _handler.emplace(Resolve<Core::AnalyticsService>(), Resolve<Core::CommonProfile>(), Resolve<Core::CurrencyRates>());
  }

  static Core::PurchaseInfo Payout(Core::ProductSource source, bool fromCampaign,
                                   std::optional<Tovrik::AttributeMap> context = std::nullopt) {
    std::shared_ptr<const Tovrik::ICampaign> campaign;
    if (fromCampaign) campaign = std::make_shared<Tovrik::BonusCampaign>();
    return Core::PurchaseInfo(Tovrik::ProductType::Consumable, source, "pack", "4.99 GBP", 4.99, "GBP", "spot", "",
                              campaign, {}, std::move(context));
  }

  std::optional<AnalyticsPurchaseHandler> _handler;
};

TEST_F(AnalyticsPurchaseTest, OnlyAFirstRealMoneyPurchaseFromACampaignIsReportedInDollars) {
  _handler->ApplyPurchase(Payout(Core::ProductSource::RewardedVideo, true));
  _handler->ApplyPurchase(Payout(Core::ProductSource::InApp, false));
  // A video from a campaign and a real purchase without one both miss a condition, and neither
  // uses up the one report.
  EXPECT_THAT(Events("first_payment"), IsEmpty());
  _handler->ApplyPurchase(Payout(Core::ProductSource::Subscription, true));
  // The price of 4.99 GBP becomes "6.32", about 1.27 dollars to the pound, sent as text with two
  // decimals.
  EXPECT_THAT(Events("first_payment"), ElementsAre(Json{{"currency", "USD"}, {"val", "6.32"}}));
  _handler->ApplyPurchase(Payout(Core::ProductSource::InApp, true));
  EXPECT_EQ(Events("first_payment").size(), 1u) << "once per install";
}

TEST_F(AnalyticsPurchaseTest, ALinkProductNamesItsOwnEvent) {
  _handler->ApplyPurchase(Payout(Core::ProductSource::InternalLink, false, Tovrik::AttributeMap{}));
  _handler->ApplyPurchase(Payout(Core::ProductSource::Bonus, false, Tovrik::AttributeMap{{"custom_event", "nope"}}));
  _handler->ApplyPurchase(
      Payout(Core::ProductSource::InternalLink, false, Tovrik::AttributeMap{{"custom_event", "summer_link"}}));
  // A link without the attribute and a bonus with it send nothing under these names; the event
  // that is sent carries an empty object.
  EXPECT_EQ(Events("summer_link"), std::vector<Json>{Json::object()});
  EXPECT_THAT(Events("nope"), IsEmpty());
}

TEST(CustomLogs, FillsEachPlaceholderWithTheJsonOfItsValueAndNothingForAnAbsentOne) {
  using CommonServices::CustomLogs;
  // Text keeps its JSON quotes, and the absent value leaves two spaces between the slashes.
  EXPECT_EQ(CustomLogs::Fill("{0} / {1} / {2}", {Json{{"a", 1}}, std::nullopt, Json("text")}),
            R"({"a":1} /  / "text")");
  // One index out of range leaves the whole format untouched, so even {0}, which has a value,
  // stays unfilled.
  EXPECT_EQ(CustomLogs::Fill("{0} {5}", {Json(1)}), "{0} {5}") << "a broken format is written as it is";
}

}  // namespace
}  // namespace Kelvane::Zovavod
