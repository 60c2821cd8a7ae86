/*
 * Follows cards and rewards through a running game, from the generators over the record in
 * CollectionsProgress to the wallet and the popups. The fixture replaces four configurations, and
 * each test begins with OpenFarm, which starts the game at a level that opens collections or does
 * not. A payout is noted in Unsettled, paid into the wallet and then cleared, and the two live in
 * separate saves. Several tests therefore quit, change or block a save and restart, to see that
 * nothing is paid twice or lost.
 */
#include <filesystem>

#include <fmt/format.h>

#include "core/collections/collections_purchase_handler.hpp"
#include "core/collections/collections_service.hpp"
#include "core/collections/collections_view.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/wallet/wallet.hpp"
#include "core/wallet/wallet_enumerations.hpp"
#include "engine/assets/assets.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/campaigns/endless_promo_cards_claimer.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/meta/locations_rewards_config.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/meta/collections/collections_manager.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "game/popups/popups_controller.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Collections open from level 20 with three sets, the first paying two hints and a card row, a chest of the first
/// area that pays two cards, and intro cards of four.
class CollectionsFlow : public GameTest {
 protected:
  // Returns the document as it ships, so that the constructor can alter a few fields and leave the
  // rest as the game expects them.
  Json Shipped(const std::string& file) { return Drive("asset " + file)["document"]; }

  CollectionsFlow() {
    Json common = Shipped("Configs/Common.json");
    Json cards = Json::array();
    // The three sets share one list of ids, so a card is identified by its set and id together.
    // Cards 8 and 9 are the legendary ones.
    for (int card = 1; card <= 9; ++card)
      cards.push_back({{"Id", fmt::format("card_{}", card)},
                       {"Name", fmt::format("card_{}", card)},
                       {"Quality", card >= 8 ? "Legendary" : "Common"}});
    common["Collections"] = Json::array();
    for (const char* set : {"farmland", "tools", "garden"})
      common["Collections"].push_back({{"Name", set}, {"Items", cards}});
    Provide("Configs/Common.json", common.dump());
    // The reward rows of farmland differ in fate: the hints are paid by a claim, the cards are
    // shown but not paid by it, and the coins are refused. Garden opens at 60, above the levels
    // used here, so drawn cards are looked for in the other two sets.
    Provide("Configs/CollectionsConfig.json", R"({"Collections": [
        {"collection_id": "farmland", "level_available": 1, "collection_rewards": [
            {"Type": "hint", "Amount": 2}, {"Type": "collection_cards", "Amount": 5}, {"Type": "coins", "Amount": 9}]},
        {"collection_id": "tools", "level_available": 1}, {"collection_id": "garden", "level_available": 60}],
      "Duplicates": [{"quality": "Common", "count": 3}], "ShowCollectionsLevel": 20})");
    Json meta = Shipped("Configs/MetaConfig.json");
    // New and old players get the same generator, so the intro gives 3 common and 1 legendary
    // card, four in all, whichever status a player has.
    meta["IntroFlowNewGeneratorId"] = meta["IntroFlowOldGeneratorId"] = "intro";
    meta["IntroFlowNewGenerators"] = meta["IntroFlowOldGenerators"] =
        Json::parse(R"({"intro": {"Data": {"CommonCardsPerLocation": 3, "LegendaryCardsPerLocation": 1}}})");
    // Registered as "area", while the chest row below names it with the prefix
    // collection_generator_ in front. Both kinds of player get two common cards.
    meta["LocationCompleteGenerators"] =
        Json::parse(R"({"area": {"NewPlayersData": {"CommonCount": 2}, "OldPlayersData": {"CommonCount": 2}}})");
    Provide("Configs/MetaConfig.json", meta.dump());
    Json rewards = Shipped("Configs/LocationsRewardsConfig.json");
    // The row's own amount is 1 while its generator gives two cards, which lets a test see that
    // the displayed amount comes from the generator.
    rewards["Data"]["Items"][0]["RewardChest"]["Rewards"].push_back(
        {{"BonusType", "CollectionCards"},
         {"Amount", 1},
         {"CollectionsGenerator", {{"GeneratorId", "collection_generator_area"}, {"Amount", 1}}}});
    Provide("Configs/LocationsRewardsConfig.json", rewards.dump());
  }

  /// At level 20 a player new to collections is welcomed with cards first; one who starts past it has been.
  void OpenFarm(int level) {
    // The script has a fixed place for the welcome; at other levels "wait 0" fills it with a step
    // that does nothing.
    Drive(fmt::format("{}\nrestart --level {}\n{}\nuntil Play\nwait 3", FarmTaught, level,
                      level == 20 ? TakeTheWelcome : "wait 0"));
  }
  CollectionsProgress& Progress() { return Resolve<CollectionsProgress>(); }
  Core::Wallet& Wallet() { return Resolve<Core::Wallet>(); }
  int Owned(const std::string& set) {
    const auto cards = Collections::CardsOf(Wallet(), set);
    return int(std::ranges::count_if(cards, &Collections::CardOwnership::Owned));
  }
  int Balance(const std::string& currency) { return Wallet().Currencies.Get(currency).Value(); }
};

