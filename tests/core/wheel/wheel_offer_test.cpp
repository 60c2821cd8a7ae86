/*
 * Tests a prize wheel at two levels. WheelSpinTest builds a design as JSON, shows it as a
 * WheelOfferPanel and runs simulated seconds against a SpinTime of 2 while WheelSpinController
 * turns the rotor. WheelOfferProcessorTest works on saved state instead: it raises an active offer
 * through the SDK's event, hands the processor a campaign and reads back the record, where
 * CurrentStep counts paid spins and Progress holds one bit per taken sector. Initialize needs the
 * offer from Activate first, and a finished record is cleared only as further frames run.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/app/components.hpp"
#include "core/creatives/creative_panel.hpp"
#include "core/wheel/wheel_offer_constants.hpp"
#include "core/wheel/wheel_offer_processor.hpp"
#include "core/wheel/wheel_spin_controller.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/interface_test.hpp"
#include "tests/support/runner_world.hpp"

namespace Kelvane::Core {
namespace {

using namespace Tovrik;
using enum CampaignResult;
using testing::ElementsAre;
using Json = nlohmann::ordered_json;

/// A design of eight sectors, each with its icon, amount and taken mark, a spin button and a close button; the
/// wheel's animator plays the shipped moments when asked.
std::string Design(bool withRoot = true, bool animated = false) {
  // nlohmann turns a braced list into an object when every element is a pair led by a string, and
  // into an array otherwise. So {100, 100} stays an array while the component lists become
  // objects, and a changed pair of braces alters the document without a compile error.
  Json sectors = Json::array();
  Json views = Json::array();
  // Eight sectors put 45 degrees between neighbours, the unit behind the angles and edge counts
  // expected below.
  for (int index = 0; index < 8; ++index) {
    views.push_back(fmt::format("#Rotor/Sector{}", index));
    sectors.push_back({{"name", fmt::format("Sector{}", index)},
                       {"size", {100, 100}},
                       {"components",
                        {{"WheelRewardViewComponent", {{"Image", "#Icon"}, {"Text", "#Amount"}}},
                         {"ExtraPanelsViewComponent", {{"_panels", {{{"Type", "Taken"}, {"Panel", "#Taken"}}}}}}}},
                       {"children",
                        {{{"name", "Icon"}, {"size", 50}, {"components", {{"Image", Json::object()}}}},
                         {{"name", "Amount"}, {"size", {100, 40}}, {"text", "old"}},
                         {{"name", "Taken"}, {"size", 50}, {"active", false}}}}});
  }
  Json spin = {{"WheelOfferRewards", views}, {"SpinTime", 2}, {"AnimationSpeed", 1}};
  if (withRoot) spin["WheelRoot"] = "#Rotor";
  Json wheel = {{"name", "Wheel"},
                {"size", 800},
                {"components", {{"WheelOfferSpin", spin}}},
                {"children", {{{"name", "Rotor"}, {"size", 700}, {"children", sectors}}}}};
  // Both bindings are needed: the view has to find the Animator, and WheelOfferSpin has to find
  // the view, which the animation test takes from there.
  if (animated) {
    wheel["components"]["Animator"] = {{"Controller", "clips/ui/wheel_offer"}};
    wheel["components"]["AnimatorViewComponent"] = {{"Animator", "#"}};
    wheel["components"]["WheelOfferSpin"]["AnimatorViewComponent"] = "#";
  }
  const Json design = {
      {"name", "Design"},
      {"anchor", "fill"},
      {"components",
       {{"WheelOfferPanel", {{"CloseButton", "#Close"}, {"WheelOfferSpin", "#Wheel"}, {"WheelButton", "#Spin"}}}}},
      {"children",
       {wheel,
        {{"name", "Spin"},
         {"size", {200, 100}},
         {"components", {{"Button", Json::object()}, {"ButtonViewComponent", {{"Button", "#"}}}}}},
        {{"name", "Close"}, {"size", {100, 100}}, {"components", {{"Button", Json::object()}}}}}}};
  return design.dump();
}

// std::fmod keeps the sign of its dividend, so a negative remainder is moved up by 360: a z of
// -135 becomes 225. An angle a hair below 0 would come out near 360, so compare with sectors that
// lie well away from 0.
float Rotation(const Node& node) {
  const float z = std::fmod(ToEuler(node.LocalRotation()).z, 360.0f);
  return z < 0 ? z + 360 : z;
}

class WheelSpinTest : public InterfaceTest {
 public:
  WheelSpinTest() { RegisterCoreComponents(_world.Registry()); }

  // The component is dereferenced unchecked, so the document's root must carry a WheelOfferPanel.
  WheelOfferPanel& Show(std::string document) {
    return *InterfaceTest::Show(std::move(document)).GetComponent<WheelOfferPanel>();
  }
  static Node& Rotor(WheelOfferPanel& panel) { return panel.WheelOfferSpin->WheelRoot->GetNode(); }
  // True when both buttons are off. Its negation already holds once one of them is back, so a
  // check for a full unlock has to look at the two buttons separately.
  static bool Locked(WheelOfferPanel& panel) {
    return !panel.CloseButton->Interactable && !panel.WheelButton->Button->Interactable;
  }
  static bool Taken(WheelOfferPanel& panel, int sector) {
    return panel.WheelOfferSpin->WheelOfferRewards[sector]->GetNode().Find("Taken")->IsActiveSelf();
  }

  // Declared ahead of _spinner because members are built in declaration order and the controller
  // is given this object. A currency added later by a test still reaches the controller.
  CommonConfig _config;
  std::shared_ptr<WheelSpinController> _spinner = std::make_shared<WheelSpinController>(_config, nullptr);
  std::shared_ptr<WheelAnimatorController> _animator = std::make_shared<WheelAnimatorController>();
};

// Each expected delta is the sector's angle less a full turn, less the current angle brought into
// 0 to 360, less the whole turns asked for. From 90 to sector 5 with one turn: 225 - 360 - 90 -
// 360 = -585. An angle of -200 counts as 160, so sector 0 gives 0 - 360 - 160 - 360 = -880. A
// wheel already on its sector still goes round: 0 to 0 gives -720.
TEST(WheelSpin, ASpinTurnsOneWayToTheCentreOfItsSectorWithWholeTurnsBesides) {
  struct Case {
    float CurrentAngle;
    int Sector;
    float Turns;
    float Delta;
  };
  for (const Case& spin :
       std::vector<Case>{{0, 2, 1, -630}, {90, 5, 1, -585}, {0, 0, 1, -720}, {-200, 0, 1, -880}, {0, 3, 2, -945}}) {
    EXPECT_FLOAT_EQ(WheelSpinController::SpinDelta(spin.CurrentAngle, 8, spin.Sector, spin.Turns), spin.Delta)
        << spin.CurrentAngle << " to " << spin.Sector;
  }
  EXPECT_EQ(WheelSpinController::QuantityText(1.5f), "1.5");
  EXPECT_EQ(WheelSpinController::QuantityText(1000), "1000");
  EXPECT_EQ(WheelSpinController::QuantityText(2), "2");
}

// The spin covers 630 degrees with an edge every 45, so the callback runs 630 / 45 = 14 times. A
// frame that crossed two edges would have to report both for the count to hold.
TEST_F(WheelSpinTest, TheWheelStopsOnTheDictatedSectorAndThePointerKicksOncePerEdge) {
  WheelOfferPanel& panel = Show(Design());
  int edges = 0;
  const Task<> first = _spinner->Spin(2, Ref<WheelOfferPanel>(&panel), [&edges] { ++edges; }, {});
  RunSeconds(1);
  EXPECT_FALSE(first.IsCompleted());
  RunSeconds(1.2f);
  ASSERT_TRUE(first.IsCompleted());
  // Result rethrows what ended the task, so a spin that finished by failing is not taken for one
  // that landed.
  first.Result();
  EXPECT_NEAR(Rotation(Rotor(panel)), 90, 0.01);
  EXPECT_NEAR(_spinner->CurrentAngle, 90, 0.01);
  EXPECT_EQ(edges, 14);

  // The next spin goes on from where the last one stopped.
  edges = 0;
  // From 90 to sector 5 the way is 585 degrees, hence 585 / 45 = 13 edges. Starting again from 0
  // would give 495 degrees and 11 edges, so the count also proves the starting angle.
  const Task<> second = _spinner->Spin(5, Ref<WheelOfferPanel>(&panel), [&edges] { ++edges; }, {});
  RunSeconds(2.2f);
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_NEAR(Rotation(Rotor(panel)), 225, 0.01);
  EXPECT_EQ(edges, 13);
}

// RunWheelSpin reports failure and cancellation alike as false and gives the buttons back, unlike
// the bare animation tasks, whose Result throws OperationCanceled.
TEST_F(WheelSpinTest, AFailedOrCancelledSpinLeavesTheDesignUnlockedAndNothingTaken) {
  WheelOfferPanel& broken = Show(Design(/*withRoot=*/false));
  const Task<bool> failed = RunWheelSpin(_spinner, _animator, Ref<WheelOfferPanel>(&broken), 1,
                                         ProductDef("spin", ProductType::Consumable, ProductSource::Bonus, {}, {}), {});
  RunFrames();
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_FALSE(failed.Result());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("The design has no wheel with sectors to turn")));
  EXPECT_FALSE(Locked(broken));
  EXPECT_TRUE(broken.CloseButton->Interactable);

  WheelOfferPanel& panel = Show(Design());
  CancellationSource cancel;
  const Task<bool> cancelled =
      RunWheelSpin(_spinner, _animator, Ref<WheelOfferPanel>(&panel), 3,
                   ProductDef("spin", ProductType::Consumable, ProductSource::Bonus, {}, {}), cancel.Token());
  RunSeconds(0.5f);
  EXPECT_TRUE(Locked(panel));
  cancel.Cancel();
  RunFrames();
  ASSERT_TRUE(cancelled.IsCompleted());
  EXPECT_FALSE(cancelled.Result());
  EXPECT_TRUE(panel.CloseButton->Interactable);
  EXPECT_TRUE(panel.WheelButton->Button->Interactable);

  // Reusing the panel shows that the cancelled spin left nothing in the way: the wheel may stand
  // part-way round, yet the new spin lands on sector 3 at 3 * 45 = 135.
  const Task<bool> landed = RunWheelSpin(_spinner, _animator, Ref<WheelOfferPanel>(&panel), 3,
                                         ProductDef("spin", ProductType::Consumable, ProductSource::Bonus, {}, {}), {});
  RunSeconds(1);
  EXPECT_TRUE(Locked(panel));
  RunSeconds(1.5f);
  ASSERT_TRUE(landed.IsCompleted());
  EXPECT_TRUE(landed.Result());
  EXPECT_FALSE(Locked(panel));
  EXPECT_NEAR(Rotation(Rotor(panel)), 135, 0.01);
}

