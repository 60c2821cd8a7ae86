/*
 * Exercises endless promo offers from activation to completion, and the stage bar that goes with
 * them. A test builds a campaign with Chain, makes its offer active through the fake SDK, lets a
 * processor open the record kept in the profile, and then feeds it purchases or delivered orders.
 * The processors move the step and the points in that record, pay the stages and complete the
 * offer, while the bar only follows the points. Results are read from the record, the SDK's list
 * of calls and the purchase recorder. Activate has to come before Initialize, which refuses a
 * campaign without an active offer.
 */
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/app/components.hpp"
#include "core/audio/audio_config.hpp"
#include "core/audio/audio_service.hpp"
#include "core/endless/endless_promo_processor.hpp"
#include "core/endless/endless_promo_progress_handler.hpp"
#include "core/endless/endless_promo_progress_panel.hpp"
#include "engine/ui/graphics/text.hpp"
#include "tests/support/interface_test.hpp"
#include "tests/support/purchase_recorder.hpp"
#include "tests/support/runner_world.hpp"

namespace Kelvane::Core {
namespace {

using namespace Tovrik;
using enum CampaignResult;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Json = nlohmann::ordered_json;

/// A product of an offer: its kind, and its context as JSON, or none.
template <class Product>
std::shared_ptr<ICampaignProduct> ProductOf(std::string id, std::optional<std::string_view> context) {
  // No context and an empty one are different inputs: std::nullopt leaves Context unset, while
  // "{}" sets it to attributes without entries.
  auto product = std::make_shared<Product>();
  product->ProductID = std::move(id);
  if (context) product->Context = AttributesFromJson(Json::parse(*context));
  return product;
}

/// A purchase that reaches the app, by its custom source and its payouts.
std::string SourceAndPayouts(const PurchaseInfo& info) {
  std::string line = info.CustomProductSource + " at " + info.Placement + ":";
  // Payouts of one purchase share a line, so a chest of 100 coins and a shuffle ends in "coinsx100
  // shufflex1", and two stages paid together still give two lines.
  for (const PayoutDef& payout : info.Bonuses) line += fmt::format(" {}x{}", payout.Type, payout.Quantity);
  return line;
}

/// The presenter's side of the stage bar, which notes the stages it is told of.
struct Hooks final : IEndlessPromoProgressHooks {
  Task<> SetRewardTooltip(Ref<EndlessPromoTooltipItem>, EndlessPromoStageData stage) override {
    // Target is the size of the stage itself and not a running total: the second stage of 10, 20
    // and 30 is noted as 20.
    Tooltips.push_back(stage.Target);
    return {};
  }
  // Answers at once, so the bar's movement is not held back by the presenter.
  Task<bool> TryWaitBeforeProgressBar() override { return FromResult(true); }
  Task<> OnProgressStageFill(std::vector<PayoutDef> payouts, CancellationToken) override {
    // Only the first payout is noted, which is why the red chest of coins and a shuffle appears as
    // "coins".
    Filled.push_back(payouts.empty() ? "" : payouts.front().Type);
    return {};
  }
  std::vector<int> Tooltips;
  std::vector<std::string> Filled;
};

// Holds a profile, a fake SDK and both processors over the same state, so that a test can change
// the profile behind a processor's back and see what the processor makes of it.
class EndlessPromoTest : public InterfaceTest {
 public:
  EndlessPromoTest() {
    RegisterCoreComponents(_world.Registry());
    // Both are optional in the profile and are dereferenced without a check below, so they must
    // exist before a test body runs.
    _profile.BundleInfo.emplace();
    _profile.DeleteInfo.emplace();
  }
  // The manager is reached through static calls and outlives the fixture, so it is shut down here
  // to keep one test's offers from reaching the next.
  ~EndlessPromoTest() override { TovrikManager::Shutdown(); }

  /// Makes the offer of a campaign active at a spot.
  void Activate(std::string campaign, std::string spot) {
    LtoInfo offer;
    offer.CampaignName = std::move(campaign);
    offer.Spot = std::move(spot);
    offer.EndTime = Time::UtcNow() + std::chrono::hours(24);
    // The list grows with each call and is raised whole, so activating the same campaign twice
    // would list its offer twice.
    _offers.push_back(offer);
    _sdk.OnLtoDidUpdate.Raise(_offers);
    RunFrames();
  }

  /// A chain of an offer "spring" whose products are given; with a bar, the first is its bonus product.
  std::shared_ptr<MixedCampaign> Chain(std::vector<std::shared_ptr<ICampaignProduct>> products,
                                       std::string_view attributes = R"({"campaign_result_cache": "spring#1"})") {
    // The campaign is named "spring", but its record is kept under the campaign_result_cache
    // value, "spring#1". Tests that pass their own attributes repeat that value so that Record
    // finds the entry.
    auto campaign = std::make_shared<MixedCampaign>();
    campaign->Name = "spring";
    campaign->Screen.Type = ScreenType::Bundle;
    campaign->Screen.ScreenId = "endless_promo_chain_offers";
    campaign->Screen.Attributes = AttributesFromJson(Json::parse(attributes));
    campaign->Products = std::move(products);
    return campaign;
  }