TEST_F(CollectionsFlow, TheIntroGivesItsCardsOnceWhenCollectionsOpenAndNeverAgain) {
  OpenFarm(10);
  EXPECT_FALSE(Progress().IsIntroFlowDone) << "collections open from level 20";
  EXPECT_EQ(Owned("farmland"), 0);

  OpenFarm(20);
  EXPECT_TRUE(Progress().IsIntroFlowDone);
  EXPECT_EQ(Progress().UserIntroFlowStatus, UserIntroFlowStatus::New);
  // The generator's 3 common and 1 legendary cards, all from the first set.
  EXPECT_EQ(Owned("farmland"), 4);
  EXPECT_TRUE(Progress().Unsettled.IsEmpty());
  EXPECT_EQ(Progress().NotViewedCards["farmland"].size(), 4U) << "the cards came in new";
  const std::vector<Json> shown = Events("cards_start_screen_shown");
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0]["mode"], "default");

  // A second welcome would show as more owned cards or, if the same cards were drawn again, as
  // duplicate tokens, so both numbers are checked.
  Drive("restart\nuntil Play\nwait 3");
  EXPECT_EQ(Owned("farmland"), 4);
  EXPECT_EQ(Balance("collection_duplicate"), 0);
  EXPECT_EQ(Events("cards_start_screen_shown").size(), 1U);
}

TEST_F(CollectionsFlow, IntroCardsThatCannotBeRecordedArePaidNeitherNowNorTwiceLater) {
  OpenFarm(10);
  // As on a full disk: the collections' draft cannot be written, while the wallet's can.
  const std::filesystem::path draft = Draft("CollectionsProgress");
  // An existing draft has to go first, because create_directory cannot put a directory in the
  // place of a file. With a directory there, opening the path for writing fails.
  std::filesystem::remove(draft);
  std::filesystem::create_directory(draft);
  // Waits a fixed time, since the welcome that other tests wait for must not appear.
  Drive("restart --level 20\nwait 10");
  EXPECT_FALSE(Progress().IsIntroFlowDone);
  EXPECT_EQ(Owned("farmland"), 0) << "nothing is paid that the collections cannot record";
  EXPECT_TRUE(Events("cards_start_screen_shown").empty());
  EXPECT_EQ(Drive("visible CollectionsIntroPopup")["visible"], false);
  // The wallet's own write came through: a kill now must not find cards without their record.
  Drive("quit");
  // Removes the directory, which this call can do as long as it is empty, and so lets the draft be
  // written again.
  std::filesystem::remove(draft);
  Drive(fmt::format("restart --level 20\n{}\nuntil-farm 60", TakeTheWelcome));
  EXPECT_TRUE(Progress().IsIntroFlowDone);
  EXPECT_EQ(Owned("farmland"), 4);
  EXPECT_EQ(Events("cards_start_screen_shown").size(), 1U);
  TakeErrors();
}