TEST_F(WheelSpinTest, SectorsShowTheirPayoutsAndTheTakenOnesAreMarked) {
  // A reward finds its icon through the currency of the same name. "noads" has no entry here, so
  // its sector loses both icon and amount.
  _config.Currencies.push_back({});
  _config.Currencies.back().Name = "hint";
  _config.Currencies.back().DefaultIcon = Utilities::AssetReference("icons/booster_hint");
  WheelOfferPanel& panel = Show(Design());
  WheelOfferSpin& spin = *panel.WheelOfferSpin;
  const auto text = [&spin](int sector) { return spin.WheelOfferRewards[sector]->Text->GetText(); };
  const auto icon = [&spin](int sector) { return spin.WheelOfferRewards[sector]->Image.Get(); };

  _spinner->FillWheelSpin(spin, {{"hint", 2}, {"noads", 1}, {"hint", 1.5f}});
  RunFrames();
  EXPECT_EQ(text(0), "2");
  EXPECT_EQ(icon(0)->SpriteAddress(), "icons/booster_hint");
  EXPECT_TRUE(icon(0)->GetNode().IsActiveSelf());
  // What is no currency shows nothing; sectors past the payouts keep what they had.
  EXPECT_EQ(text(1), "");
  EXPECT_FALSE(icon(1)->GetNode().IsActiveSelf());
  EXPECT_EQ(text(2), "1.5");
  EXPECT_EQ(text(3), "old");
  // A later product's currency on that sector brings its icon back, once the sector has turned over to it; a sector
  // whose reward stays does not turn.
  _spinner->FillWheelSpin(spin, {{"hint", 2}, {"hint", 1000}});
  // The new reward does not appear at once: after these frames sector 1 still has its blank text,
  // 0.2 seconds later its x scale is below 1, and a second after that it shows 1000 at full scale.
  RunFrames();
  EXPECT_EQ(text(1), "");
  EXPECT_EQ(spin.WheelOfferRewards[0]->GetNode().LocalScale(), Vec3(1));
  RunSeconds(0.2f);
  EXPECT_LT(spin.WheelOfferRewards[1]->GetNode().LocalScale().x, 1);
  RunSeconds(1);
  EXPECT_EQ(text(1), "1000");
  EXPECT_TRUE(icon(1)->GetNode().IsActiveSelf());
  EXPECT_EQ(spin.WheelOfferRewards[1]->GetNode().LocalScale(), Vec3(1));

  // However the wheel stands, its rewards stand upright.
  Rotor(panel).SetLocalRotation(glm::angleAxis(glm::radians(135.f), Vec3(0, 0, 1)));
  RunFrames();
  for (const Ref<WheelRewardViewComponent>& view : spin.WheelOfferRewards)
    EXPECT_NEAR(glm::angle(view->GetNode().Rotation()), 0, 1e-3);

  WheelTakenRewardsController taken;
  // Bit n stands for sector n, so 0b101 marks sectors 0 and 2.
  taken.SetupTakenRewards(spin.WheelOfferRewards, 0b101);
  std::vector<int> marked;
  for (int sector = 0; sector < 8; ++sector)
    if (Taken(panel, sector)) marked.push_back(sector);
  EXPECT_THAT(marked, ElementsAre(0, 2));
}

