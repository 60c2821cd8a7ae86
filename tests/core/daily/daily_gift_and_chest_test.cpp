/*
 * Checks the payout rules of the daily gift and the progress chest, without any scene. Both
 * fixtures write grades as JSON into the fake remote config, and the processors turn them into the
 * current model. A gift is driven by a next date saved in the common profile, a chest by points
 * kept there. In both, ModifyProducts fills the products and an Applied result moves the grade on.
 * Tests that change the config build a new processor over the same profile.
 */
#include <gmock/gmock.h>

#include "core/daily/daily_gift_processor.hpp"
#include "core/daily/progress_chest_processor.hpp"
#include "core/network/network_time_service.hpp"
#include "tests/core/daily/daily_world.hpp"

namespace Kelvane::Core {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;

ProductDef Product(ProductSource source, std::vector<PayoutDef> payouts = {}) {
  return ProductDef("p", Tovrik::ProductType::Consumable, source, std::move(payouts), {});
}

class DailyGiftTest : public DailyTest {
 protected:
  DailyGiftTest() {
    // _gift is constructed before this body runs, so it has to read the grades later than in its
    // constructor. The frames let the two forgotten loads proceed before a test starts.
    _values.Values[DailyGiftProcessor::ConfigFeatureId] =
        R"([{"daily_gift_grade": 0, "daily_gift_time": 3600, "items": [{"bonus": "hint", "count": 1}]},
            {"daily_gift_grade": 1, "daily_gift_time": 7200, "items": [{"bonus": "coins", "count": 30}]}])";
    _remote.Load().Forget();
    _networkTime.Load().Forget();
    RunFrames();
  }

  NetworkTimeService _networkTime{nullptr};
  DailyGiftProcessor _gift{_analytics, _networkTime, _common, _remote};
};

// Grade 0 waits 3600 s, so the first date is start + 1 h. After the claim grade 1 counts, and its
// 7200 s give 2 h from the moment of the claim.
TEST_F(DailyGiftTest, TheFirstGiftIsDueOneWaitAfterTheStartAndEachClaimWaitsTheNextGradesTime) {
  const DateTime start = _networkTime.UtcNow();
  _gift.Initialize();
  RunFrames();
  EXPECT_EQ(_gift.NextDate(), start + hours(1));
  EXPECT_FALSE(_gift.NextDatePassed());

  _clock.Advance(hours(1));
  EXPECT_TRUE(_gift.NextDatePassed());
  // Due, but not handed out while the server's time is unknown.
  EXPECT_FALSE(_gift.IsAvailable());

  // The gift of one hint is added behind a payout that is already there, and a RewardedVideo
  // product gets it doubled: 1 becomes 2.
  std::vector<ProductDef> products{Product(ProductSource::Bonus, {{"kept", 1}}), Product(ProductSource::RewardedVideo)};
  _gift.ModifyProducts(products);
  EXPECT_EQ(products[0].ToString(), "p (Consumable - Bonus). Payout: kept=(1); hint=(1); ");
  EXPECT_EQ(products[1].ToString(), "p (Consumable - RewardedVideo). Payout: hint=(2); ");

  _gift.PreprocessShow();
  _gift.ProcessPurchase(CampaignResult::Declined);
  EXPECT_EQ(_common.DailyGiftGrade.Value(), 0);
  _gift.ProcessPurchase(CampaignResult::Applied);
  EXPECT_EQ(_common.DailyGiftGrade.Value(), 1);
  EXPECT_EQ(_gift.NextDateLeft(), hours(2));

  // Past the last grade the last gift and its wait repeat.
  _gift.ProcessPurchase(CampaignResult::Applied);
  EXPECT_EQ(_common.DailyGiftGrade.Value(), 2);
  EXPECT_EQ(_gift.GetCurrentModel()->Items[0].Bonus, "coins");
  EXPECT_EQ(_gift.NextDateLeft(), hours(2));

  // A restart keeps the saved date.
  DailyGiftProcessor restarted{_analytics, _networkTime, _common, _remote};
  restarted.Initialize();
  RunFrames();
  EXPECT_EQ(restarted.NextDate(), _gift.NextDate());
  // One PreprocessShow and two applied purchases came before, yet the journal holds a single
  // event, and the restart adds none.
  EXPECT_THAT(Events(), ElementsAre("daily_gift"));
}

