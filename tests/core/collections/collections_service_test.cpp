/*
 * Runs the collections service against scripted generators and checks three outcomes: the cards a
 * call returns, the duplicate tokens it pays, and the wallet changes it announces. The fixture
 * supplies the config, wallet and service. A test starts the service with its generators, may
 * begin recording wallet changes, then calls Generate and compares result, balance and
 * announcements. The two config tests read JSON directly and start no service. The last test
 * reaches the service through the purchase handler instead, which turns bonus names into generator
 * requests.
 */
#include "core/collections/collections_service.hpp"

#include "core/collections/collections_keys.hpp"
#include "core/collections/collections_purchase_handler.hpp"
#include "tests/support/collections_world.hpp"

namespace Kelvane::Collections {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

using Runs = std::vector<GeneratedCards>;

// The cards of one run, all in the set "tools"; a generator's script is a list of such runs.
GeneratedCards Tools(std::vector<std::string> cards) { return {{"tools", std::move(cards)}}; }

class CollectionsServiceTest : public CollectionsWorld {
 protected:
  // Each line pairs the source with the number of records in one change, not with an amount: four
  // tokens paid in a single record read as "Duplicates: 1".
  std::vector<std::string> Announced() {
    std::vector<std::string> lines;
    for (const auto& [records, source] : _changes) lines.push_back(fmt::format("{}: {}", source, records));
    return lines;
  }

  // Records only what changes after the call, so cards drawn earlier in a test don't show up in
  // Announced.
  void Watch() {
    _watch = Wallet->OnChanged().Subscribe([this](const Core::Wallet::Changes& changes) {
      // Changes without records are skipped, so an empty Announced means that no record changed,
      // not that the wallet raised no notice.
      if (!changes.Records.empty()) _changes.emplace_back(int(changes.Records.size()), changes.Source);
    });
  }

  std::vector<std::pair<int, std::string>> _changes;
  // Declared after _changes, so it is destroyed before the vector that its callback appends to.
  Disposable _watch;
};

TEST_F(CollectionsServiceTest, DuplicateTokensCountByTheFirstEntryOfExactlyThatQuality) {
  CollectionsConfig config;
  EXPECT_EQ(config.GetDuplicates("Common"), 1);
  // The lower-case "common" entry doesn't match "Common", which keeps its default of 1 instead of
  // 7. Of the two Legendary entries the first wins, so the answer is its 0 and not 4: a zero is a
  // real setting, not a sign to look further.
  ReadJson(config, R"({"Duplicates": [{"quality": "common", "count": 7}, {"quality": "Legendary", "count": 0},
                                      {"quality": "Legendary", "count": 4}]})",
           JsonMode::Config);
  EXPECT_EQ(config.GetDuplicates("Common"), 1);
  EXPECT_EQ(config.GetDuplicates(Zovavod::CardQualityType::Legendary), 0);
}

// The accepted range is 0 to 1000000000 with both ends included. A reward outside it is dropped
// rather than clamped, the others keep their order, and each dropped one leaves a warning with the
// set, the amount and the type.
TEST_F(CollectionsServiceTest, ASetRewardBelow0OrAboveWhatASaveHoldsIsLeftOutByName) {
  CollectionsConfig config;
  ReadJson(config, R"({"Collections": [{"collection_id": "tools", "collection_rewards": [
                        {"Type": "hint", "Amount": -5}, {"Type": "hint", "Amount": 2147483647},
                        {"Type": "revive", "Amount": 1000000001}, {"Type": "hint", "Amount": 3},
                        {"Type": "lamp", "Amount": 0}, {"Type": "hint", "Amount": 1000000000}]}]})",
           JsonMode::Config);
  const auto amounts = [](const std::vector<CollectionReward>& rewards) {
    std::vector<std::string> shown;
    for (const CollectionReward& reward : rewards) shown.push_back(fmt::format("{} {}", reward.Amount, reward.Type));
    return shown;
  };
  EXPECT_THAT(amounts(config.FindCollection("tools")->Rewards), ElementsAre("3 hint", "0 lamp", "1000000000 hint"));
  const std::vector<std::string> warnings = TakeWarnings();
  for (const char* refused : {"-5 hint", "2147483647 hint", "1000000001 revive"})
    EXPECT_THAT(warnings, Contains(HasSubstr(fmt::format("The set tools leaves out its reward of {}", refused))));
}