  // Uses at(), so asking for a record that is gone fails rather than creating an empty one. The
  // reference must not be held across a completion, which erases the record.
  const BundleDataModel& Record() const { return _profile.BundleInfo->at("spring#1"); }
  /// The record of this showing of "spring" as a quit leaves it once its `steps` products are taken.
  void KeepFinishedRecord(int steps) {
    // Needs an active offer, since it takes front() of the list. The offer's key ties the record
    // to this showing.
    BundleDataModel kept;
    kept.ScreenId = "endless_promo_chain_offers";
    kept.OfferKey = TovrikManager::Lto::GetActiveLtoOffers().front()->GetOfferKey();
    kept.CurrentStep = steps;
    (*_profile.BundleInfo)["spring#1"] = std::move(kept);
  }

  std::vector<LtoInfo> _offers;
  // Members are built in the order they are declared: the recorder goes into the runner, the
  // references are taken from the runner, and the processors are given those references. Moving
  // one up would hand out something not yet built.
  PurchaseRecorder _recorder{SourceAndPayouts};
  RunnerWorld _runner{&_recorder};
  FakeTovrikPlatform& _sdk = _runner.Sdk;
  PurchaseHandler& _purchases = _runner.Purchases;
  CommonProfile& _profile = _runner.Profile;
  TovrikService& _service = _runner.Service;
  ProfileCleanerService& _cleaner = _runner.Cleaner;
  EndlessPromoChainProcessor _chain{_profile, _cleaner, _purchases};
  EndlessPromoIndependentProcessor _independent{_profile, _cleaner, _purchases};
};

TEST_F(EndlessPromoTest, AChainCountsItsTakesAndIsForgottenOnceAllAreTaken) {
  // The three kinds of product cover three cases: "rv" has to be taken twice, "gift" has no
  // context, and "pack" brings no points.
  const auto campaign = Chain({
      ProductOf<RewardProduct>("rv", R"({"available_for_getting": 2, "progress_bar_points": 5})"),
      ProductOf<BonusProduct>("gift", std::nullopt),
      ProductOf<InAppProduct>("pack", R"({"progress_bar_points": 0})"),
  });
  Activate("spring", "home");
  _chain.Initialize("spring", *campaign);
  ASSERT_TRUE(_profile.BundleInfo->contains("spring#1"));
  EXPECT_EQ(Record().Spot, "home");
  EXPECT_EQ(Record().ScreenId, "endless_promo_chain_offers");
  EXPECT_THAT(Record().RewardCounterIds, ElementsAre("rv"));

  // The definitions keep the order of the campaign's products, so all[0] is "rv", all[1] is "gift"
  // and all[2] is "pack".
  const std::vector<ProductDef> all = ConvertProducts(*campaign);
  // The first of two takes raises only the product's own counter. The step stays at 0 until the
  // second take.
  EXPECT_FALSE(_chain.ProcessPurchase(all, all[0], campaign, Applied));
  EXPECT_EQ(Record().CurrentStep, 0);
  // What was not applied is not counted.
  for (const CampaignResult outcome : {Canceled, Failed, NoInternet, Declined})
    EXPECT_FALSE(_chain.ProcessPurchase(all, all[0], campaign, outcome));
  // Still 1 after the four outcomes above, so only the Applied take was counted.
  EXPECT_EQ(Record().ConsumablesCounter.at("rv").Value(), 1);

  EXPECT_FALSE(_chain.ProcessPurchase(all, all[0], campaign, Applied));
  EXPECT_EQ(Record().CurrentStep, 1);
  // The points come once for the finished step and not per take: two takes of a 5 point product
  // give 5, not 10.
  EXPECT_EQ(Record().Progress.Value(), 5);

  // Shown again, it keeps its progress.
  _chain.Initialize("spring", *campaign);
  EXPECT_EQ(Record().CurrentStep, 1);

  // A product without a context is taken once.
  EXPECT_FALSE(_chain.ProcessPurchase(all, all[1], campaign, Applied));
  EXPECT_EQ(Record().CurrentStep, 2);
  EXPECT_THAT(_sdk.Calls, IsEmpty());

  // Gives the reward counter a value, so that its absence further down shows that completing the
  // offer cleared it too.
  _profile.RewardedProducts["rv"].Set(2);
  EXPECT_TRUE(_chain.ProcessPurchase(all, all[2], campaign, Applied));
  EXPECT_THAT(_sdk.Calls, ElementsAre("CompleteOffer spring"));
  EXPECT_FALSE(_profile.BundleInfo->contains("spring#1"));
  EXPECT_FALSE(_profile.RewardedProducts.contains("rv"));
  // The mark of a clear in progress is gone as well, so the next start has nothing left to finish.
  EXPECT_TRUE(_profile.DeleteInfo->empty());
}

TEST_F(EndlessPromoTest, AnOfferWhoseLastProductAQuitKeptFromCompletingIsCompletedWhenNextOpened) {
  const auto campaign = Chain({ProductOf<BonusProduct>("gift", std::nullopt), ProductOf<InAppProduct>("pack", "{}")});
  Activate("spring", "home");
  _chain.Initialize("spring", *campaign);
  const std::vector<ProductDef> all = ConvertProducts(*campaign);
  EXPECT_FALSE(_chain.ProcessPurchase(all, all[0], campaign, Applied));
  // What the save holds when the SDK keeps the completion: the last step, and no clear begun, which the next start
  // would finish and so show the offer whole again.
  std::optional<int> step;
  // Both variables start at values that the checks below reject, so the test also fails if the SDK
  // is never asked to complete the offer.
  bool clearing = true;
  // Runs inside the completion call and so sees the profile as a kill at that moment would leave
  // it. Record() works here only because the record is erased after the SDK has been told.
  _sdk.OnCompleteOffer = [&] {
    step = Record().CurrentStep;
    clearing = _profile.DeleteInfo->contains("spring#1");
  };
  EXPECT_TRUE(_chain.ProcessPurchase(all, all[1], campaign, Applied));
  EXPECT_EQ(step, 2);
  EXPECT_FALSE(clearing);

  // Killed right then: the next opening completes the offer and starts nothing anew.
  _sdk.OnCompleteOffer = nullptr;
  _sdk.Calls.clear();
  // The completed purchase has already erased the record, so it is put back as the kill would have
  // left it, with both products taken.
  KeepFinishedRecord(2);
  // With no mark in DeleteInfo the clean-up leaves the finished record alone, and it is Initialize
  // that completes the offer.
  _cleaner.FinishPendingClears();
  _chain.Initialize("spring", *campaign);
  EXPECT_THAT(_sdk.Calls, ElementsAre("CompleteOffer spring"));
  EXPECT_FALSE(_profile.BundleInfo->contains("spring#1"));
  // A record short of its last product is kept as it is.
  (*_profile.BundleInfo)["spring#1"].OfferKey = TovrikManager::Lto::GetActiveLtoOffers().front()->GetOfferKey();
  (*_profile.BundleInfo)["spring#1"].CurrentStep = 1;
  // With 1 of 2 products taken under the same offer key, opening neither completes the offer nor
  // starts it over.
  _chain.Initialize("spring", *campaign);
  EXPECT_EQ(Record().CurrentStep, 1);
}

TEST_F(EndlessPromoTest, AnOfferWhoseLastStepCannotBeWrittenIsCompletedOnlyOnceItIs) {
  const auto campaign = Chain({ProductOf<BonusProduct>("gift", std::nullopt), ProductOf<InAppProduct>("pack", "{}")});
  Activate("spring", "home");
  _chain.Initialize("spring", *campaign);
  const std::vector<ProductDef> all = ConvertProducts(*campaign);
  EXPECT_FALSE(_chain.ProcessPurchase(all, all[0], campaign, Applied));
  // A folder where the profile's draft goes makes its writes fail: a kill now finds the record before its last step,
  // which the offer must still be there to take again.
  const std::filesystem::path draft = ProfileService::ProfilesDirectory() / "temp_Common.json";
  // The draft's path is now a directory, which cannot be opened as a file to write.
  std::filesystem::create_directories(draft);
  // The chain reports its end although the offer is not completed yet: the return value tells that
  // the products are all taken, not that the SDK was told.
  EXPECT_TRUE(_chain.ProcessPurchase(all, all[1], campaign, Applied));
  EXPECT_THAT(_sdk.Calls, IsEmpty());
  // The step has advanced in memory only. The record has to stay, as the completion still to come
  // depends on it.
  EXPECT_EQ(Record().CurrentStep, 2);
  // Opened again while the profile still cannot be written, it is not completed either.
  _chain.Initialize("spring", *campaign);
  EXPECT_THAT(_sdk.Calls, IsEmpty());
  TakeErrors();
  EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("spring is completed once its last step is on disk")));