TEST_F(DailyGiftTest, WithoutGradesThereIsNoGiftAndNoDate) {
  _values.Values.clear();
  DailyGiftProcessor gift{_analytics, _networkTime, _common, _remote};
  gift.Initialize();
  RunFrames();
  EXPECT_FALSE(gift.GetCurrentModel());
  EXPECT_FALSE(_common.DailyGiftAvailableDate.Value());
}

TEST_F(DailyGiftTest, AGradeThatWaitsNoTimeOrMoreThanAYearIsLeftOutByName) {
  // 0.5 is positive but still refused, and 31700000 s is more than 366 days (31622400 s). NaN is
  // quoted because JSON has no literal for it, and the warning repeats the quotes.
  for (const char* time : {"-5", "0", "0.5", "31700000", "\"NaN\""}) {
    SCOPED_TRACE(time);
    _values.Values[DailyGiftProcessor::ConfigFeatureId] = fmt::format(
        R"([{{"daily_gift_grade": 0, "daily_gift_time": {}, "items": [{{"bonus": "hint", "count": 1}}]}},
            {{"daily_gift_grade": 1, "daily_gift_time": 7200, "items": []}}])",
        time);
    DailyGiftProcessor gift{_analytics, _networkTime, _common, _remote};
    ASSERT_TRUE(gift.GetCurrentModel());
    // The profile still stands at grade 0, but with that entry left out the remaining one is used.
    EXPECT_EQ(gift.GetCurrentModel()->Grade, 1);
    EXPECT_EQ(gift.GetCurrentModel()->Time, 7200);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(fmt::format("{} is outside", time))));
  }
  _values.Values[DailyGiftProcessor::ConfigFeatureId] =
      R"([{"daily_gift_grade": 0, "daily_gift_time": -1, "items": [{"bonus": "hint", "count": 1}]}])";
  DailyGiftProcessor gift{_analytics, _networkTime, _common, _remote};
  gift.Initialize();
  RunFrames();
  EXPECT_FALSE(gift.GetCurrentModel());
  EXPECT_FALSE(_common.DailyGiftAvailableDate.Value()) << "no gift is due at all";
}

TEST_F(DailyGiftTest, AGiftOrChestTakesOneBonusProductAloneOrBesideOneVideo) {
  struct Case {
    std::vector<ProductSource> Sources;
    bool Valid;
    const char* Logged;
  };
  using enum ProductSource;
  const std::vector<Case> cases{
      {{Bonus}, true, nullptr},
      {{Bonus, RewardedVideo}, true, nullptr},
      {{Bonus, InApp}, false, "DailyGiftProcessor: Invalid products setup"},
      {{RewardedVideo}, false, "DailyGiftProcessor: Missing required product with source Bonus"}};
  for (const Case& each : cases) {
    std::vector<ProductDef> products;
    for (const ProductSource source : each.Sources) products.push_back(Product(source));
    EXPECT_EQ(_gift.IsValidProducts(products), each.Valid);
    // Taking the errors empties the list, so each case sees only its own: a refused setup logs
    // exactly one.
    const std::vector<std::string> errors = TakeErrors();
    if (each.Logged) {
      ASSERT_EQ(errors.size(), 1);
      EXPECT_THAT(errors[0], testing::HasSubstr(each.Logged));
    } else {
      EXPECT_THAT(errors, IsEmpty());
    }
  }
}

// Grade 0 opens at 5 points, grade 1 at 8. ProgressChestPoints is what has been earned,
// ProgressChestLastPoints how far the fill has been shown.
class ProgressChestTest : public DailyTest {
 protected:
  ProgressChestTest() {
    _values.Values[ProgressChestProcessor::ConfigFeatureId] =
        R"([{"progress_chest_grade": 0, "progress_chest_capacity": 5, "items": [{"bonus": "lamp", "count": 1}]},
            {"progress_chest_grade": 1, "progress_chest_capacity": 8, "items": [{"bonus": "hint", "count": 2}]}])";
    _common.ProgressChestLastPoints.Set(0);
  }

  ProgressChestProcessor _chest{_analytics, _campaigns, _remote, _common};
};

