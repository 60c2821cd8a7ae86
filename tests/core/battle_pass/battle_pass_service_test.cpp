/*
 * Checks how passes are made from offers, how their stages open as horseshoes come in, and how
 * claimed rewards survive a kill of the app. The first fixture feeds attributes and products
 * straight into a service built over a simulated world, and watches the wallet, the update event
 * and the analytics journal. The second builds the profiles, wallet and service anew over real
 * files, so that a test can stop between two writes, damage a section and start again. Its claim
 * tests rest on two files that are written one after the other: the pass section, with marks and
 * unsettled records, and the common save, with the wallet and its count of paid claims. Settling
 * compares the two after a start, and has to run before the offers make their passes.
 */
#include "core/battle_pass/battle_pass_service.hpp"

#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/app/bindings.hpp"
#include "core/battle_pass/battle_pass_config.hpp"
#include "core/common/build_info.hpp"
#include "core/saves/profile_service.hpp"
#include "engine/host/files.hpp"
#include "tests/support/host_test.hpp"
#include "tests/support/runner_world.hpp"

namespace Kelvane::Core {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A track's product: one payout per entry of the JSON list, each with the entry as its context.
ProductDef Track(std::string id, std::string_view payouts, ProductSource source = ProductSource::Bonus) {
  // Each payout keeps its whole JSON entry as context, because the stage number and any bundled
  // items are found there and not in the payout's own fields. An entry without a count gets 0.
  std::vector<PayoutDef> list;
  for (const Json& entry : Json::parse(payouts))
    list.emplace_back(entry.value("bonus", ""), entry.value("count", 0.0f), std::make_shared<const Json>(entry));
  return ProductDef(std::move(id), Tovrik::ProductType::Consumable, source, std::move(list), std::nullopt);
}

/// One hint a stage on the free track and one shuffle on the paid, for stages 1 to `count`.
std::vector<ProductDef> Tracks(int count) {
  // The count equals the stage number, so a test can tell from a reward's quantity which stage it
  // was made for.
  Json free = Json::array(), paid = Json::array();
  for (int stage = 1; stage <= count; ++stage) {
    free.push_back({{"bonus", "hint"}, {"count", stage}, {"stage", stage}});
    paid.push_back({{"bonus", "shuffle"}, {"count", stage}, {"stage", stage}});
  }
  return {Track("free", free.dump()), Track("paid", paid.dump())};
}

Tovrik::AttributeMap Attributes(std::string_view json) { return Tovrik::AttributesFromJson(Json::parse(json)); }

/// A pass offer "winter" on horseshoes with stages of the given amounts.
Tovrik::AttributeMap Winter(const std::vector<int>& amounts, std::string id = "winter") {
  // Starts as an empty object, so that no amounts give an empty set of stages instead of JSON
  // null. Keys count from 1: amounts 10 and 20 become stage_1 and stage_2.
  Json stages = Json::object();
  for (size_t index = 0; index < amounts.size(); ++index) stages["stage_" + std::to_string(index + 1)] = amounts[index];
  return Attributes(Json{{"id", id}, {"currency", "horseShoe"}, {"stages", stages}}.dump());
}

class BattlePassServiceTest : public HostTest {
 protected:
  BattlePassServiceTest() {
    // Both currencies have to be configured before the driver loads. The star is there to show
    // that a pass offer can't touch another currency.
    for (const char* name : {"horseShoe", "star"}) {
      _world.Common.Currencies.emplace_back();
      _world.Common.Currencies.back().Name = name;
    }
    _world.Driver.Load().Forget();
    _updates = _service.BattlePassUpdated().Subscribe([this] { ++_updated; });
  }
  // Shuts the SDK manager down while the members still exist, since they are destroyed after this
  // body has run.
  ~BattlePassServiceTest() override { Tovrik::TovrikManager::Shutdown(); }