  // The folder is empty, so a plain remove is enough, and the draft can be written again.
  std::filesystem::remove(draft);
  // The completion was waiting for a successful write, so this save sets it off with no further
  // purchase or opening.
  _profile.Save(/*immediately=*/true);
  EXPECT_THAT(_sdk.Calls, ElementsAre("CompleteOffer spring"));
  EXPECT_FALSE(_profile.BundleInfo->contains("spring#1"));
}

TEST_F(EndlessPromoTest, AnOfferTheGameCompletedIsNeverShownAgainThoughThePluginOffersItStill) {
  const auto campaign = Chain({ProductOf<BonusProduct>("gift", std::nullopt), ProductOf<InAppProduct>("pack", "{}")});
  Activate("spring", "home");
  // The processor is bound under the same id as the campaign's ScreenId, and it is the fixture's
  // own instance, so it shares the profile that the service works on.
  _runner.App.BindInstance(_chain).As<IBonusProcessor>().WithId("endless_promo_chain_offers");
  // The last product was bought while the plugin could not keep the completion: the game's mark is all that is left.
  _profile.DoneOnce.insert(CompletedOfferMark(TovrikManager::Lto::GetActiveLtoOffers().front()->GetOfferKey()));
  const CampaignHandle handle{.Placement = "home", .Campaign = campaign};
  // The run ends as Aborted and the completion is sent to the SDK once more, on the strength of
  // the mark alone, since no record was ever made.
  EXPECT_EQ(_service.RunCampaign(handle, {}).Result(), Aborted);
  EXPECT_THAT(_sdk.Calls, ElementsAre("CompleteOffer spring")) << "no creative is looked for";
  EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("it is completed again")));
  TakeErrors();

  // Nor is one whose record holds every product and that a quit kept from completing.
  _sdk.Calls.clear();
  // Without this the mark from the first half would stop the offer by itself, and the finished
  // record would not be tested.
  _profile.DoneOnce.clear();
  KeepFinishedRecord(2);
  EXPECT_EQ(_service.RunCampaign(handle, {}).Result(), Aborted);
  EXPECT_THAT(_sdk.Calls, ElementsAre("CompleteOffer spring"));
  TakeErrors();
}