TEST_F(CollectionsFlow, ACompletedSetPaysItsRewardsOnceAndIsFinished) {
  OpenFarm(25);
  auto& manager = Resolve<CollectionsManager>();
  Drive("collections complete farmland");
  EXPECT_EQ(manager.GetCollectionState("farmland", true, Owned("farmland"), 9), CollectionState::Completed);
  // Read after the set is completed and before it is claimed, so that the difference of 2 belongs
  // to the claim alone.
  const int hints = Balance("hint");

  // The result is empty when there is nothing to claim, and otherwise lists what was really paid.
  const std::optional<std::vector<BonusRewardData>> paid = manager.ClaimCollectionRewards("farmland");
  ASSERT_TRUE(paid);
  // The card row is no reward of the claim, and no currency counts coins, which are refused.
  ASSERT_EQ(paid->size(), 1U);
  EXPECT_EQ((*paid)[0].Type, BonusType::Hint);
  EXPECT_EQ(Balance("hint"), hints + 2);
  EXPECT_FALSE(manager.ClaimCollectionRewards("farmland")) << "a second claim";
  EXPECT_EQ(Balance("hint"), hints + 2);
  CollectionItemUIData shown;
  ASSERT_TRUE(manager.TryGetCollectionUIData("farmland", shown));
  // Of the three configured rows the tile keeps the hints and the cards and leaves out the coins,
  // whereas the claim returned the hints alone.
  EXPECT_EQ(shown.Info.Rewards.size(), 2U) << "the tile shows what the claim pays, its cards among it";
  EXPECT_TRUE(Progress().IsCollectionFinished("farmland"));
  EXPECT_TRUE(Progress().Unsettled.IsEmpty());
  EXPECT_EQ(manager.GetCollectionState("farmland", true, 9, 9), CollectionState::Finished);
  // The second argument outranks the rest: with false even a finished set with all nine cards is
  // Locked.
  EXPECT_EQ(manager.GetCollectionState("farmland", false, 9, 9), CollectionState::Locked);
  // Where the manager answers with an empty result, the debug command throws.
  EXPECT_THROW(Drive("collections claim farmland"), Error);

  Drive("restart\nuntil Play");
  EXPECT_EQ(Balance("hint"), hints + 2);
  EXPECT_TRUE(Progress().IsCollectionFinished("farmland"));
}

TEST_F(CollectionsFlow, ASetThatPaysNoAdsGrantsItForGoodAndARecordOfItIsPaidAtTheNextStart) {
  OpenFarm(25);
  // Takes a reference to the configuration in use, so the added rows reach the running game
  // without a restart.
  auto& sets = Resolve<Collections::CollectionsConfig>().Collections;
  for (const char* set : {"farmland", "tools"})
    std::ranges::find(sets, set, &Collections::CollectionConfigData::Id)->Rewards.push_back({"noads", 1});
  // Looks the wallet up at each call, so it can also be used after the restart, when the game may
  // hold another one.
  const auto noAds = [this] { return Wallet().NonConsumables.Get(Core::NonConsumableType::NoAds).Value(); };
  Drive("collections complete farmland");
  // Completing the set must not grant the item yet, or the later check would prove nothing about
  // the claim.
  ASSERT_FALSE(noAds());
  CollectionItemUIData shown;
  ASSERT_TRUE(Resolve<CollectionsManager>().TryGetCollectionUIData("farmland", shown));
  EXPECT_THAT(shown.Info.Rewards,
              testing::Contains(testing::Field(&CollectionItemData::Reward::type, BonusType::NoAds)));
  const std::optional<std::vector<BonusRewardData>> paid =
      Resolve<CollectionsManager>().ClaimCollectionRewards("farmland");
  ASSERT_TRUE(paid);
  EXPECT_THAT(*paid, testing::Contains(testing::Field(&BonusRewardData::Type, BonusType::NoAds)));
  EXPECT_TRUE(noAds());
  EXPECT_TRUE(Progress().Unsettled.IsEmpty());

  // A claim of the next set that the wallet did not keep: its record alone brings the item back.
  Wallet().SetOwned({{Core::NonConsumableType::NoAds, false}}, "test");
  Progress().Unsettled = {.Source = "SetCompleted",
                          .Owned = {Core::WalletId(Core::NonConsumableType::NoAds)},
                          .Mark = CollectionsPayouts::RewardMark("tools")};
  Drive("restart\nuntil Play");
  EXPECT_TRUE(noAds());
  EXPECT_TRUE(Progress().Unsettled.IsEmpty());
}