  // The default end is a fixed day, so two calls without an end give their passes the same one.
  // Calling again with the same id refreshes the pass, and another id makes a new one.
  void Start(const Tovrik::AttributeMap& attributes, const std::vector<ProductDef>& products,
             DateTime end = DateTime::FromUnix(std::chrono::days(20'030))) {
    _service.InitializeBattlePass(Time::UtcNow(), end, attributes, products);
  }
  int Horseshoes() { return _world.PlayerWallet.Currencies.Get("horseShoe").Value(); }
  void AddHorseshoes(int amount) { _world.PlayerWallet.Add("horseShoe", amount, "test"); }
  // Dereferences the lookup, so it is for passes known to exist; tests for a missing pass ask the
  // service and compare with null.
  BattlePassInfo& Pass(const std::string& id = "winter") { return *_service.GetBattlePassInfo(id); }
  std::vector<int> Amounts(const std::string& id = "winter") {
    std::vector<int> amounts;
    for (const BattlePassStage& stage : Pass(id).Stages) amounts.push_back(stage.AmountToUnlock);
    return amounts;
  }
  /// The stages of "battle_pass_reward_earned" logged since the last call.
  std::vector<std::string> Earned() {
    std::vector<std::string> stages;
    // Reads the whole journal each time and gives back what lies past the count seen before. The
    // stage in the event counts from 0, so the first stage reads "0 activated".
    for (const Json& line : ReadJournal("analytics-tovrik"))
      if (line.value("event", "") == "battle_pass_reward_earned")
        stages.push_back(line["params"]["stage"].get<std::string>() + " " +
                         line["params"]["status"].get<std::string>());
    // The smaller of the two counts keeps the start within the list when the journal holds fewer
    // events than were seen before.
    std::vector<std::string> fresh(stages.begin() + std::min(_earnedSeen, stages.size()), stages.end());
    _earnedSeen = stages.size();
    return fresh;
  }

  RunnerWorld _world;
  BattlePassProfile _profile;
  BattlePassConfig _config;
  // Built from references to the members above, so it has to stay declared after them: members are
  // made in this order and destroyed in reverse.
  BattlePassService _service{_world.PlayerWallet,    _world.Profile, _world.Service,
                             _world.AnalyticsEvents, _profile,       _config};
  int _updated = 0;
  size_t _earnedSeen = 0;
  // Declared last, so the subscription ends before the counter it raises and the service it
  // listens to are gone.
  Disposable _updates;
};

TEST_F(BattlePassServiceTest, ProgressTakesEachStageInTurnFromTheBalance) {
  Start(Winter({10, 10, 10}), Tracks(3));
  struct Case {
    int Balance;
    BattlePassService::Progress Expected;
  };
  // The first number is what is left towards the next stage, the second the stages reached. 25
  // pays 10 twice and leaves 5; 35 pays all three, and the surplus of 5 is dropped instead of
  // shown as progress.
  for (const Case& sample : {Case{25, {5, 2}}, Case{30, {0, 3}}, Case{35, {0, 3}}, Case{9, {9, 0}}, Case{10, {0, 1}}}) {
    _world.PlayerWallet.Set("horseShoe", sample.Balance, "test");
    EXPECT_EQ(_service.GetPassProgress("winter"), sample.Expected) << sample.Balance;
  }
  // An unknown pass and one without stages both give the empty progress, so callers need no check
  // of their own before they ask.
  EXPECT_EQ(_service.GetPassProgress("autumn"), BattlePassService::Progress{});
  Pass().Stages.clear();
  EXPECT_EQ(_service.GetPassProgress("winter"), BattlePassService::Progress{});
}

TEST_F(BattlePassServiceTest, ANewPassStartsItsHorseshoesAtNothingAndOpensAFreeFirstStageAtOnce) {
  // Horseshoes from before the pass, there to be cleared when it starts.
  AddHorseshoes(40);
  // The stage number comes as a whole number, as text and as 2.0, and all three have to find their
  // stage. The items mix good entries with one lacking a bonus, one lacking a count and a bare
  // number.
  const std::vector<ProductDef> products = {
      Track("free", R"([{"bonus": "hint", "count": 1, "stage": 1},
                        {"bonus": "green", "count": 1, "stage": 2,
                         "items": [{"bonus": "revive", "count": 2}, {"bonus": "lamp"}, {"count": 3}, 7]}])"),
      Track("paid", R"([{"bonus": "violet", "count": 1, "stage": "1", "items": [{"bonus": "timer", "count": 4}]},
                        {"bonus": "star", "count": 20, "stage": 2.0}])")};
  Start(Winter({0, 5}), products);
  ASSERT_NE(_service.GetBattlePassInfo("winter"), nullptr);
  EXPECT_EQ(Horseshoes(), 0);
  EXPECT_EQ(_updated, 1);
  EXPECT_EQ(Amounts(), std::vector<int>({0, 5}));
  const BattlePassStage& first = Pass().Stages[0];
  const BattlePassStage& second = Pass().Stages[1];
  // A reward that is no bundle has an empty type and carries itself as its single payout.
  EXPECT_EQ(first.FreeProduct.Type, "");
  EXPECT_EQ(first.FreeProduct.Payouts[0].Type, "hint");
  EXPECT_EQ(first.PaidProduct.Type, "") << "a bundle of one item is that item";
  EXPECT_EQ(first.PaidProduct.Payouts[0].Type, "timer");
  EXPECT_EQ(first.PaidProduct.Payouts[0].Quantity, 4);
  EXPECT_EQ(second.FreeProduct.Type, "green");
  ASSERT_THAT(second.FreeProduct.Payouts, SizeIs(2)) << "entries without a bonus text are left out";
  EXPECT_EQ(second.FreeProduct.Payouts[1].Type, "lamp");
  // A missing count doesn't drop the item; it stays in the bundle with a quantity of 0.
  EXPECT_EQ(second.FreeProduct.Payouts[1].Quantity, 0);
  EXPECT_EQ(second.PaidProduct.Payouts[0].Quantity, 20);

  // This record counts the stages reached, while the event names the stage by its index: 1 here
  // goes with "0 activated".
  EXPECT_EQ(Pass().UserInfo.LastOpenedStage.Value(), 1) << "a stage of 0 is reached with nothing";
  EXPECT_THAT(Earned(), ElementsAre("0 activated"));
  AddHorseshoes(5);
  EXPECT_EQ(Pass().UserInfo.LastOpenedStage.Value(), 2);
  EXPECT_THAT(Earned(), ElementsAre("1 activated"));
  AddHorseshoes(5);
  EXPECT_THAT(Earned(), IsEmpty()) << "each stage is reported once";
}

TEST_F(BattlePassServiceTest, CrossingSeveralStagesReportsEachAndALowerBalanceLowersTheRecord) {
  Start(Winter({3, 3, 3}), Tracks(3));
  // 7 horseshoes pay 3 twice and leave 1, so one change of the balance crosses two stages and has
  // to log both.
  AddHorseshoes(7);
  EXPECT_THAT(Earned(), ElementsAre("0 activated", "1 activated"));
  EXPECT_EQ(Pass().UserInfo.LastOpenedStage.Value(), 2);
  // 2 are left, less than the first stage takes, so the record falls to 0. With 3 more the balance
  // is 5, the first stage is crossed once more and is logged a second time.
  _world.PlayerWallet.Remove("horseShoe", 5, "test");
  EXPECT_EQ(Pass().UserInfo.LastOpenedStage.Value(), 0);
  AddHorseshoes(3);
  EXPECT_THAT(Earned(), ElementsAre("0 activated"));
}

TEST_F(BattlePassServiceTest, ARefreshKeepsTheReachedStagesAndTheOneInProgress) {
  Start(Winter({10, 20, 30}), Tracks(4));
  // 15 horseshoes pay the first stage of 10 and leave 5 towards the second, which is thus the one
  // in progress.
  AddHorseshoes(15);
  const DateTime later = DateTime::FromUnix(std::chrono::days(20'060));
  _service.InitializeBattlePass(Time::UtcNow(), later, Winter({1, 1, 40, 50}), Tracks(4));
  EXPECT_THAT(_profile.PassEntries, SizeIs(1));
  EXPECT_EQ(Pass().EndDate, later);
  // The first two amounts stay as the player knew them, though the offer now says 1 and 1; the
  // third is replaced and the fourth added. Taking the new amounts for reached stages would move
  // the progress under the player.
  EXPECT_EQ(Amounts(), std::vector<int>({10, 20, 40, 50}));
  EXPECT_EQ(Pass().Stages[3].FreeProduct.Payouts[0].Quantity, 4);
  EXPECT_EQ(Horseshoes(), 15) << "only a new pass starts at nothing";
  EXPECT_EQ(_updated, 2);
}

TEST_F(BattlePassServiceTest, ACompletedPassRefreshedWithMoreStagesGoesOnWithTheNextOne) {
  Start(Winter({2, 2}), Tracks(4));
  // Both stages are paid in full, so no stage is in progress and just the two reached ones are
  // kept.
  AddHorseshoes(4);
  ASSERT_EQ(_service.GetPassProgress("winter").StagesReached, 2);
  _service.InitializeBattlePass(Time::UtcNow(), Pass().EndDate, Winter({2, 2, 7, 9}), Tracks(4));
  EXPECT_EQ(Amounts(), std::vector<int>({2, 2, 7, 9}));
  // Tracks pays as many hints as the stage's number, so a list continued one place too far would
  // show 4 here.
  EXPECT_EQ(Pass().Stages[2].FreeProduct.Payouts[0].Quantity, 3) << "stage 3 pays its own reward, not stage 4's";
}

TEST_F(BattlePassServiceTest, ANewPassInterruptsTheRunningOnesUnlessSeveralMayRun) {
  Start(Winter({5}), Tracks(1));
  AddHorseshoes(3);
  Start(Winter({5}, "spring"), Tracks(1));
  EXPECT_TRUE(Pass("winter").IsInterrupted);
  EXPECT_FALSE(Pass("spring").IsInterrupted);
  // The new pass shares the currency, so the 3 horseshoes of the old one don't count towards it.
  EXPECT_EQ(Horseshoes(), 0);
  EXPECT_THAT(_service.GetActiveBattlePasses(), ElementsAre(testing::Key("spring")));
  // An interrupted pass isn't finished: it is still listed, so that the rewards left in it can be
  // dealt with.
  EXPECT_THAT(_service.GetNotActiveAndNotFinishedPasses(), ElementsAre("winter"));

  _config.BattlePassAllowMultiple = true;
  AddHorseshoes(3);
  Start(Winter({5}, "summer"), Tracks(1));
  EXPECT_FALSE(Pass("spring").IsInterrupted);
  EXPECT_EQ(Horseshoes(), 0) << "the shared currency starts afresh all the same";
  // Spring and summer are active. The winter stays interrupted, as the setting doesn't bring back
  // a pass stopped earlier.
  EXPECT_THAT(_service.GetActiveBattlePasses(), SizeIs(2));
}

TEST_F(BattlePassServiceTest, ALaterPassOnTheWatchedHorseshoesOpensItsFreeFirstStageAtOnce) {
  Start(Winter({0, 5}), Tracks(2));
  EXPECT_THAT(Earned(), ElementsAre("0 activated"));
  // The balance is 0 both before and after this start, so no change of it can open the free stage;
  // making the pass has to check the stages itself.
  Start(Winter({0, 5}, "spring"), Tracks(2));
  EXPECT_EQ(Pass("spring").UserInfo.LastOpenedStage.Value(), 1);
  EXPECT_THAT(Earned(), ElementsAre("0 activated")) << "the spring's first stage, and nothing again of the winter's";
  AddHorseshoes(5);
  // A second subscription to the same currency would log this stage twice.
  EXPECT_THAT(Earned(), ElementsAre("1 activated")) << "one subscription for both";
}

TEST_F(BattlePassServiceTest, AnOfferThatCanMakeNoPassLeavesTheWalletAndThePassesAlone) {
  const std::vector<ProductDef> two = Tracks(2);
  struct Case {
    std::string_view Name;
    std::string Attributes;
    std::vector<ProductDef> Products;
    std::string_view Error;
  };
  // Each row breaks one requirement and names part of the error it has to log. The rows on tracks
  // need exactly two products of the bonus source, so a paid track sold in the app isn't counted.
  // The last row fails while the rewards are gathered, which therefore has to come before the
  // wallet or another pass is changed.
  const std::vector<Case> cases = {
      {"no id", R"({"currency": "horseShoe", "stages": {"stage_1": 1}})", two, "Attribute id do not exists"},
      {"empty id", R"({"id": "", "currency": "horseShoe", "stages": {"stage_1": 1}})", two,
       "Required correct argument id"},
      {"empty currency", R"({"id": "x", "currency": "", "stages": {"stage_1": 1}})", two,
       "Required correct argument currency"},
      {"stars", R"({"id": "x", "currency": "star", "stages": {"stage_1": 1}})", two, "not the pass currency"},
      {"no stages", R"({"id": "x", "currency": "horseShoe"})", two, "Required correct argument stages"},
      {"a list of stages", R"({"id": "x", "currency": "horseShoe", "stages": [1, 2]})", two,
       "Required correct argument stages"},
      {"no stage at all", R"({"id": "x", "currency": "horseShoe", "stages": {}})", two,
       "Required correct argument stages"},
      {"one track",
       R"({"id": "x", "currency": "horseShoe", "stages": {"stage_1": 1}})",
       {two[0]},
       "There should be two bonus products"},
      {"a paid track for sale",
       R"({"id": "x", "currency": "horseShoe", "stages": {"stage_1": 1}})",
       {two[0], Track("paid", "[]", ProductSource::InApp)},
       "There should be two bonus products"},
      {"no reward for stage 1",
       R"({"id": "x", "currency": "horseShoe", "stages": {"stage_1": 1}})",
       {Track("free", R"([{"bonus": "hint", "stage": 2}])"), two[1]},
       "There should be only one item for stage=1 but get 0"},
  };
  // A running pass with some horseshoes, and some stars, give each refused offer something it
  // could wrongly reset.
  Start(Winter({5}), Tracks(1));
  AddHorseshoes(3);
  _world.PlayerWallet.Set("star", 120, "test");
  for (const Case& sample : cases) {
    Start(Attributes(sample.Attributes), sample.Products);
    // Takes the logged errors out, so the next row sees its own alone; the match also demands
    // exactly one error per offer.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(sample.Error))) << sample.Name;
    EXPECT_EQ(_service.GetBattlePassInfo("x"), nullptr) << sample.Name;
    EXPECT_EQ(Horseshoes(), 3) << sample.Name;
    EXPECT_EQ(_world.PlayerWallet.Currencies.Get("star").Value(), 120) << sample.Name;
    EXPECT_FALSE(Pass().IsInterrupted) << sample.Name;
  }
  // The one update is that of the valid pass made first; a refused offer raises none.
  EXPECT_EQ(_updated, 1);
}

TEST_F(BattlePassServiceTest, MissingAmountsAndRewardsTakeTheStageBeforeTheirs) {
  const std::vector<ProductDef> products = {Track("free", R"([{"bonus": "hint", "count": 1, "stage": 1},
                                                             {"bonus": "lamp", "count": 1, "stage": 3}])"),
                                            Tracks(3)[1]};
  Start(Attributes(R"({"id": "winter", "currency": "horseShoe", "stages": {"stage_1": 4, "stage_3": 9}})"), products);
  // The number of entries sets the number of stages: two entries make stages 1 and 2. stage_2 is
  // missing and takes the 4 before it, and the 9 under stage_3 is not reached.
  EXPECT_EQ(Amounts(), std::vector<int>({4, 4}));
  EXPECT_EQ(Pass().Stages[1].FreeProduct.Payouts[0].Type, "hint");
  // One error for the amount and one for the free reward. The paid track has its own entry for
  // stage 2 and needs no substitute.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stage_2 is not available. Using latest value = 4"),
                                        HasSubstr("for stage=2 but get 0. Using stage = 1")));
}

TEST_F(BattlePassServiceTest, RewardsWaitStageByStageAndAreCollectedOnce) {
  Start(Winter({1, 1, 1}), Tracks(3));
  AddHorseshoes(2);
  // Two stages are reached with one horseshoe each, and each has a free and a paid reward, which
  // makes 4.
  EXPECT_EQ(_service.GetNumberOfAvailableItems("winter"), 4);
  // Stages are named by index here, so 0 is the first; the last argument picks the paid track when
  // true and the free one when false. The result says whether this call collected the reward.
  EXPECT_TRUE(_service.MarkRewardCollected("winter", 0, false));
  EXPECT_FALSE(_service.MarkRewardCollected("winter", 0, false)) << "collected already";
  EXPECT_FALSE(_service.MarkRewardCollected("winter", 2, true)) << "not reached";
  EXPECT_FALSE(_service.MarkRewardCollected("autumn", 0, true));
  const std::vector<BattlePassStageReward> waiting = *_service.GetAvailableItems("winter");
  ASSERT_THAT(waiting, SizeIs(3));
  // The list goes stage by stage with the free reward first: the first stage's shuffle is left,
  // then come the hints and shuffles of the second.
  EXPECT_EQ(waiting[0].Payouts[0].Type, "shuffle");
  EXPECT_EQ(waiting[1].Payouts[0].Type, "hint");
  EXPECT_EQ(waiting[1].Payouts[0].Quantity, 2);
  const BattlePassService::MergedItems merged = _service.GetAvailableItemsMerged(std::vector<std::string>{"winter"});
  // Merging adds up quantities by type: 1 shuffle of the first stage and 2 of the second.
  EXPECT_EQ(merged.at("shuffle"), 3);
  EXPECT_EQ(merged.at("hint"), 2);
  _service.UpdateLastKnownItemsToOpenCount("winter");
  EXPECT_EQ(Pass().UserInfo.LastKnownItemsToOpenCount.Value(), 3);

  _service.SetBattlePassFinished("winter", true);
  // Finishing twice must not enter a stage twice in the collected lists. With true it collects
  // what was waiting, so both lists hold 0 and 1 but not the third stage, which was not reached.
  _service.SetBattlePassFinished("winter", true);
  EXPECT_TRUE(Pass().IsFinished);
  EXPECT_THAT(Pass().UserInfo.CollectedFreeTierStages, ElementsAre(0, 1));
  EXPECT_THAT(Pass().UserInfo.CollectedPaidTierStages, ElementsAre(0, 1));
  EXPECT_THAT(_service.GetAvailableItemsMerged("winter"), IsEmpty());
  // An unknown pass gives no list at all, which differs from a known pass with nothing waiting.
  EXPECT_FALSE(_service.GetAvailableItems("autumn"));
}

TEST_F(BattlePassServiceTest, AnEndedPassIsInactiveAndAFinishedOneComingBackStaysFinished) {
  Start(Winter({1}), Tracks(1), Time::UtcNow());
  EXPECT_FALSE(Pass().IsActive()) << "it ends at its end date";
  EXPECT_THAT(_service.GetActiveBattlePasses(), IsEmpty());
  AddHorseshoes(3);
  EXPECT_EQ(Pass().UserInfo.LastOpenedStage.Value(), 0) << "an ended pass is not watched";
  // With false the pass is finished and its rewards stay uncollected.
  _service.SetBattlePassFinished(std::vector<std::string>{"winter"}, false);
  EXPECT_THAT(Pass().UserInfo.CollectedFreeTierStages, IsEmpty());

  // The same id with a later end makes the pass active again but doesn't clear the finished flag,
  // so an offer that returns can't start the pass over.
  Start(Winter({1}), Tracks(1), Time::UtcNow() + 24h);
  EXPECT_TRUE(Pass().IsActive());
  EXPECT_TRUE(Pass().IsFinished);
  EXPECT_THAT(_service.GetNotActiveAndNotFinishedPasses(), IsEmpty());
}

TEST_F(BattlePassServiceTest, TheServiceMakesPassesOfTheOffersWhoseCampaignShowsThePass) {
  const auto campaign = std::make_shared<Tovrik::MixedCampaign>();
  // The screen id decides whether an offer makes a pass. The other campaign has valid pass
  // attributes and the same products, so its screen is the one reason for the service to pass it
  // over.
  campaign->Screen.ScreenId = "default_battle_pass";
  campaign->Screen.Attributes = Winter({0, 4});
  for (const char* track : {"free", "paid"}) {
    auto product = std::make_shared<Tovrik::BonusProduct>();
    product->ProductID = track;
    product->Context = Tovrik::AttributesFromJson(Json::parse(
        R"({"items": [{"bonus": "hint", "count": 1, "stage": 1}, {"bonus": "lamp", "count": 2, "stage": 2}]})"));
    campaign->Products.push_back(product);
  }
  // Copied once the products are in place. The copy has a screen of its own, so changing it leaves
  // the first campaign as it was, while the two share the product objects.
  auto other = std::make_shared<Tovrik::MixedCampaign>(*campaign);
  other->Screen.ScreenId = "double_bonus";
  other->Screen.Attributes = Winter({1}, "other");
  _world.Sdk.Campaigns = {{"pass_spot", campaign}, {"other_spot", other}};
  Tovrik::LtoInfo offer{
      .CampaignName = "pass", .Spot = "pass_spot", .StartTime = Time::UtcNow(), .EndTime = Time::UtcNow() + 240h};
  _world.Sdk.Offers = {offer, {.CampaignName = "other", .Spot = "other_spot", .EndTime = Time::UtcNow() + 24h}};
  // The offers are announced before the service loads, so loading has to pick up offers that are
  // already there.
  _world.Sdk.OnLtoDidUpdate.Raise(_world.Sdk.Offers);
  RunFrames();
  _service.Load().Forget();
  RunFrames();
  ASSERT_THAT(_profile.PassEntries, SizeIs(1));
  EXPECT_EQ(Pass().EndDate, offer.EndTime);
  EXPECT_EQ(Amounts(), std::vector<int>({0, 4}));
  EXPECT_EQ(Pass().Stages[1].PaidProduct.Payouts[0].Type, "lamp");
  EXPECT_EQ(Pass().UserInfo.LastOpenedStage.Value(), 1);
}

/// The pass's section as the profile keeps it on disk.
class BattlePassSaveTest : public HostTest {
 protected:
  BattlePassSaveTest() {
    // The wallet's counter of paid claims is configured like a currency, next to the horseshoes
    // and hints.
    for (const char* name : {"horseShoe", "hint", "battlePassPaidClaims"}) {
      _world.Common.Currencies.emplace_back();
      _world.Common.Currencies.back().Name = name;
    }
  }
  ~BattlePassSaveTest() override { Tovrik::TovrikManager::Shutdown(); }