// Completion follows the animator's own progress, so the idle task is still open after the first
// frames and done 0.8 seconds later. A cancelled animation reports it by throwing from Result.
TEST_F(WheelSpinTest, AnAnimationEndsWhenItsStateMachineReachesItsEnd) {
  WheelOfferPanel& panel = Show(Design(/*withRoot=*/true, /*animated=*/true));
  const Ref<AnimatorViewComponent> wheel = panel.WheelOfferSpin->AnimatorViewComponent;
  const Task<> idle = _animator->DoIdleAnimation(wheel, {});
  RunFrames();
  EXPECT_FALSE(idle.IsCompleted());
  RunSeconds(0.8f);
  EXPECT_TRUE(idle.IsCompleted());

  CancellationSource cancel;
  const Task<> reward = _animator->DoRewardAnimation(wheel, cancel.Token());
  RunFrames();
  cancel.Cancel();
  RunFrames();
  EXPECT_THROW(reward.Result(), OperationCanceled);

  // Without an animator there is nothing to wait for.
  EXPECT_TRUE(_animator->DoSpinAnimation(nullptr, {}).IsCompleted());
}

class WheelOfferProcessorTest : public HostTest {
 public:
  // Both are optionals that must hold a value before use: Record looks into BundleInfo, and a test
  // reads DeleteInfo while an offer completes.
  WheelOfferProcessorTest() {
    _profile.BundleInfo.emplace();
    _profile.DeleteInfo.emplace();
  }
  // TovrikManager is reached through static calls, so without the shutdown its state could carry
  // over into the next test. This body runs before the members are destroyed, so the runner and
  // its fake platform still exist here.
  ~WheelOfferProcessorTest() override { TovrikManager::Shutdown(); }