TEST_F(CollectionsFlow, ALostOrDamagedSaveOfCollectionsNeitherWelcomesAgainNorPaysAClaimedSetAgain) {
  OpenFarm(20);
  Drive("collections complete farmland\ncollections claim farmland");
  const int hints = Balance("hint");
  // The first text breaks off inside a value and cannot be parsed at all. The second is valid
  // JSON, but both of its fields have the wrong type.
  for (const std::string_view lost : {R"({"Version": "5.0.0", "IsIntroFlowDone": tr)",
                                      R"({"Version": "5.0.0", "IsIntroFlowDone": "yes", "FinishedCollections": 7})"}) {
    SCOPED_TRACE(lost);
    // The game quits before the file is written, so that its own saving cannot replace the damaged
    // text.
    Drive(fmt::format("quit\nwrite profiles/CollectionsProgress.json {}\nrestart\nuntil Play\nwait 3", lost));
    TakeErrors();
    // Neither text holds a usable flag or list, so these answers have to be restored from
    // something other than this file.
    EXPECT_TRUE(Progress().IsIntroFlowDone);
    EXPECT_TRUE(Progress().IsCollectionFinished("farmland"));
    // Shows that the restoring is exact: a set that was not claimed does not come back as
    // finished.
    EXPECT_FALSE(Progress().IsCollectionFinished("tools"));
    EXPECT_THROW(Drive("collections claim farmland"), Error);
    EXPECT_EQ(Balance("hint"), hints);
    EXPECT_EQ(Owned("farmland"), 9);
    EXPECT_EQ(Events("cards_start_screen_shown").size(), 1U) << "welcomed once";
  }
}

TEST_F(CollectionsFlow, AGeneratorKeepsTheSettingsThatItFirstReadWhenTheMetaConfigurationChanges) {
  OpenFarm(25);
  auto& service = Resolve<Collections::CollectionsService>();
  MetaConfig& meta = Resolve<MetaConfig>();
  GeneralCardGeneratorConfig common;
  // A chance of 1 in the only row makes a run yield its card for certain, so the sizes below do
  // not depend on luck.
  common.NewPlayersData = common.OldPlayersData = {{.CommonChance = 1}};
  meta.GeneralGenerators = {{"debug", common}};
  // This call comes before the table is replaced, because it is what makes the generator read its
  // settings.
  EXPECT_EQ(service.Generate("debug", 1, "test").size(), 1U);
  // The debug menu's editor replaces the table, settings and all: the generator goes on with its own copy.
  GeneralCardGeneratorConfig none;
  meta.GeneralGenerators = {{"debug", none}, {"other", common}};
  EXPECT_EQ(service.Generate("debug", 1, "test").size(), 1U);
  // This generator entered the table after the service had read it, so it is unknown there and
  // gives no cards, although its settings would yield one.
  EXPECT_TRUE(service.Generate("other", 1, "test").empty());
  meta.GeneralGenerators.clear();
  EXPECT_EQ(service.Generate("debug", 1, "test").size(), 1U);
}