TEST_F(EndlessPromoTest, AnOrderAQuitCutShortCountsAsTheStepItBoughtAndTheSumsSaturate) {
  const auto campaign = Chain({ProductOf<BonusProduct>("stages", std::nullopt),
                               ProductOf<InAppProduct>("pack", R"({"progress_bar_points": 2147483000})"),
                               ProductOf<InAppProduct>("chest", std::nullopt)},
                              R"({"campaign_result_cache": "spring#1", "stages": {"stage_1": 10}})");
  Activate("spring", "home");
  // Opens the record at step 0, so the order below is counted without a purchase having been
  // processed in this session.
  _chain.Initialize("spring", *campaign);
  (*_profile.BundleInfo)["spring#1"].Progress.Set(1000);
  const std::vector<ProductDef> all = ConvertProducts(*campaign);
  _chain.ProcessDeliveredOrder(all[1], campaign);
  EXPECT_EQ(Record().CurrentStep, 1);
  // 1000 + 2147483000 is 2147484000, above the int maximum of 2147483647. The sum stops at that
  // maximum, where wrapping would make the progress negative.
  EXPECT_EQ(Record().Progress.Value(), std::numeric_limits<int>::max());
  EXPECT_THAT(_sdk.Calls, IsEmpty());
  // The bar's own product is not one of those for sale.
  _chain.ProcessDeliveredOrder(all[2], campaign);
  // Of the three products the bar's own one is left out, so two delivered orders are enough to
  // complete the offer.
  EXPECT_THAT(_sdk.Calls, ElementsAre("CompleteOffer spring"));
}

TEST_F(EndlessPromoTest, ASavedRecordsCountsOutOfRangeKeepTheirDefaults) {
  // A fresh profile is read into, so the values found afterwards are its defaults and owe nothing
  // to the fixture's profile.
  CommonProfile read;
  const std::vector<std::string> skipped = ReadJson(read, R"({"BundleInfo": {"spring#1": {
      "CurrentStep": -3, "Progress": {"Value": -1}, "ConsumablesCounter": {"pack": {"Value": 2000000000}}}}})",
                                                    JsonMode::SaveReading);
  // One entry for each rejected value: the step of -3, the progress of -1 and the counter of
  // 2000000000. The rest of the record is still read, as the at() below shows.
  EXPECT_EQ(skipped.size(), 3u) << testing::PrintToString(skipped);
  const BundleDataModel& record = read.BundleInfo->at("spring#1");
  EXPECT_EQ(record.CurrentStep, 0);
  EXPECT_EQ(record.Progress.Value(), 0);
  // Passes whether the counter was left out or kept at 0. What must not survive is the value that
  // was read.
  EXPECT_FALSE(record.ConsumablesCounter.contains("pack") && record.ConsumablesCounter.at("pack").Value() != 0);
}