  void Activate() {
    // The name has to match the one given to Initialize, which throws when it finds no such offer.
    // The end lies 24 hours ahead, so the offer does not lapse during a test.
    LtoInfo offer;
    offer.CampaignName = "wheel";
    offer.Spot = "home";
    offer.EndTime = Time::UtcNow() + std::chrono::hours(24);
    _sdk.OnLtoDidUpdate.Raise(std::vector<LtoInfo>{offer});
    RunFrames();
  }

  /// A wheel of an offer "wheel" with these spins, paid by a free spin and a video.
  std::shared_ptr<MixedCampaign> Wheel(std::string_view spins) {
    auto campaign = std::make_shared<MixedCampaign>();
    campaign->Name = "wheel";
    campaign->Screen.Type = ScreenType::Bundle;
    campaign->Screen.ScreenId = "wheel_offer_bundle";
    // The value of campaign_result_cache is the key the record is saved under, the one Record
    // looks up. Doubled braces are fmt's escape for literal ones, and the inserted spins must form
    // a JSON array themselves.
    campaign->Screen.Attributes = AttributesFromJson(
        Json::parse(fmt::format(R"({{"campaign_result_cache": "wheel#1", "wheel_spin_list": {}}})", spins)));
    auto bonus = std::make_shared<BonusProduct>();
    bonus->ProductID = "free";
    auto video = std::make_shared<RewardProduct>();
    video->ProductID = "video";
    campaign->Products = {bonus, video};
    return campaign;
  }

  const BundleDataModel& Record() const { return _profile.BundleInfo->at("wheel#1"); }

  // Declared first because the references below point into it and the processor is built from
  // them.
  RunnerWorld _runner;
  FakeTovrikPlatform& _sdk = _runner.Sdk;
  CommonProfile& _profile = _runner.Profile;
  ProfileCleanerService& _cleaner = _runner.Cleaner;
  WheelOfferProcessor _processor{_profile, _cleaner};
};

// Two paid spins set bits 2 and 0: 1 << 2 | 1 << 0 = 0b101. The second index is written as text
// and counts all the same. Entries without a wheel_design_id keep the marks made before them. The
// third payment, the last of three, returns true and tells the SDK.
TEST_F(WheelOfferProcessorTest, EachPaidSpinMarksItsSectorAndTheLastCompletesTheOffer) {
  const auto campaign = Wheel(R"([{"wheel_design_id": "a", "product_index": 0, "bonus_reward_index": 2},
                                  {"product_index": 1, "bonus_reward_index": "0"},
                                  {"product_index": 0, "bonus_reward_index": 4}])");
  Activate();
  _processor.Initialize("wheel", *campaign);
  EXPECT_EQ(Record().Spot, "home");
  EXPECT_EQ(Record().ScreenId, "wheel_offer_bundle");
  EXPECT_THAT(Record().RewardCounterIds, ElementsAre("video"));
  EXPECT_EQ(Record().CurrentStep, 0);

  // What was not paid moves nothing.
  for (const CampaignResult outcome : {Declined, Canceled, NoInternet, Failed})
    EXPECT_FALSE(_processor.ProcessPurchase(*campaign, outcome));
  EXPECT_EQ(Record().CurrentStep, 0);
  EXPECT_EQ(Record().Progress.Value(), 0);

  EXPECT_FALSE(_processor.ProcessPurchase(*campaign, Applied));
  EXPECT_FALSE(_processor.ProcessPurchase(*campaign, Applied));
  EXPECT_EQ(Record().CurrentStep, 2);
  EXPECT_EQ(Record().Progress.Value(), 0b101);
  // Shown again, it goes on where it stopped.
  _processor.Initialize("wheel", *campaign);
  EXPECT_EQ(Record().CurrentStep, 2);
  EXPECT_TRUE(_sdk.Calls.empty());

  EXPECT_TRUE(_processor.ProcessPurchase(*campaign, Applied));
  EXPECT_THAT(_sdk.Calls, ElementsAre("CompleteOffer wheel"));
  RunFrames();
  EXPECT_FALSE(_profile.BundleInfo->contains("wheel#1"));
}

// A sector index the record cannot hold still moves the step: 40 and -1 leave Progress at 0 with
// CurrentStep at 2. An entry without a bonus_reward_index advances in the same way, adding no
// mark.
TEST_F(WheelOfferProcessorTest, ASectorThatCannotBeKeptIsPaidWithoutAMarkAndANewDesignStartsUnmarked) {
  const auto campaign = Wheel(R"([{"wheel_design_id": "a", "product_index": 0, "bonus_reward_index": 40},
                                  {"product_index": 0, "bonus_reward_index": -1},
                                  {"product_index": 0, "bonus_reward_index": 1},
                                  {"wheel_design_id": "b", "product_index": 0, "bonus_reward_index": 3},
                                  {"product_index": 0}, "no spin"])");
  Activate();
  _processor.Initialize("wheel", *campaign);
  for (int spin = 0; spin < 2; ++spin) EXPECT_FALSE(_processor.ProcessPurchase(*campaign, Applied));
  EXPECT_EQ(Record().CurrentStep, 2);
  EXPECT_EQ(Record().Progress.Value(), 0);

  // The third spin's sector is taken, but the next spin is on another design, which the record starts with nothing
  // taken, in the same save.
  EXPECT_FALSE(_processor.ProcessPurchase(*campaign, Applied));
  EXPECT_EQ(Record().CurrentStep, 3);
  EXPECT_EQ(Record().Progress.Value(), 0);
  // Index 3 gives 1 << 3 = 0b1000. The entry after it names no design, so the mark stays.
  EXPECT_FALSE(_processor.ProcessPurchase(*campaign, Applied));
  EXPECT_EQ(Record().Progress.Value(), 0b1000);
  // Completion counts every entry of the list, the one that is no spin among them.
  EXPECT_FALSE(_processor.ProcessPurchase(*campaign, Applied));
  EXPECT_EQ(Record().Progress.Value(), 0b1000);
  EXPECT_TRUE(_processor.ProcessPurchase(*campaign, Applied));
}

TEST_F(WheelOfferProcessorTest, AWheelWhoseLastSpinWasKeptButNotCompletedIsCompletedWhenNextShown) {
  const auto campaign = Wheel(R"([{"product_index": 0, "bonus_reward_index": 1}])");
  Activate();
  (*_profile.BundleInfo)["wheel#1"].CurrentStep = 1;
  // Step 1 in a list of one entry means every spin is paid, so Initialize completes the offer
  // itself, without a purchase.
  _processor.Initialize("wheel", *campaign);
  EXPECT_THAT(_sdk.Calls, ElementsAre("CompleteOffer wheel"));
  RunFrames();
  EXPECT_FALSE(_profile.BundleInfo->contains("wheel#1"));
}

TEST_F(WheelOfferProcessorTest, TheLastSpinIsKeptBeforeTheOfferIsCompletedAndItsRecordClearedOnlyAfter) {
  const auto campaign = Wheel(R"([{"product_index": 0, "bonus_reward_index": 1}])");
  Activate();
  _processor.Initialize("wheel", *campaign);
  // What the save holds when the SDK keeps the completion, which a kill right then leaves for the next start.
  std::optional<int> step;
  // Both variables start at failing values, no step and clearing true, so a callback that is never
  // called fails the checks too.
  bool clearing = true;
  // Runs inside ProcessPurchase, after the step is saved and before the record is put up for
  // clearing, which makes that order visible.
  _sdk.OnCompleteOffer = [&] {
    step = Record().CurrentStep;
    clearing = _profile.DeleteInfo->contains("wheel#1");
  };
  EXPECT_TRUE(_processor.ProcessPurchase(*campaign, Applied));
  EXPECT_EQ(step, 1);
  EXPECT_FALSE(clearing) << "the next start would forget the record and show the offer whole";
  RunFrames();
  EXPECT_FALSE(_profile.BundleInfo->contains("wheel#1"));
}

TEST_F(WheelOfferProcessorTest, AWheelWhoseCompletionTheSdkDidNotKeepIsCompletedAgainAndNotOfferedWhole) {
  const auto campaign = Wheel(R"([{"product_index": 0, "bonus_reward_index": 1}])");
  Activate();
  _processor.Initialize("wheel", *campaign);
  EXPECT_TRUE(_processor.ProcessPurchase(*campaign, Applied));
  RunFrames();
  ASSERT_FALSE(_profile.BundleInfo->contains("wheel#1"));
  // The SDK could not keep the completion: the offer is active still, and shows again.
  _sdk.Calls.clear();
  // BundleInfo has no record and the offer is active, just as at a first showing. Initialize must
  // still complete the offer rather than start at step 0, so it has to know of the earlier
  // completion from something other than BundleInfo.
  _processor.Initialize("wheel", *campaign);
  EXPECT_THAT(_sdk.Calls, ElementsAre("CompleteOffer wheel"));
  RunFrames();
  EXPECT_FALSE(_profile.BundleInfo->contains("wheel#1"));
  EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("did not keep it")));
}