  /// Starts the app's saves afresh, as after a kill, and a service over them.
  BattlePassService& Start() {
    // The service goes first and the wallet second, because both hold on to profiles that live in
    // the container. Nothing here asks for a save, so a test that needs a state on disk has to
    // write it or save it first. References from an earlier start must not be used afterwards.
    _service.reset();
    _wallet.reset();
    _container.emplace();
    _container->BindValue(ModuleHistory()).WithBases();
    BindProfileSection<BattlePassProfile, CommonProfile>(*_container);
    BindService<ProfileService>(*_container);
    _container->Start();
    _container->Resolve<ProfileService>().Load().Forget();
    RunFrames();
    CommonProfile& walletSave = _container->Resolve<CommonProfile>();
    _wallet.emplace(_world.Common, walletSave, _world.RemoteService, std::vector<WalletEnumeration*>());
    // The service writes to the same common save as the wallet, which lets a payout and its count
    // reach the disk in one write.
    _service.emplace(*_wallet, walletSave, _world.Service, _world.AnalyticsEvents, Profile(), _config);
    return *_service;
  }
  int Hints() { return _wallet->Currencies.Get("hint").Value(); }
  BattlePassProfile& Profile() { return _container->Resolve<BattlePassProfile>(); }
  static Json File(std::string_view name = "BattlePass") {
    // A missing file reads as JSON null, so a test fails on its comparison and not on the parsing.
    return Json::parse(
        Files::ReadText(ProfileService::ProfilesDirectory() / fmt::format("{}.json", name)).value_or("null"));
  }
  static void Write(std::string_view name, const Json& content) {
    Files::WriteAtomically(ProfileService::ProfilesDirectory() / fmt::format("{}.json", name), content.dump());
  }