TEST_F(EndlessPromoTest, AnIndependentBundleCompletesOnceEveryProductIsTakenInAnyOrder) {
  auto campaign = Chain(
      {ProductOf<BonusProduct>("a", "{}"), ProductOf<BonusProduct>("b", "{}"), ProductOf<BonusProduct>("c", "{}")});
  campaign->Screen.ScreenId = "endless_promo_independent_offers";
  Activate("spring", "home");
  _independent.Initialize("spring", *campaign);
  const std::vector<ProductDef> all = ConvertProducts(*campaign);
  std::vector<int> steps;
  // CurrentStep is a set of bits here, one for each product's position. Taking index 2 gives 4,
  // then index 0 gives 4 + 1 = 5. Index 1 would make it 7, with all three bits set, which
  // completes the bundle.
  for (const int taken : {2, 0}) {
    EXPECT_FALSE(_independent.ProcessPurchase(all, all[taken], campaign, Applied));
    steps.push_back(Record().CurrentStep);
  }
  // A product outside the creative's products changes nothing.
  const ProductDef stranger("d", ProductType::Consumable, ProductSource::Bonus, std::nullopt, AttributeMap());
  EXPECT_FALSE(_independent.ProcessPurchase(all, stranger, campaign, Applied));
  EXPECT_THAT(steps, ElementsAre(4, 5));
  EXPECT_TRUE(_independent.ProcessPurchase(all, all[1], campaign, Applied));
  EXPECT_FALSE(_profile.BundleInfo->contains("spring#1"));
}

TEST_F(EndlessPromoTest, PointsAreReportedAsIncomeOnlyWhenTheOfferNamesItsCurrency) {
  const auto points = R"({"progress_bar_points": 7})";
  for (const bool named : {false, true}) {
    _sdk.Calls.clear();
    // A record kept from the first round would carry its step and 7 points into the second, and
    // the progress would no longer be 7.
    _profile.BundleInfo->clear();
    const auto campaign = Chain({ProductOf<RewardProduct>("rv", points), ProductOf<RewardProduct>("rv2", points)},
                                named ? R"({"campaign_result_cache": "spring#1", "progress_bar_currency": "leaves"})"
                                      : R"({"campaign_result_cache": "spring#1"})");
    // Only the first round activates the offer, because Activate appends to the list and a second
    // call would add a duplicate.
    if (_offers.empty()) Activate("spring", "home");
    _chain.Initialize("spring", *campaign);
    const std::vector<ProductDef> all = ConvertProducts(*campaign);
    _chain.ProcessPurchase(all, all[0], campaign, Applied);
    // The points count towards the bar in both rounds. Naming a currency changes only whether they
    // are reported.
    EXPECT_EQ(Record().Progress.Value(), 7);
    if (named) {
      EXPECT_THAT(_sdk.Calls, ElementsAre("TrackIncomeTransaction RewardedVideo leaves+7=7 product=rv/null/null"));
    } else {
      EXPECT_THAT(_sdk.Calls, IsEmpty());
    }
  }
}

TEST_F(EndlessPromoTest, ACampaignWithoutAttributesOrWithoutAnOfferIsRefused) {
  // Activate is deliberately not called, so the campaign has valid attributes but no offer to
  // belong to.
  auto campaign = Chain({ProductOf<BonusProduct>("a", "{}")});
  EXPECT_THAT([&] { _chain.Initialize("spring", *campaign); },
              testing::ThrowsMessage<Error>(HasSubstr("Can't find LTO for spring campaign")));
  // The offer is still missing, yet the error is now about the attributes, so these are checked
  // first.
  campaign->Screen.Attributes.reset();
  EXPECT_THAT([&] { _chain.Initialize("spring", *campaign); },
              testing::ThrowsMessage<Error>(HasSubstr("Wrong attributes for 'spring' in preprocess endless promo")));
  // Both refusals come before a record is made, so a failed opening leaves nothing behind.
  EXPECT_TRUE(_profile.BundleInfo->empty());
}

TEST_F(EndlessPromoTest, AClearThatAQuitCutShortIsFinishedAtTheNextStart) {
  BundleDataModel record;
  record.ScreenId = "endless_promo_chain_offers";
  // The record names the reward counters that belong to it. The clean-up finds "rv" through this
  // list, so the ids must be read before the record is erased.
  record.RewardCounterIds = {"rv"};
  (*_profile.BundleInfo)["spring#1"] = std::move(record);
  (*_profile.BundleInfo)["summer#1"] = BundleDataModel();
  // Only "spring#1" is marked. "summer#1" is there to show that a record without a mark is left
  // alone.
  _profile.DeleteInfo->insert("spring#1");
  _profile.RewardedProducts["rv"].Set(1);

  _cleaner.FinishPendingClears();
  EXPECT_FALSE(_profile.BundleInfo->contains("spring#1"));
  EXPECT_TRUE(_profile.BundleInfo->contains("summer#1"));
  EXPECT_FALSE(_profile.RewardedProducts.contains("rv"));
  EXPECT_TRUE(_profile.DeleteInfo->empty());
}

/// A chain with a bar of three stages of 10, 20 and 30 points, paying coins, hints and a red chest of two items.
std::shared_ptr<MixedCampaign> Staged(EndlessPromoTest& test) {
  // The data holds two irregular entries: the second stage is numbered by a string, "2", and the
  // last item of the chest has a count but no bonus. The string is accepted and the item without a
  // bonus is left out of the payouts.
  return test.Chain({ProductOf<BonusProduct>("stages", R"({"items": [
                         {"bonus": "coins", "count": 50, "stage": 1},
                         {"bonus": "hint", "count": 2, "stage": "2"},
                         {"bonus": "red", "count": 1, "stage": 3,
                          "items": [{"bonus": "coins", "count": 100}, {"bonus": "shuffle", "count": 1}, {"count": 3}]}
                       ]})"),
                     ProductOf<RewardProduct>("rv", R"({"progress_bar_points": 5})")},
                    R"({"campaign_result_cache": "spring#1",
                        "stages": {"stage_1": 10, "stage_2": 20, "stage_3": 30}})");
}