TEST_F(WheelOfferProcessorTest, TheFinishedRecordOfAnEarlierShowingNeverCarriesIntoANewOne) {
  const auto campaign = Wheel(R"([{"product_index": 0, "bonus_reward_index": 1}])");
  Activate();
  // Step 1 alone would pass for a finished wheel. OfferKey decides: it names another showing than
  // the active offer, so Initialize starts over at step 0, drops the counters listed in
  // RewardCounterIds and completes nothing.
  BundleDataModel& earlier = (*_profile.BundleInfo)["wheel#1"];
  earlier.OfferKey = "home_wheel_12/01/2026 00:00:00";
  earlier.CurrentStep = 1;
  earlier.RewardCounterIds = {"video"};
  _profile.RewardedProducts["video"].Set(1);
  _processor.Initialize("wheel", *campaign);
  EXPECT_TRUE(_sdk.Calls.empty());
  EXPECT_EQ(Record().CurrentStep, 0);
  EXPECT_EQ(Record().OfferKey, TovrikManager::Lto::GetActiveLtoOffers().front()->GetOfferKey());
  EXPECT_FALSE(_profile.RewardedProducts.contains("video"));
  // Of this showing, it is completed.
  (*_profile.BundleInfo)["wheel#1"].CurrentStep = 1;
  _processor.Initialize("wheel", *campaign);
  EXPECT_THAT(_sdk.Calls, ElementsAre("CompleteOffer wheel"));
}