  // Declared first, so the version stays overridden until the other members are destroyed.
  Disposable _build = BuildInfo::Override({.Version = "5.0.0.0"});
  RunnerWorld _world;
  BattlePassConfig _config;
  std::optional<Container> _container;
  std::optional<Wallet> _wallet;
  std::optional<BattlePassService> _service;
};

TEST_F(BattlePassSaveTest, ACollectedRewardIsOnDiskAtOnceAndStaysCollectedAfterAKill) {
  BattlePassService& service = Start();
  service.InitializeBattlePass(Time::UtcNow(), Time::UtcNow() + 24h, Winter({0, 2}), Tracks(2));
  ASSERT_TRUE(service.MarkRewardCollected("winter", 0, true));
  // Read straight after the claim, with no save or frame between, so the claim itself has to write
  // the section.
  EXPECT_EQ(File()["PassEntries"]["winter"]["UserInfo"]["CollectedPaidTierStages"], Json::array({0}));

  BattlePassService& again = Start();
  EXPECT_FALSE(again.GetBattlePassInfo("winter")->IsReadyToCollect(0, true));
  // The mark covers one track of one stage; the free reward of the same stage still waits.
  EXPECT_TRUE(again.GetBattlePassInfo("winter")->IsReadyToCollect(0, false));
  EXPECT_FALSE(again.MarkRewardCollected("winter", 0, true));
}

TEST_F(BattlePassSaveTest, AClaimIsOnDiskWithItsPayoutAndAKillBetweenTheTwoWritesNeitherLosesNorRepaysIt) {
  BattlePassService& service = Start();
  service.InitializeBattlePass(Time::UtcNow(), Time::UtcNow() + 24h, Winter({0, 2}), Tracks(2));
  // The payout goes into the wallet before the claim is marked, as when a campaign pays it. The
  // items given to the call say what was paid and don't pay it again.
  _wallet->Add("hint", 1, "claim");
  ASSERT_TRUE(service.MarkRewardCollected("winter", 0, false, {{"hint", 1}}));
  EXPECT_EQ(File("Common")["Wallet"]["hint"]["Value"], Hints());
  EXPECT_EQ(File()["PassEntries"]["winter"]["UserInfo"]["CollectedFreeTierStages"], Json::array({0}));
  // The record exists just between the two writes. Once the wallet is on disk it is cleared, so a
  // later start has nothing to settle.
  EXPECT_EQ(File()["UnsettledClaims"], Json::array());

  // The section written with the claim's record, and the wallet on disk before the payout, right after it, or after
  // it once the player has spent it again, as when the record's clearing failed: only the wallet's count of paid claims
  // tells them apart. A record of an older version names no count, and is never paid again.
  const Json claim = {{"PassId", "winter"}, {"Stage", 0}, {"Count", 1}};
  Json older = claim;
  older.erase("Count");
  older["WalletAfter"] = {{"hint", 4}};
  const Json wallet = File("Common");
  struct Case {
    Json Record;
    int HintsOnDisk;
    int PaidClaimsOnDisk;
    bool ClaimableAgain;
  };
  // The record's count is what the wallet's counter reads once the claim is paid. With 0 on disk
  // the payout was lost and the reward waits again; with 1 it was paid, whether 4 hints are left
  // or 3. The number of hints decides nothing, since the player may have spent them.
  for (const Case& kill :
       {Case{claim, 3, 0, true}, Case{claim, 4, 1, false}, Case{claim, 3, 1, false}, Case{older, 3, 0, false}}) {
    SCOPED_TRACE(kill.Record.dump() + " " + std::to_string(kill.HintsOnDisk));
    // Takes the section as the round before left it. The first round undoes the mark, and the
    // claim at its end puts it back, which the later rounds rely on.
    Json section = File();
    section["UnsettledClaims"] = Json::array({kill.Record});
    Write("BattlePass", section);
    Json common = wallet;
    common["Wallet"]["hint"]["Value"] = kill.HintsOnDisk;
    common["Wallet"]["battlePassPaidClaims"]["Value"] = kill.PaidClaimsOnDisk;
    Write("Common", common);
    BattlePassService& again = Start();
    again.SettleUnsettledClaims();
    EXPECT_EQ(again.GetBattlePassInfo("winter")->IsReadyToCollect(0, false), kill.ClaimableAgain);
    EXPECT_EQ(File()["UnsettledClaims"], Json::array());
    // Settling corrects the mark and leaves the balance alone; the payout comes with the new
    // claim.
    EXPECT_EQ(Hints(), kill.HintsOnDisk);
    // Claimed again, it is paid and counted once more.
    if (kill.ClaimableAgain) {
      ASSERT_TRUE(again.MarkRewardCollected("winter", 0, false, {{"hint", 1}}));
      EXPECT_EQ(File("Common")["Wallet"]["battlePassPaidClaims"]["Value"], 1);
    }
  }
}

TEST_F(BattlePassSaveTest, AClaimIsCountedWhereTheConfigurationLeavesItsCounterOut) {
  // Has to happen before the start, as the wallet is built from these settings. Without a counter
  // on disk, a paid claim would look unpaid to the next settling.
  std::erase_if(_world.Common.Currencies,
                [](const CurrencySettings& settings) { return settings.Name == BattlePassService::PaidClaimsCounter; });
  BattlePassService& service = Start();
  service.InitializeBattlePass(Time::UtcNow(), Time::UtcNow() + 24h, Winter({0, 2}), Tracks(2));
  _wallet->Add("hint", 1, "claim");
  ASSERT_TRUE(service.MarkRewardCollected("winter", 0, false, {{"hint", 1}}));
  EXPECT_EQ(File("Common")["Wallet"]["battlePassPaidClaims"]["Value"], 1);
  EXPECT_EQ(File()["UnsettledClaims"], Json::array());
}

TEST_F(BattlePassSaveTest, AClaimWhoseSectionCannotBeWrittenWhileTheWalletCanIsNotClaimableAgainAfterAKill) {
  BattlePassService& service = Start();
  service.InitializeBattlePass(Time::UtcNow(), Time::UtcNow() + 24h, Winter({0, 2}), Tracks(2));
  // Puts a section without the mark on disk first, so that there is an older state to fall back
  // to.
  ASSERT_TRUE(Profile().SaveNow());
  const std::filesystem::path blocked = ProfileService::ProfilesDirectory() / "temp_BattlePass.json";
  // A directory under the temporary file's name keeps the section from being written, while the
  // common save goes through.
  std::filesystem::create_directories(blocked);
  // The campaign's payout is in the wallet when the claim is marked, and the wallet reaches the disk with it.
  _wallet->Add("hint", 1, "claim");
  // Still true, although the section fails to save: the payout is already in the wallet, and a
  // refusal would let the player collect it twice.
  ASSERT_TRUE(service.MarkRewardCollected("winter", 0, false, {{"hint", 1}}));
  EXPECT_EQ(File("Common")["Wallet"]["hint"]["Value"], Hints());
  EXPECT_NE(File()["PassEntries"]["winter"]["UserInfo"]["CollectedFreeTierStages"], Json::array({0}));

  // Killed then: the section on disk has neither the mark nor the record, and the wallet's save tells.
  BattlePassService& again = Start();
  // The way is cleared before settling, which has to write the restored mark to the section.
  std::filesystem::remove(blocked);
  TakeErrors();
  // Puts the missing mark back from what the wallet's save tells about the claim. Without this
  // step the reward would be open to a second claim.
  again.SettleUnsettledClaims();
  EXPECT_FALSE(again.GetBattlePassInfo("winter")->IsReadyToCollect(0, false));
  EXPECT_TRUE(again.GetBattlePassInfo("winter")->IsReadyToCollect(0, true)) << "only that claim";
  EXPECT_EQ(File()["PassEntries"]["winter"]["UserInfo"]["CollectedFreeTierStages"], Json::array({0}));
  EXPECT_FALSE(again.MarkRewardCollected("winter", 0, false, {{"hint", 1}}));
}

TEST_F(BattlePassSaveTest, AClaimThatPaysOnlyWhatTheGameAddsIsRecordedWithItsMarkAndPaidInTheWalletsChange) {
  // The game's cards stand in as two hints, which the claim's payment adds; the campaign pays nothing of the wallet.
  const std::vector<BattlePassStageRewardItem> cards = {{"collection_generator_general", 1}};
  int payments = 0;
  // Counts its calls as well, so a refused claim can be told from one that paid and took the
  // payment back.
  const auto pay = [&] {
    ++payments;
    _wallet->Add("hint", 2, "cards");
  };
  const auto blocked = [] { return ProfileService::ProfilesDirectory() / "temp_BattlePass.json"; };
  BattlePassService& service = Start();
  service.InitializeBattlePass(Time::UtcNow(), Time::UtcNow() + 24h, Winter({0, 2}), Tracks(2));
  const int before = Hints();

  // A mark that cannot be written pays nothing, and the reward waits.
  std::filesystem::create_directories(blocked());
  // Here the payment is still to come, so a failed write can refuse the claim without loss. This
  // is the reverse of a claim the campaign has paid, which succeeds even when the section can't be
  // written.
  EXPECT_FALSE(service.MarkRewardCollected("winter", 0, false, cards, pay));
  std::filesystem::remove(blocked());
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Can't save section BattlePass")));
  EXPECT_EQ(payments, 0);
  EXPECT_TRUE(service.GetBattlePassInfo("winter")->IsReadyToCollect(0, false));
  // The refused claim also takes its record back; left behind, it would be settled at the next
  // start as a claim that was under way.
  EXPECT_TRUE(Profile().UnsettledClaims.empty());

  // Written, the payment and the count go into the wallet's one write, and the record goes after it.
  ASSERT_TRUE(service.MarkRewardCollected("winter", 0, false, cards, pay));
  EXPECT_EQ(payments, 1);
  EXPECT_EQ(File("Common")["Wallet"]["hint"]["Value"], before + 2);
  EXPECT_EQ(File("Common")["Wallet"]["battlePassPaidClaims"]["Value"], 1);
  EXPECT_EQ(File()["UnsettledClaims"], Json::array());
  // Builds the wallet as it was before the payment by putting back the hints and the counter, the
  // two values the claim changed.
  Json walletBefore = File("Common");
  walletBefore["Wallet"]["hint"]["Value"] = before;
  walletBefore["Wallet"]["battlePassPaidClaims"]["Value"] = 0;
  const Json marked = File();

  // A kill before the wallet's write finds the mark with its record, and the reward waits again, unpaid; after it,
  // the reward stays collected and paid once.
  for (const bool walletWritten : {false, true}) {
    SCOPED_TRACE(walletWritten);
    // Both rounds start from the same marked section, so the outcome depends on the wallet's file
    // alone and not on the round before.
    Json section = marked;
    section["UnsettledClaims"] = Json::array({{{"PassId", "winter"}, {"Stage", 0}, {"Count", 1}}});
    Write("BattlePass", section);
    Json common = walletBefore;
    if (walletWritten) {
      common["Wallet"]["hint"]["Value"] = before + 2;
      common["Wallet"]["battlePassPaidClaims"]["Value"] = 1;
    }
    Write("Common", common);
    BattlePassService& again = Start();
    again.SettleUnsettledClaims();
    EXPECT_EQ(again.GetBattlePassInfo("winter")->IsReadyToCollect(0, false), !walletWritten);
    // Settling never calls the payment: with the wallet unwritten the hints stay at the old number
    // until the player claims again.
    EXPECT_EQ(Hints(), walletWritten ? before + 2 : before);
  }
}

TEST_F(BattlePassSaveTest, ASavedRewardAmountThatDoesNotReadTakesTheOffersAgainByName) {
  const DateTime end = Time::UtcNow() + 24h;
  Start().InitializeBattlePass(Time::UtcNow(), end, Winter({0, 2}), Tracks(2));
  // Saves a healthy section, and each round damages a fresh copy of it in a single value.
  ASSERT_TRUE(Profile().SaveNow());
  const Json saved = File();
  // One amount below the range, one above it and one that is text, which all have to end in the
  // same repair.
  for (const Json& amount : {Json(-5), Json(1e12), Json("NaN")}) {
    SCOPED_TRACE(amount.dump());
    Json damaged = saved;
    damaged["PassEntries"]["winter"]["Stages"][0]["FreeProduct"]["Payouts"][0]["Quantity"] = amount;
    Write("BattlePass", damaged);
    BattlePassService& service = Start();
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr(amount.dump() + " is outside")));
    // The first stage costs nothing and is reached, so a refresh would keep its saved reward. With
    // the amount unreadable, the offer's reward of the same name supplies it: hint, 1.
    service.InitializeBattlePass(Time::UtcNow(), end, Winter({0, 2}), Tracks(2));
    const BattlePassStageRewardItem& item = service.GetBattlePassInfo("winter")->Stages[0].FreeProduct.Payouts.at(0);
    EXPECT_EQ(item.Type, "hint");
    EXPECT_EQ(item.Quantity, 1);
    // The message counts stages from 1, so index 0 is Stage 1 here.
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("Stage 1 of winter keeps a reward of no amount")));
  }
}