TEST_F(ProgressChestTest, PointsFillTheChestToItsCapacityAndAnAppliedChestStartsTheNextGrade) {
  // Four of five points leave the chest shut, the fifth opens it and the sixth is dropped.
  for (int point = 0; point < 4; ++point) _chest.AddProgress();
  EXPECT_FALSE(_chest.IsAvailable());
  _chest.AddProgress();
  _chest.AddProgress();
  EXPECT_EQ(_common.ProgressChestPoints.Value(), 5);
  EXPECT_TRUE(_chest.IsAvailable());

  std::vector<ProductDef> products{Product(ProductSource::Bonus), Product(ProductSource::RewardedVideo)};
  _chest.ModifyProducts(products);
  EXPECT_EQ(products[1].ToString(), "p (Consumable - RewardedVideo). Payout: lamp=(2); ");
  // Both counters must go back to 0 together. With the shown fill left at 5, the next chest would
  // count as caught up before its own points were shown.
  _chest.ProcessPurchase(CampaignResult::Applied);
  EXPECT_EQ(_common.ProgressChestGrade.Value(), 1);
  EXPECT_EQ(_common.ProgressChestPoints.Value(), 0);
  EXPECT_EQ(_common.ProgressChestLastPoints.Value(), 0);
  EXPECT_EQ(_chest.GetCurrentModel()->Capacity, 8);

  // The grade stops one past the last, where the last chest repeats.
  _chest.ProcessPurchase(CampaignResult::Applied);
  // An applied result moves the grade without asking for points: these two come with 0 of 8.
  _chest.ProcessPurchase(CampaignResult::Applied);
  EXPECT_EQ(_common.ProgressChestGrade.Value(), 2);
  EXPECT_EQ(_chest.GetCurrentModel()->Capacity, 8);
}

TEST_F(ProgressChestTest, PointsAboveAServedCapacityComeDownToIt) {
  _common.ProgressChestPoints.Set(40);
  EXPECT_TRUE(_chest.IsAvailable());
  EXPECT_EQ(_common.ProgressChestPoints.Value(), 5);
}

TEST_F(ProgressChestTest, TheClaimWaitsUntilTheFillHasCaughtUp) {
  // FakeCampaigns offers a campaign only at spots with an entry in Results, so without this line
  // nothing could run at all.
  _campaigns.Results[ProgressChestProcessor::Spot] = CampaignResult::Declined;
  _common.ProgressChestPoints.Set(5);
  _common.ProgressChestLastPoints.Set(3);
  _chest.ClaimIfPossible().Forget();
  RunFrames(3);
  EXPECT_THAT(_campaigns.Ran, IsEmpty());
  // 6 is past the 5 points, so the wait must not insist on an exact match.
  _common.ProgressChestLastPoints.Set(6);
  RunFrames(2);
  EXPECT_THAT(_campaigns.Ran, ElementsAre("progress_chest"));
}

TEST_F(ProgressChestTest, ServedGradesThatCannotOpenAreLeftOut) {
  _values.Values[ProgressChestProcessor::ConfigFeatureId] =
      R"([{"progress_chest_grade": 0, "progress_chest_capacity": 0, "items": []},
          {"progress_chest_grade": 1, "progress_chest_capacity": 3, "items": [{"bonus": "lamp", "count": -4}]}])";
  // Capacity 0 would be full without a single point, so that grade is dropped. The next one is
  // kept, with its count of -4 raised to 0.
  ProgressChestProcessor chest{_analytics, _campaigns, _remote, _common};
  EXPECT_EQ(chest.GetCurrentModel()->Capacity, 3);
  EXPECT_EQ(chest.GetCurrentModel()->Items.at(0).Count, 0);
  _values.Values[ProgressChestProcessor::ConfigFeatureId] = "not json";
  ProgressChestProcessor broken{_analytics, _campaigns, _remote, _common};
  EXPECT_FALSE(broken.GetCurrentModel());
  EXPECT_FALSE(broken.IsAvailable());
}

}  // namespace
}  // namespace Kelvane::Core