TEST_F(CollectionsFlow, TheBarTurnsTokensIntoWildCardsThatBuyMissingCards) {
  OpenFarm(25);
  auto& payouts = Resolve<CollectionsManager>().Payouts();
  Wallet().Add("collection_duplicate", 12, "test");
  EXPECT_FALSE(payouts.GrantBarWildCard(0, 0)) << "a bar of no tokens converts nothing";
  // 13 tokens are more than the 12 held. The refusal takes nothing, as the balance of 12 - 10 = 2
  // after the next call shows.
  EXPECT_FALSE(payouts.GrantBarWildCard(13, 10));
  ASSERT_TRUE(payouts.GrantBarWildCard(10, 8));
  EXPECT_EQ(Balance("collection_duplicate"), 2);
  EXPECT_EQ(Balance("wild_card"), 1);
  // The second argument is stored as the cost that was last shown for the bar; it does not change
  // how many wild cards are given, which is one.
  EXPECT_EQ(Progress().LastProgressbarWildCardCount, 8);
  EXPECT_EQ(Progress().CurrentWildCardsProgress, 0);

  Wallet().SetItems({{"tools", "card_2", true}}, "test");
  EXPECT_FALSE(payouts.ExchangeWildCards({{"tools", "card_2"}})) << "an owned card is not bought";
  // Two cards need two wild cards. The request is refused as a whole, so card_3 is still missing
  // and can be bought by the next call.
  EXPECT_FALSE(payouts.ExchangeWildCards({{"tools", "card_3"}, {"tools", "card_4"}})) << "one wild card buys one";
  ASSERT_TRUE(payouts.ExchangeWildCards({{"tools", "card_3"}}));
  EXPECT_EQ(Balance("wild_card"), 0);
  EXPECT_TRUE(Wallet().Collections.IsOwned("tools", "card_3"));
  // The record of used wild cards names the set, not the card.
  EXPECT_THAT(Progress().UsedWildCards, ElementsAre("tools"));
  EXPECT_TRUE(Progress().Unsettled.IsEmpty());
}

TEST_F(CollectionsFlow, ARecordedPayoutIsPaidOnlyWhileTheWalletsCountOfPaidPayoutsStandsBelowItsOwn) {
  OpenFarm(25);
  // Puts a record into the saved file while the game is down and starts it again, leaving the
  // other fields of the save as they were. The start has to settle what it finds there.
  const auto startWith = [&](const Json& record) {
    Drive("quit");
    Json saved = Drive("file profiles/CollectionsProgress.json")["content"];
    saved["Unsettled"] = record;
    Drive(fmt::format("write profiles/CollectionsProgress.json {}\nrestart\nuntil Play\nwait 3", saved.dump()));
  };
  // The bar's wild card recorded with the count 1, as a kill before the wallet's write leaves it.
  const Json wildCard = {
      {"Source", "default"}, {"Count", 1}, {"Currencies", {{{"Currency", "wild_card"}, {"Change", 1}}}}};
  // The wallet has counted no payout yet, and 0 is below the record's 1, so the wild card is paid
  // and the count rises.
  startWith(wildCard);
  EXPECT_EQ(Balance("wild_card"), 1);
  EXPECT_TRUE(Progress().Unsettled.IsEmpty());
  // The player spends it, and the same record is found again, as a failing write of collections leaves it: the
  // balances are those before it once more, but the wallet counted it.
  Wallet().Remove("wild_card", 1, "test");
  // The count in the wallet is now 1 and no longer below the record's, so the record is cleared
  // without paying.
  startWith(wildCard);
  EXPECT_EQ(Balance("wild_card"), 0) << "paid once";
  EXPECT_TRUE(Progress().Unsettled.IsEmpty());
  // One of an older version names no count: nothing tells whether the wallet holds it, and it is not paid again.
  Json older = wildCard;
  older.erase("Count");
  // The balance is 0 again, just as before the payout, so comparing balances would take the record
  // for unpaid. Without a count it is dropped all the same.
  older["Currencies"][0]["Before"] = 0;
  startWith(older);
  EXPECT_EQ(Balance("wild_card"), 0);
  EXPECT_TRUE(Progress().Unsettled.IsEmpty());
}