// Three runs of the same card give one new copy and two duplicates, which is how the 1 and the 2
// in the item info are to be read.
TEST_F(CollectionsServiceTest, ACardIsNewAtMostOnceInACallAndEveryOtherComingIsADuplicate) {
  auto generator = std::make_shared<ScriptedGenerator>("g", Runs{Tools({"card_2"})});
  StartService({generator});
  Watch();

  const GenerationResult result = Service->Generate("g", 3, "InApp");

  ASSERT_EQ(result.size(), 1U);
  EXPECT_THAT(result.at("tools"), ElementsAre(CollectionItemInfo{"card_2", 1, 2}));
  EXPECT_TRUE(Owns("tools", "card_2"));
  // Two common duplicates of two tokens each, then the three adds of the card.
  EXPECT_EQ(Balance("collection_duplicate"), 4);
  // The tokens are announced first, as one record under their own source; the three card adds
  // follow together under the source that the caller passed.
  EXPECT_THAT(Announced(), ElementsAre("Duplicates: 1", "InApp: 3"));
  // Every run saw the wallet as it was before the call, and the call's cards in `contains`.
  ASSERT_EQ(generator->Seen.size(), 3U);
  // The card came in both earlier runs, yet the third run sees it listed once: what a run is shown
  // is a set of distinct cards, not a log of draws.
  EXPECT_THAT(generator->Seen[0], IsEmpty());
  EXPECT_THAT(generator->Seen[2], ElementsAre(Pair("tools", ElementsAre("card_2"))));
}

TEST_F(CollectionsServiceTest, AnOwnedCardIsADuplicateFromItsFirstComing) {
  // Both cards are new in the first call, which therefore pays no tokens. The balance of 7 comes
  // wholly from the second call, where each card counts as 0 new and 1 duplicate.
  StartService({std::make_shared<ScriptedGenerator>("g", Runs{Tools({"card_9", "card_1"})})});
  Service->Generate("g", 1, "first");
  const GenerationResult again = Service->Generate("g", 1, "second");
  EXPECT_THAT(again.at("tools"), ElementsAre(CollectionItemInfo{"card_9", 0, 1}, CollectionItemInfo{"card_1", 0, 1}));
  EXPECT_EQ(Balance("collection_duplicate"), 5 + 2);
}

TEST_F(CollectionsServiceTest, ADrawWorthOneTokenPaysIt) {
  // Lowers the payout for a Common duplicate from the two tokens that card_2 earns elsewhere to
  // one, so the second call pays the smallest amount above zero.
  ReadJson(Config, R"({"Duplicates": [{"quality": "Common", "count": 1}]})", JsonMode::Config);
  StartService({std::make_shared<ScriptedGenerator>("g", Runs{Tools({"card_2"})})});
  Service->Generate("g", 1, "first");
  Service->Generate("g", 1, "second");
  EXPECT_EQ(Balance("collection_duplicate"), 1);
}

TEST_F(CollectionsServiceTest, RequestsRunInOrderAndNothingIsPaidForAnIdThatNoGeneratorServes) {
  auto first = std::make_shared<ScriptedGenerator>("a", Runs{Tools({"card_1"})});
  auto second = std::make_shared<ScriptedGenerator>("b", Runs{GeneratedCards{{"garden", {"card_3"}}}});
  // The generator "a" is handed over twice on purpose: its id must still be served by a single run
  // per requested run.
  StartService({first, second, first});
  Watch();

  // An unknown id and a request for zero runs both give an empty result and leave the wallet
  // without a single changed record.
  EXPECT_THAT(Service->Generate("nobody", 2, "x"), IsEmpty());
  EXPECT_THAT(Service->Generate({{"a", 0}}, "x"), IsEmpty());
  EXPECT_EQ(Service->GetCardsCountByGenerator("nobody", 3), 0);
  EXPECT_THAT(Announced(), IsEmpty());

  const GenerationResult result = Service->Generate({{"a", 1}, {"b", 2}}, "x");
  EXPECT_EQ(first->Seen.size(), 1U) << "a generator resolved twice runs once";
  ASSERT_EQ(second->Seen.size(), 2U);
  // Requests of one call share their progress: the first run of "b" already sees the card that "a"
  // drew just before it.
  EXPECT_THAT(second->Seen[0], ElementsAre(Pair("tools", ElementsAre("card_1"))));
  EXPECT_THAT(result.at("garden"), ElementsAre(CollectionItemInfo{"card_3", 1, 1}));
  // The count is the cards of a run times the runs: one card in 4 runs gives 4.
  EXPECT_EQ(Service->GetCardsCountByGenerator("b", 4), 4);
}