TEST_F(EndlessPromoTest, StagesAreReadFromTheScreenAndTheBonusProduct) {
  EndlessPromoStageListData list;
  const auto campaign = Staged(*this);
  // The stages are made from the screen's attributes first, and then InitializeProducts fills in
  // their payouts from the first product, which it returns.
  list.InitializeStages(*campaign);
  const ProductDef bonus = list.InitializeProducts(*campaign);
  EXPECT_EQ(bonus.Id, "stages");
  ASSERT_EQ(list.Stages.size(), 3u);
  // A stage with a single payout has an empty type. The third has a nested list of items, so its
  // "red" is the type of the chest and not a payout.
  EXPECT_EQ(list.Stages[0].Type, "");
  EXPECT_EQ(list.Stages[0].Payouts.front().Type, "coins");
  EXPECT_EQ(list.Stages[2].Type, "red");
  // Three items are listed and two are paid, as the one without a bonus is dropped.
  ASSERT_EQ(list.Stages[2].Payouts.size(), 2u);
  EXPECT_EQ(list.Stages[2].Payouts[1].Type, "shuffle");

  // The position is the number of full stages plus the filled share of the next. A score of 25
  // fills the first 10 and leaves 15 of 20, so 1.75. A score of 59 leaves 29 of 30 after two
  // stages. From 60 on it stays at 3.
  for (const auto& [score, position] : std::vector<std::pair<int, float>>{
           {0, 0.0f}, {5, 0.5f}, {10, 1.0f}, {25, 1.75f}, {59, 2.0f + 29.0f / 30}, {60, 3.0f}, {500, 3.0f}}) {
    EXPECT_FLOAT_EQ(list.ClampedProgress(score), position) << score;
  }
  // Reaching a boundary exactly fills the stage: the first two need 10 + 20 = 30, so 29 gives one
  // stage and 30 gives two.
  EXPECT_EQ(list.FilledStages(29), 1);
  EXPECT_EQ(list.FilledStages(30), 2);
  EXPECT_EQ(list.FilledStages(61), 3);
}

TEST_F(EndlessPromoTest, WrongStagesAreRefusedWithTheirReason) {
  // Returns the text of the error, or the number of stages when nothing was thrown, so both
  // outcomes compare as strings.
  const auto fails = [](std::string_view attributes, std::vector<std::shared_ptr<ICampaignProduct>> products,
                        EndlessPromoTest& test) -> std::string {
    EndlessPromoStageListData list;
    try {
      const auto campaign = test.Chain(std::move(products), attributes);
      list.InitializeStages(*campaign);
      list.InitializeProducts(*campaign);
    } catch (const Error& error) {
      return error.what();
    }
    return "stages: " + std::to_string(list.Stages.size());
  };
  // Makes a new product at each call, because the list it goes into is moved into the campaign.
  const auto bonus = [] { return ProductOf<BonusProduct>("stages", R"({"items": [{"bonus": "coins", "stage": 1}]})"); };
  EXPECT_EQ(fails("{}", {bonus()}, *this), "[EndlessPromo][InitializeStages] Required correct argument stages");
  EXPECT_THAT(fails(R"({"stages": 10})", {bonus()}, *this),
              HasSubstr("Attributes contains 'stages' param but its type is wrong"));
  EXPECT_EQ(fails(R"({"stages": {"stage_1": 10}})", {}, *this),
            "[EndlessPromo][InitializeProducts] The campaign must have at least one product");
  EXPECT_EQ(fails(R"({"stages": {"stage_1": 10}})", {ProductOf<RewardProduct>("rv", "{}")}, *this),
            "[EndlessPromo][InitializeProducts] The first product in campaign must be Bonus");
  EXPECT_EQ(fails(R"({"stages": {"stage_1": 10}})",
                  {ProductOf<BonusProduct>("stages",
                                           R"({"items": [{"bonus": "a", "stage": 1}, {"bonus": "b", "stage": 1}]})")},
                  *this),
            "[EndlessPromo][InitializeProducts] There should be only one item for stage=1 but get 2");
  // A missing stage is left out, and the stages after it move up.
  EXPECT_EQ(fails(R"({"stages": {"stage_1": 10, "stage_3": 30}})", {bonus()}, *this), "stages: 1");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stage_2 is not available.")));
}