TEST_F(CollectionsFlow, AnAreasChestPaysItsCardsWhenItIsBoughtAndShowsThem) {
  OpenFarm(25);
  // Builds the rewards for display only; the cards are chosen later, when the area is finished.
  const std::vector<BonusRewardData> chest = Resolve<AppliedRewardsProvider>().CreateChestRewards(
      Resolve<LocationsRewardsConfig>().Data.GetRewardsByLocationId("hen_yard"));
  const auto row = std::ranges::find(chest, BonusType::CollectionCards, &BonusRewardData::Type);
  ASSERT_NE(row, chest.end());
  EXPECT_EQ(row->Amount, 2) << "the tooltip counts the generator's cards";
  ASSERT_TRUE(row->Collection);
  EXPECT_TRUE(row->Collection->Cards.empty()) << "nothing is drawn before the chest is paid";

  auto& progress = Resolve<MetaProgress>();
  const LocationSetup& yard = Resolve<LocationsConfigProvider>().LocationsSource()->Locations.front();
  LocationProgressModel model{.Id = yard.Id, .State = LocationState::InProgress, .IsIntroShown = true};
  // Completes all tasks but the last, so that buying that one finishes the area and pays its
  // chest. The bound is written as task + 1 to stay correct for an empty list, where size() - 1
  // would wrap around.
  for (size_t task = 0; task + 1 < yard.Tasks.size(); ++task) model.CompletedTasks.push_back(yard.Tasks[task].Id);
  // Empties the list of finished areas, so that this one counts as the first and is matched with
  // the first set.
  progress.FinishedLocations.clear();
  progress.SetLocationProgress(model);
  const int before = Owned("farmland") + Owned("tools");
  // Gives exactly the price of the last task, so the purchase cannot fail for want of stars.
  Wallet().Set("star", yard.Tasks.back().CostInStars.Stars(), "test");

  ASSERT_TRUE(Resolve<TasksController>().BuyTask(yard.Tasks.back().Id));
  const std::vector<BonusRewardData> shown =
      Resolve<AppliedRewardsProvider>().GetRewards(AppliedRewardSource::LocationChest);
  const auto cards = std::ranges::find(shown, BonusType::CollectionCards, &BonusRewardData::Type);
  ASSERT_NE(cards, shown.end());
  ASSERT_TRUE(cards->Collection);
  EXPECT_EQ(cards->Collection->Cards.size(), 2U);
  EXPECT_EQ(cards->Amount, 2);
  // The first finished area goes with the first set by level, and its cards are in the wallet before any popup.
  EXPECT_EQ(cards->Collection->Cards[0].CollectionId, "farmland");
  // A duplicate adds nothing to the owned cards and is left out of the sum: with one duplicate
  // among the two cards the total would rise by 1.
  EXPECT_EQ(Owned("farmland") + Owned("tools"),
            before + int(std::ranges::count_if(cards->Collection->Cards,
                                               [](const auto& card) { return !card.IsDuplicate; })));
}

TEST_F(CollectionsFlow, ASeasonPassRewardPaysItsCardsAndShowsOneRewardOfEachKind) {
  OpenFarm(25);
  AppliedRewardsProvider& provider = Resolve<AppliedRewardsProvider>();
  // A drawn card ends either as an owned card or, if it is a duplicate, as tokens. The sum of both
  // rises in either case, though not by a fixed number, since a common duplicate is worth 3
  // tokens.
  const int before = Owned("farmland") + Owned("tools") + Balance("collection_duplicate");
  std::vector<BonusRewardData> shown;
  // The call returns true when the pass gives nothing but cards, and fills the list through its
  // last argument.
  EXPECT_TRUE(provider.GetZovavodPassRewards({{"collection_generator_general", 2}}, shown)) << "cards alone";
  ASSERT_THAT(shown, testing::SizeIs(1));
  ASSERT_TRUE(shown[0].Collection);
  EXPECT_EQ(shown[0].Amount, 2) << "a card a run";
  EXPECT_EQ(shown[0].Collection->Cards.size(), 2U);
  EXPECT_GT(Owned("farmland") + Owned("tools") + Balance("collection_duplicate"), before) << "paid as they are shown";

  // The list still holds the answer of the call before, which has to be replaced and not extended.
  // The hints keep their first place but show 3, neither the earlier 2.7 nor a sum.
  EXPECT_FALSE(provider.GetZovavodPassRewards(
      {{"hint", 2.7f}, {"wildwest", 1}, {"collection_generator_general", 1}, {"halloween", 1}, {"hint", 3}}, shown));
  std::vector<std::pair<BonusType, int>> kinds;
  for (const BonusRewardData& reward : shown) kinds.emplace_back(reward.Type, reward.Amount);
  EXPECT_THAT(kinds, ElementsAre(std::pair(BonusType::Hint, 3), std::pair(BonusType::TimeLimitedEvent, 1),
                                 std::pair(BonusType::CollectionCards, 1)))
      << "a later item of a name replaces the earlier, and names of no kind show as one event mode";

  // The stars are given first but come last in the answer, after the event and the hint.
  EXPECT_FALSE(provider.GetZovavodPassRewards({{"star", 20}, {"wildwest", 1}, {"hint", 1}}, shown));
  ASSERT_THAT(shown, testing::SizeIs(3));
  EXPECT_EQ(shown[0].Type, BonusType::TimeLimitedEvent);
  EXPECT_EQ(shown[1].Type, BonusType::Hint);
  EXPECT_EQ(std::pair(shown[2].Amount, shown[2].Icon.empty()), std::pair(20, false))
      << "the stars show with their own picture and number, not as the event mode";

  using Filtered = std::pair<std::string, int>;
  // A generator's id is turned into the name of the card reward and keeps its amount; other ids
  // pass unchanged.
  EXPECT_EQ(provider.FilterProductData("collection_generator_general", 3), Filtered("collection_cards", 3));
  EXPECT_EQ(provider.FilterProductData("hint", 3), Filtered("hint", 3));
}