TEST_F(CollectionsServiceTest, ARewardThatAsksForRunsOutOfRangeIsRefusedByName) {
  auto generator = std::make_shared<ScriptedGenerator>("g", Runs{Tools({"card_2"})});
  StartService({generator});
  Watch();
  // The values lie just below the range, just above it and far beyond it. The generator must not
  // run at all, which shows that the request is refused and not cut down to the limit.
  for (const int runs : {-1, CollectionsKeys::MostGeneratorRuns + 1, 100'000'000}) {
    SCOPED_TRACE(runs);
    EXPECT_THAT(Service->Generate({{"g", runs}, {"nobody", 1}}, "x"), IsEmpty());
    EXPECT_EQ(Service->GetCardsCountByGenerator("g", runs), 0);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(fmt::format("{} runs of the generator \"g\"", runs))));
  }
  EXPECT_THAT(generator->Seen, IsEmpty());
  EXPECT_THAT(Announced(), IsEmpty());

  const Core::PurchaseInfo purchase(Tovrik::ProductType::Consumable, Core::ProductSource::InApp, "pack", "", 0, "", "",
                                    "", nullptr, {{"collection_generator_g", 1e8f}}, std::nullopt);
  // The handler caps the huge amount at one above the limit, not at the limit itself. The request
  // thus stays out of range and Generate refuses it; capped at the limit, it would pay out the
  // largest draw allowed.
  EXPECT_THAT(CollectionsPurchaseHandler::GetGeneratorIds(purchase),
              ElementsAre(GeneratorRequest{"g", CollectionsKeys::MostGeneratorRuns + 1}));

  // The limit itself is still allowed, and every one of its runs takes place.
  EXPECT_FALSE(Service->Generate("g", CollectionsKeys::MostGeneratorRuns, "x").empty());
  EXPECT_EQ(generator->Seen.size(), size_t(CollectionsKeys::MostGeneratorRuns));
}

// The service must follow the load and unload messages after it has started: the generator bound
// in the module counts one card while loaded and none once the module is gone.
TEST_F(CollectionsServiceTest, AModuleAddsItsGeneratorsWhileItIsLoaded) {
  StartService({});
  Container module(&Generators);
  module.BindShared(std::make_shared<ScriptedGenerator>("m", Runs{Tools({"card_4"})})).As<ICollectionGenerator>();
  History.SendModuleLoaded(module);
  EXPECT_EQ(Service->GetCardsCountByGenerator("m", 1), 1);
  History.SendModuleUnloaded(module);
  EXPECT_EQ(Service->GetCardsCountByGenerator("m", 1), 0);
}

TEST_F(CollectionsServiceTest, APurchasePaysItsGeneratorPayoutsUnlessALockIsHeld) {
  StartService({std::make_shared<ScriptedGenerator>("g", Runs{Tools({"card_5"})})});
  CollectionsPurchaseHandler handler(*Service);
  std::vector<CollectionPurchaseData> published;
  const Disposable watch =
      handler.PurchaseApplied().Subscribe([&](const CollectionPurchaseData& data) { published.push_back(data); });
  // The bonus name carries the generator id after its prefix, and the amount is cut to whole runs,
  // so 2.9 asks for 2. The "hint" bonus names no generator and yields no request.
  Core::PurchaseInfo purchase(Tovrik::ProductType::Consumable, Core::ProductSource::InApp, "pack", "", 0, "", "", "",
                              nullptr, {{"collection_generator_g", 2.9f}, {"hint", 1}}, std::nullopt);

  EXPECT_THAT(CollectionsPurchaseHandler::GetGeneratorIds(purchase), ElementsAre(GeneratorRequest{"g", 2}));
  {
    // A purchase applied under the lock is dropped, not queued: nothing is published even after
    // the release. The second Dispose has no effect, so the handler ends up unlocked and the next
    // purchase goes through.
    Disposable lock = handler.LockHandle();
    handler.ApplyPurchase(purchase);
    lock.Dispose();
    lock.Dispose();
  }
  EXPECT_TRUE(published.empty());
  EXPECT_FALSE(handler.IsLocked());

  handler.ApplyPurchase(purchase);
  ASSERT_EQ(published.size(), 1U);
  ASSERT_EQ(published[0].Bonuses.size(), 1U);
  EXPECT_EQ(published[0].Bonuses[0].Value, "card_5");
  // Two runs of card_5 give one new copy and one duplicate. Had the locked purchase drawn cards
  // after all, the card would be owned already and both copies would count as duplicates.
  EXPECT_EQ(published[0].Bonuses[0].Duplicate, 1);
  EXPECT_TRUE(Owns("tools", "card_5"));
}

}  // namespace
}  // namespace Kelvane::Collections