TEST_F(BattlePassSaveTest, APassMadeAgainFromALostSaveKeepsItsHorseshoesAndANewPassStartsAtNothing) {
  BattlePassService& service = Start();
  service.InitializeBattlePass(Time::UtcNow(), Time::UtcNow() + 24h, Winter({0, 2}), Tracks(2));
  _wallet->Add("horseShoe", 7, "level");
  // Puts the 7 horseshoes on disk, since the next start reads the wallet from there.
  ASSERT_TRUE(_container->Resolve<CommonProfile>().SaveNow());
  // A section cut off in the middle and one that is no JSON at all; neither leaves a pass to find.
  for (const std::string_view lost : {R"({"PassEntries": {"winter": {"Id": "win)", "not a save"}) {
    SCOPED_TRACE(lost);
    Files::WriteAtomically(ProfileService::ProfilesDirectory() / "BattlePass.json", std::string(lost));
    BattlePassService& again = Start();
    TakeErrors();
    ASSERT_EQ(again.GetBattlePassInfo("winter"), nullptr);
    again.InitializeBattlePass(Time::UtcNow(), Time::UtcNow() + 24h, Winter({0, 2}), Tracks(2));
    ASSERT_NE(again.GetBattlePassInfo("winter"), nullptr);
    // The pass is missing from its section, yet its horseshoes must not be cleared as for a new
    // one. What tells the two apart therefore has to lie outside that section.
    EXPECT_EQ(_wallet->Currencies.Get("horseShoe").Value(), 7);
  }
  // An id not met before still clears the balance, so keeping it after a loss doesn't weaken the
  // rule for new passes.
  _service->InitializeBattlePass(Time::UtcNow(), Time::UtcNow() + 24h, Winter({0, 2}, "spring"), Tracks(2));
  EXPECT_EQ(_wallet->Currencies.Get("horseShoe").Value(), 0);
}