// The first call fails for want of an offer, as Activate has not run yet; the second has the offer
// but no attributes. Neither refusal may leave a record behind.
TEST_F(WheelOfferProcessorTest, AWheelWithoutAttributesOrWithoutItsOfferIsRefused) {
  auto campaign = Wheel("[]");
  EXPECT_THAT([&] { _processor.Initialize("wheel", *campaign); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("Can't find LTO for wheel campaign")));
  campaign->Screen.Attributes.reset();
  Activate();
  EXPECT_THAT([&] { _processor.Initialize("wheel", *campaign); },
              testing::ThrowsMessage<std::exception>(
                  testing::HasSubstr("Wrong attributes for 'wheel' in preprocess endless promo")));
  EXPECT_FALSE(_profile.BundleInfo && _profile.BundleInfo->contains("wheel#1"));
}

// Of eight entries the bare 7 is dropped, leaving seven. 2.5 reads as 2 and 3.5 as 4, so halves go
// to the even neighbour. Text has to be a number to its end: "12" gives 12, "1x" nothing. 1e12
// exceeds int and the last entry lacks the key, so both give nullopt.
TEST(WheelSpinList, IndicesAreReadFromNumbersAndTextsAndOnlyObjectsAreSpins) {
  const Json list = Json::parse(R"([{"i": 3}, 7, {"i": 2.5}, {"i": 3.5}, {"i": "12"}, {"i": "1x"}, {"i": 1e12}, {}])");
  const std::vector<Json> spins = WheelSpinEntries(list);
  ASSERT_EQ(spins.size(), 7u);
  std::vector<std::optional<int>> read;
  for (const Json& spin : spins) read.push_back(WheelIndexOf(spin, "i"));
  EXPECT_THAT(read, ElementsAre(3, 2, 4, 12, std::nullopt, std::nullopt, std::nullopt));
}

}  // namespace
}  // namespace Kelvane::Core