// Adds the panel and its handler to the fixture. The tests change the saved progress directly and
// watch what the bar shows and tells the presenter.
class EndlessPromoBarTest : public EndlessPromoTest {
 protected:
  /// Opens the bar of a chain whose saved progress is `progress`.
  void Open(int progress) {
    _campaign = Staged(*this);
    Activate("spring", "home");
    _chain.Initialize("spring", *_campaign);
    // The progress is set before the handler exists, so the handler finds it as saved progress and
    // not as a change to animate.
    _profile.BundleInfo->at("spring#1").Progress.Set(progress);
    Node& bar = Show(R"({"name": "Bar", "size": [400, 40],
      "components": {"EndlessPromoProgressPanel": {"_textProgress": "#Label", "_timeAnimation": 0.5}},
      "children": [{"name": "Label", "components": {"Text": {}}}]})");
    _bar = bar.GetComponent<EndlessPromoProgressPanel>();
    _handler.emplace(_hooks, *_bar, _campaign, _audio, _profile);
  }
  std::string Label() const { return _bar->GetNode().Find("Label")->GetComponent<Text>()->GetText(); }
  // Writes to the record's property without going through a processor. The handler is told of the
  // change, but no step is taken, and so nothing is paid.
  void Add(int points) {
    ReactiveProperty<int>& progress = _profile.BundleInfo->at("spring#1").Progress;
    progress.Set(progress.Value() + points);
  }

  std::shared_ptr<MixedCampaign> _campaign;
  // The handler is given the hooks, the audio service and the campaign, and is declared last so
  // that it is destroyed before them.
  Hooks _hooks;
  AudioConfig _audioConfig;
  AudioService _audio{_audioConfig, _profile};
  Ref<EndlessPromoProgressPanel> _bar;
  std::optional<EndlessPromoProgressHandler> _handler;
};

TEST_F(EndlessPromoBarTest, TheBarOpensWhereTheSavedProgressStands) {
  Open(25);
  EXPECT_FLOAT_EQ(_bar->DisplayedProgress(), 1.75f);
  // Of 25 points the first stage takes 10, and the label shows the 15 left against the second
  // stage's 20.
  EXPECT_EQ(Label(), "15/20");
  EXPECT_THAT(_hooks.Tooltips, ElementsAre(20));
  // The first stage was full before the bar opened, and opening it pays nothing.
  EXPECT_THAT(_recorder.Applied, IsEmpty());
}

TEST_F(EndlessPromoBarTest, WithEveryStageFullTheLastStageShows) {
  // The three stages need 60 points in all. The 15 beyond that move neither the bar nor the label.
  Open(75);
  EXPECT_FLOAT_EQ(_bar->DisplayedProgress(), 3.0f);
  EXPECT_EQ(Label(), "30/30");
  EXPECT_THAT(_hooks.Tooltips, ElementsAre(30));
}

TEST_F(EndlessPromoBarTest, EachFilledStageShowsOnceHoweverTheProgressArrivesAndTheBarPaysNone) {
  Open(8);
  // 8 + 5 = 13 fills the first stage of 10 and leaves 3 in the second.
  Add(5);
  // More points while the bar still moves show no stage again.
  RunSeconds(0.1f);
  // Comes 0.1 seconds into a movement of 0.5, so the bar has to take a new target while it is
  // still moving. The total of 14 gives "4/20".
  Add(1);
  RunSeconds(1);
  EXPECT_EQ(Label(), "4/20");
  EXPECT_THAT(_hooks.Filled, ElementsAre("coins"));

  // One change that fills two stages shows both.
  Add(60);
  // 14 + 60 = 74 is past the 60 of the whole bar, so the second and third stages fill in one
  // movement and are shown in order.
  RunSeconds(1);
  EXPECT_THAT(_hooks.Filled, ElementsAre("coins", "hint", "coins"));
  EXPECT_THAT(_hooks.Tooltips, ElementsAre(10, 20, 30));
  EXPECT_EQ(Label(), "30/30");
  EXPECT_FALSE(_handler->IsInProgress());
  EXPECT_THAT(_recorder.Applied, IsEmpty()) << "what fills a stage pays it";
  // Each movement asks for its sound, which this test's audio does not play.
  EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("The audio service has not been initialised")));
}