TEST_F(BattlePassSaveTest, APassMadeAgainFromALostSaveKeepsTheClaimsTheWalletHolds) {
  BattlePassService& service = Start();
  service.InitializeBattlePass(Time::UtcNow(), Time::UtcNow() + 24h, Winter({0, 2}), Tracks(2));
  _wallet->Add("hint", 1, "claim");
  ASSERT_TRUE(service.MarkRewardCollected("winter", 0, false, {{"hint", 1}}));
  // A section cut off, an empty file, and a valid section without passes. The last one reads
  // without trouble, so the claims can't be restored on read errors alone.
  for (const std::string_view lost : {R"({"PassEntries": {"winter": {"Id": "win)", "", R"({"PassEntries": {}})"}) {
    SCOPED_TRACE(lost);
    Files::WriteAtomically(ProfileService::ProfilesDirectory() / "BattlePass.json", std::string(lost));
    // As a start does: the claims are settled before the offers make their passes.
    BattlePassService& again = Start();
    // At this point there is no pass to mark. The claim known from the wallet's save has to be
    // kept until the offer makes the pass below, and is applied to it then.
    again.SettleUnsettledClaims();
    again.InitializeBattlePass(Time::UtcNow(), Time::UtcNow() + 24h, Winter({0, 2}), Tracks(2));
    TakeErrors();
    EXPECT_FALSE(again.GetBattlePassInfo("winter")->IsReadyToCollect(0, false));
    EXPECT_FALSE(again.MarkRewardCollected("winter", 0, false, {{"hint", 1}}));
    EXPECT_TRUE(again.GetBattlePassInfo("winter")->IsReadyToCollect(0, true)) << "only that claim";
    // The restored mark is written back too, so the section is whole again and not just right in
    // memory.
    EXPECT_EQ(File()["PassEntries"]["winter"]["UserInfo"]["CollectedFreeTierStages"], Json::array({0}));
  }
}