TEST_F(CollectionsFlow, AnEndlessOffersCardsWaitInOrderForTheirPopup) {
  OpenFarm(25);
  // Created before the purchases, because it collects their cards at the moment the handler
  // applies them.
  EndlessPromoCardsClaimer claimer(Resolve<PurchasesRewardClaimer>(),
                                   Resolve<Collections::CollectionsPurchaseHandler>(), Resolve<PopupsController>());
  // Only the payouts and the source vary between the purchases; the other arguments stay fixed.
  const auto purchase = [](std::vector<Core::PayoutDef> payouts, std::string source) {
    return Core::PurchaseInfo(Tovrik::ProductType::Consumable, Core::ProductSource::InApp, "pack", "", 0, "", "",
                              std::move(source), nullptr, std::move(payouts), std::nullopt);
  };
  auto& handler = Resolve<Collections::CollectionsPurchaseHandler>();
  handler.ApplyPurchase(purchase({{"collection_generator_area", 1}, {"pigs", 3}}, "EndlessPromoProgressBar"));
  handler.ApplyPurchase(purchase({{"collection_generator_area", 1}, {"hint", 1}}, ""));
  // This purchase holds no cards and must not join the queue, so two claims are enough to empty
  // it.
  handler.ApplyPurchase(purchase({{"hint", 1}}, ""));

  // The questions concern the purchase at the front. It counts as cards only in spite of its pigs,
  // while the hint in the second purchase will make the same question answer false.
  EXPECT_TRUE(claimer.IsCardsOnly());
  EXPECT_TRUE(claimer.HasCardsFromProgressBar());
  int started = 0;
  int finished = 0;
  const auto claim = [&] { return claimer.TryClaim([&] { ++started; }, [&] { ++finished; }); };
  // Lets the claim run on without being awaited, because it ends only after the script below has
  // dealt with its popup.
  claim().Forget();
  Drive(fmt::format("{}\nwait 2", TakeClaimedCards));
  EXPECT_TRUE(claimer.HasCards());
  EXPECT_FALSE(claimer.IsCardsOnly());
  EXPECT_FALSE(claimer.HasCardsFromProgressBar());
  claim().Forget();
  Drive(fmt::format("{}\nwait 2", TakeClaimedCards));
  EXPECT_FALSE(claimer.HasCards());
  // With an empty queue the claim calls neither function, so both counters stay at 2.
  claim().Forget();
  Drive("wait 1");
  EXPECT_EQ(started, 2);
  EXPECT_EQ(finished, 2);

  // A claimer that has gone hears of no more purchases.
  {
    EndlessPromoCardsClaimer gone(Resolve<PurchasesRewardClaimer>(), handler, Resolve<PopupsController>());
  }
  handler.ApplyPurchase(purchase({{"collection_generator_area", 1}}, ""));
  // The remaining claimer must still receive the purchase after the other has gone, so leaving may
  // remove only a claimer's own subscription.
  EXPECT_TRUE(claimer.HasCards());
}

}  // namespace
}  // namespace Kelvane::Zovavod