TEST_F(EndlessPromoTest, EachStageIsPaidOnceByTheStepThatFillsItWhetherItsPanelShowsOrNot) {
  auto staged = Staged(*this);
  // Products are added while the campaign can still be changed. The processor then gets it through
  // a pointer to const.
  staged->Products.push_back(ProductOf<InAppProduct>("pack", R"({"progress_bar_points": 60})"));
  staged->Products.push_back(ProductOf<InAppProduct>("chest", R"({"progress_bar_points": 1})"));
  const std::shared_ptr<const MixedCampaign> campaign = staged;
  Activate("spring", "home");
  _chain.Initialize("spring", *campaign);
  (*_profile.BundleInfo)["spring#1"].Progress.Set(8);
  const std::vector<ProductDef> all = ConvertProducts(*campaign);
  // Leaves out the first product, which belongs to the bar, so "rv", "pack" and "chest" are
  // sold[0] to sold[2].
  const std::vector<ProductDef> sold(all.begin() + 1, all.end());

  // 8 + 5 = 13 passes the first boundary at 10, so this step pays the 50 coins.
  EXPECT_FALSE(_chain.ProcessPurchase(sold, sold[0], campaign, Applied));
  EXPECT_THAT(_recorder.Applied, ElementsAre("EndlessPromoProgressBar at home: coinsx50"));
  // An order that a quit cut short, delivered at the next start with no bar on the screen, pays the two it fills.
  _chain.ProcessDeliveredOrder(sold[1], campaign);
  EXPECT_THAT(_recorder.Applied,
              ElementsAre("EndlessPromoProgressBar at home: coinsx50", "EndlessPromoProgressBar at home: hintx2",
                          "EndlessPromoProgressBar at home: coinsx100 shufflex1"));
  // 13 + 60 = 73, beyond the last boundary at 60. The progress keeps the surplus although the bar
  // would stop at its end.
  EXPECT_EQ(Record().Progress.Value(), 73);
  // Past the last stage nothing more is paid.
  EXPECT_TRUE(_chain.ProcessPurchase(sold, sold[2], campaign, Applied));
  EXPECT_EQ(_recorder.Applied.size(), 3u);
}

TEST_F(EndlessPromoTest, AStageIsPaidOnceThoughTheOfferIsServedAgainWithOtherSizes) {
  auto staged = Staged(*this);
  staged->Products.push_back(ProductOf<BonusProduct>("gift", R"({"progress_bar_points": 10})"));
  staged->Products.push_back(ProductOf<InAppProduct>("pack", R"({"progress_bar_points": 10})"));
  staged->Products.push_back(ProductOf<InAppProduct>("chest", R"({"progress_bar_points": 50})"));
  const std::shared_ptr<const MixedCampaign> campaign = staged;
  Activate("spring", "home");
  _chain.Initialize("spring", *campaign);
  const std::vector<ProductDef> all = ConvertProducts(*campaign);
  const std::vector<ProductDef> sold(all.begin() + 1, all.end());
  // "gift" brings 10 points, exactly the size of the first stage as it is served here.
  EXPECT_FALSE(_chain.ProcessPurchase(sold, sold[1], campaign, Applied));
  EXPECT_THAT(_recorder.Applied, ElementsAre("EndlessPromoProgressBar at home: coinsx50"));

  // Served with a first stage of 20, the 20 points that the pack brings fill the first stage, which is paid.
  auto resized = std::make_shared<MixedCampaign>(*staged);
  // The copy shares its products with the first campaign. Only the screen's attributes are
  // replaced, so `campaign` keeps its first stage of 10.
  resized->Screen.Attributes = AttributesFromJson(Json::parse(R"({"campaign_result_cache": "spring#1",
      "stages": {"stage_1": 20, "stage_2": 20, "stage_3": 30}})"));
  // 10 + 10 = 20 crosses the new first boundary. Comparing the points before and after would pay
  // the stage a second time, so what has been paid must be remembered apart from the points.
  _chain.ProcessDeliveredOrder(sold[2], resized);
  EXPECT_EQ(_recorder.Applied.size(), 1u) << "the first stage is paid";
  // The 70 points of all three fill the last stage, and the two left are paid.
  _chain.ProcessPurchase(sold, sold[3], resized, Applied);
  EXPECT_THAT(_recorder.Applied,
              ElementsAre("EndlessPromoProgressBar at home: coinsx50", "EndlessPromoProgressBar at home: hintx2",
                          "EndlessPromoProgressBar at home: coinsx100 shufflex1"));
}

}  // namespace
}  // namespace Kelvane::Core