TEST_F(BattlePassSaveTest, ADamagedPassCostsOnlyItself) {
  // Written before the first start, so the damage meets the loading itself. One pass names a
  // foreign currency; the other has a wrong id, a negative amount, doubled and negative stages,
  // and a record of 7 for two stages.
  Files::WriteAtomically(ProfileService::ProfilesDirectory() / "BattlePass.json", R"({
    "PassEntries": {
      "stolen": {"Id": "stolen", "Currency": "star", "Stages": [{"AmountToUnlock": 0}]},
      "winter": {"Id": "elsewhere", "Currency": "horseShoe", "Stages": [{"AmountToUnlock": -4}, {"AmountToUnlock": 3}],
                 "UserInfo": {"CollectedFreeTierStages": [1, 1, -2, 0], "LastOpenedStage": {"Value": 7}}}
    },
    "IsTutorialFinished": true})");
  BattlePassService& service = Start();
  TakeErrors();
  // The pass on stars is dropped, and the repaired one next to it stays.
  ASSERT_THAT(Profile().PassEntries, SizeIs(1));
  const BattlePassInfo& pass = *service.GetBattlePassInfo("winter");
  // The key in the section wins over the id inside the entry, so lookup and pass agree.
  EXPECT_EQ(pass.Id, "winter");
  EXPECT_EQ(pass.Stages[0].AmountToUnlock, 0);
  // The second 1 and the -2 are removed and the rest keeps its order.
  EXPECT_THAT(pass.UserInfo.CollectedFreeTierStages, ElementsAre(1, 0));
  EXPECT_TRUE(Profile().IsTutorialFinished);
  // The record claims 7 opened stages, but the walk stops at the two that exist. Both free rewards
  // are marked as collected, which leaves the two paid ones.
  EXPECT_THAT(pass.GetNotCollectedItems(), SizeIs(2)) << "the paid rewards of the two stages there are";
}

}  // namespace
}  // namespace Kelvane::Core
