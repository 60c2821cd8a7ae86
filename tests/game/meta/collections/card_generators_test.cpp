/*
 * Checks the generators that choose which collection cards a player receives. A test writes the
 * owned cards to the wallet with Own, fills in a config and runs a generator with its arguments, a
 * view of the wallet and the cards already given in the same call. The result is a list of sets,
 * each with the ids of its cards. Draws are random, so most expectations name the cards that are
 * allowed, and exact lists appear where only one outcome is possible.
 */
#include "core/collections/collections_view.hpp"
#include "game/meta/collections/generators/general_card_generator.hpp"
#include "game/meta/collections/generators/intro_flow_card_generators.hpp"
#include "game/meta/collections/generators/location_complete_card_generator.hpp"
#include "tests/support/collections_world.hpp"

namespace Kelvane::Zovavod {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using Tier = GeneralCardGeneratorConfig::GenerateData;

// The common cards of a set in these tests; card_8 and card_9 are the legendary ones.
constexpr std::array Commons{"card_1", "card_2", "card_3", "card_4", "card_5", "card_6", "card_7"};

class CardGeneratorsTest : public CollectionsWorld {
 protected:
  void Own(const std::string& collection, std::vector<std::string> cards) {
    std::vector<Core::Wallet::CollectionItem> items;
    for (std::string& card : cards) items.push_back({collection, std::move(card), true});
    Wallet->SetItems(items, "test");
  }
  // Called anew for each run, so a generator sees what Own wrote last.
  Collections::CollectionsView View() { return Collections::ViewOf(*Wallet, Config); }

  template <class Generator>
  Collections::GeneratedCards Generate(Generator& generator, const Collections::BaseGeneratorConfig& config,
                                       const Collections::BaseGeneratorArgs& args) {
    // Config and arguments go in through pointers to their base types, as the generator's public
    // call takes them. The empty last argument means that no card was given earlier in the call.
    return generator.Generate(&config, &args, View(), {});
  }

  /// The cards of the only set of a run.
  template <class Generator>
  std::vector<std::string> Run(Generator& generator, const Collections::BaseGeneratorConfig& config,
                               const Collections::BaseGeneratorArgs& args, Collections::ContainedCards contains = {}) {
    const auto result = generator.Generate(&config, &args, View(), contains);
    // ADD_FAILURE marks the test as failed but lets it go on, so the line below still has to cope
    // with a result without sets.
    if (result.size() != 1) ADD_FAILURE() << "the run gave " << result.size() << " sets";
    return result.empty() ? std::vector<std::string>() : result.front().second;
  }
};

struct CountConfig : Collections::BaseGeneratorConfig {
  explicit CountConfig(int count = 0) : Count(count) {}
  int Count;
};
struct NoArgs : Collections::BaseGeneratorArgs {};

/// A generator of a table that the test owns, and counts its readings of.
class TableGenerator final : public Collections::BaseGenerator<CountConfig, NoArgs> {
 public:
  using BaseGenerator::BaseGenerator;
  // An id without a usable config gives -1, which stays distinct from a configured count of 0.
  int GetCardsCount(const std::string& id) override { return GetConfig(id) ? GetConfig(id)->Count : -1; }
  // Declaring Generate here hides the overloads of the base class, so the using declaration below
  // brings them back.
  Collections::GeneratedCards Generate(const std::string&, const Collections::ContainedCards&) override { return {}; }
  using BaseGenerator::Generate;

  std::map<std::string, std::unique_ptr<Collections::BaseGeneratorConfig>> Table;
  int Reads = 0;

 private:
  Collections::GeneratedCards Generate(const CountConfig*, const NoArgs*, const Collections::CollectionsView&,
                                       const Collections::ContainedCards&) override {
    return {};
  }
  Collections::GeneratorConfigs GetGeneratorsConfig() override {
    ++Reads;
    Collections::GeneratorConfigs configs;
    for (const auto& [id, config] : Table) configs.emplace(id, config.get());
    return configs;
  }
};

TEST_F(CardGeneratorsTest, AGeneratorReadsItsTableOnceAndKeepsItWhenTheDocumentChanges) {
  TableGenerator generator(Config, CommonConfig);
  generator.Table["a"] = std::make_unique<CountConfig>(2);
  // This entry is in the table but is not a CountConfig, and the generator must answer for it as
  // it does for an id that is missing.
  generator.Table["other_kind"] = std::make_unique<Collections::BaseGeneratorConfig>();
  EXPECT_EQ(generator.GetCardsCount("a"), 2);
  EXPECT_FALSE(generator.CanGenerate("other_kind"));
  EXPECT_FALSE(generator.CanGenerate("missing"));
  // The document is replaced, as the debug menu does: the generator keeps what it read.
  generator.Table["a"] = std::make_unique<CountConfig>(5);
  EXPECT_EQ(generator.GetCardsCount("a"), 2);
  EXPECT_EQ(generator.Reads, 1);
}

TEST_F(CardGeneratorsTest, TheTierIsTheLastThatTheOpenSetsReachBeforeTheFirstThatTheyDoNot) {
  const auto tiers = [](std::vector<int> required) {
    std::vector<Tier> list;
    for (int each : required) list.push_back({.CollectionsRequired = each});
    return list;
  };
  // Chosen is an index into Required. With {0, 3, 6} and 5 open sets, 0 and 3 are reached and 6 is
  // not, which gives 1. {5, 10} with 1 open set reaches nothing and still gives the first tier.
  // {0, 6, 3} with 4 stops at the 6 and never gets to the 3, so a tier listed out of order can be
  // cut off.
  const struct {
    std::vector<int> Required;
    int Open;
    int Chosen;
  } cases[] = {{{0, 3, 6}, 2, 0}, {{0, 3, 6}, 3, 1}, {{0, 3, 6}, 5, 1},
               {{0, 3, 6}, 9, 2}, {{5, 10}, 1, 0},   {{0, 6, 3}, 4, 0}};
  for (const auto& [required, open, chosen] : cases) {
    const auto list = tiers(required);
    // ChooseTier returns a pointer into the list it was given, so subtracting the list's start
    // yields the index. The list has to outlive that pointer.
    EXPECT_EQ(GeneralCardGenerator::ChooseTier(list, open) - list.data(), chosen) << open;
  }
  EXPECT_EQ(GeneralCardGenerator::ChooseTier({}, 3), nullptr);
}

TEST_F(CardGeneratorsTest, TheKindIsTheWeightBandThatHoldsTheRoll) {
  // Laid end to end, the weights form the bands 0 to 1 for common, 1 to 3 for legendary, 3 to 6
  // for duplicate common and 6 to 10 for duplicate legendary. A roll on a border belongs to the
  // upper band, so 3 is already a duplicate.
  const Tier weights{
      .CommonChance = 1, .LegendaryChance = 2, .DuplicateCommonChance = 3, .DuplicateLegendaryChance = 4};
  const struct {
    float Roll;
    bool Duplicate, Legendary;
  } cases[] = {{0, false, false}, {0.99f, false, false}, {1, false, true}, {3, true, false}, {6, true, true}};
  for (const auto& [roll, duplicate, legendary] : cases) {
    const auto kind = GeneralCardGenerator::KindOf(weights, roll);
    EXPECT_EQ(kind.IsDuplicate, duplicate) << roll;
    EXPECT_EQ(kind.IsLegendary, legendary) << roll;
  }
  // A roll that no band holds ends as a duplicate legendary. Weights of 0 leave no band at all,
  // and below a roll of 1 lies just past the only band.
  const auto none = GeneralCardGenerator::KindOf(Tier{}, 0);
  EXPECT_TRUE(none.IsDuplicate && none.IsLegendary);
  const auto edge = GeneralCardGenerator::KindOf(Tier{.CommonChance = 1}, 1);
  EXPECT_TRUE(edge.IsDuplicate && edge.IsLegendary);
}

TEST_F(CardGeneratorsTest, AGeneralRunNeverRepeatsACardOfTheCallAndFallsBackToANewCardOfTheQuality) {
  GeneralCardGenerator generator(Config, CommonConfig);
  GeneralCardGeneratorConfig config;
  // Only one weight is set, so the kind is certain whatever the roll.
  config.OldPlayersData = {{.DuplicateLegendaryChance = 1}};
  const GeneralCardGeneratorArgs args(/*currentLevel=*/1, /*isNewPlayer=*/false);
  // Nothing is owned, so the duplicate asked for becomes a new legendary card of the only open set.
  EXPECT_THAT(Run(generator, config, args), ElementsAre(testing::AnyOf("card_8", "card_9")));
  EXPECT_THAT(Run(generator, config, args, {{"tools", {"card_8"}}}), ElementsAre("card_9"));
  // The set is still listed when it has no card left to give, only with an empty list; Run would
  // report a failure if there were no set.
  EXPECT_THAT(Run(generator, config, args, {{"tools", {"card_8", "card_9"}}}), IsEmpty());

  config.OldPlayersData = {{.CommonChance = 1}};
  // Six of the seven common cards are owned, which leaves card_7 as the only new one.
  Own("tools", {"card_1", "card_2", "card_3", "card_4", "card_5", "card_6"});
  EXPECT_THAT(Run(generator, config, args), ElementsAre("card_7"));
  // A new player draws from the tiers of new players, which are empty here: no card, and the reason is logged.
  EXPECT_THAT(Generate(generator, config, GeneralCardGeneratorArgs(1, true)), IsEmpty());
}

TEST_F(CardGeneratorsTest, TheNewPlayersIntroGivesTheFirstOpenSetsLegendaryCardsFirst) {
  IntroFlowNewCardGenerator generator(Config, CommonConfig);
  IntroFlowNewCardGeneratorConfig config;
  config.Data = {.CommonCardsPerLocation = 3, .LegendaryCardsPerLocation = 1};
  const auto cards = Run(generator, config, IntroFlowNewCardGeneratorArgs(20));
  ASSERT_EQ(cards.size(), 4U);
  EXPECT_THAT(cards[0], testing::AnyOf("card_8", "card_9"));
  EXPECT_THAT(std::vector(cards.begin() + 1, cards.end()), Each(testing::AnyOfArray(Commons)));
  EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), 4U);

  // The one common card that is missing comes first; the two others are drawn from all, without putting back.
  Own("tools", {"card_1", "card_2", "card_3", "card_4", "card_5", "card_6"});
  const auto refilled = Run(generator, config, IntroFlowNewCardGeneratorArgs(20));
  ASSERT_EQ(refilled.size(), 4U);
  EXPECT_EQ(refilled[1], "card_7");
  EXPECT_NE(refilled[2], refilled[3]);

  // A list of custom cards takes the place of the counts. card_42 is not in the set and is
  // dropped, and the legendary card_9 moves ahead of card_5.
  config.Data.CustomCards = {{"tools", {"card_5", "card_9", "card_42"}}};
  EXPECT_THAT(Run(generator, config, IntroFlowNewCardGeneratorArgs(1)), ElementsAre("card_9", "card_5"));
  EXPECT_TRUE(Generate(generator, config, IntroFlowNewCardGeneratorArgs(0)).empty());
}

TEST_F(CardGeneratorsTest, TheReturningPlayersIntroGivesOneSetPerFinishedLocationInLevelOrder) {
  IntroFlowOldCardGenerator generator(Config, CommonConfig);
  IntroFlowOldCardGeneratorConfig config;
  config.Data = {.CommonCardsPerLocation = 1};
  EXPECT_TRUE(Generate(generator, config, IntroFlowOldCardGeneratorArgs(0)).empty());
  // Generate is called directly because two sets are expected here, and Run accepts only one.
  const auto result = Generate(generator, config, IntroFlowOldCardGeneratorArgs(7));
  ASSERT_EQ(result.size(), 2U);
  EXPECT_EQ(result[0].first, "tools");
  EXPECT_EQ(result[1].first, "garden");
}

TEST_F(CardGeneratorsTest, ALocationsCardsComeFromTheSetOfItsPlaceAndFreshOnesFirst) {
  LocationCompleteCardGenerator generator(Config, CommonConfig);
  LocationCompleteCardGeneratorConfig config;
  config.OldPlayersData = {.CommonCount = 3, .LegendaryCount = 2};
  config.NewPlayersData = {.CommonCount = 1.5f};
  // With card_9 owned, card_8 is the only fresh legendary card of this set, so the two legendary
  // draws below cannot both be fresh.
  Own("garden", {"card_9"});

  const auto result = Generate(generator, config, LocationCompleteCardGeneratorArgs(6, false));
  ASSERT_EQ(result.size(), 1U);
  EXPECT_EQ(result[0].first, "garden") << "more locations than sets: the set of the highest level";
  const auto& cards = result[0].second;
  ASSERT_EQ(cards.size(), 5U);
  // The fresh legendary card, then the first of the queue of all legendary ones.
  EXPECT_THAT(std::vector(cards.begin(), cards.begin() + 2), ElementsAre("card_8", "card_8"));
  EXPECT_THAT(std::vector(cards.begin() + 2, cards.end()), Each(testing::AnyOfArray(Commons)));

  // The config for new players sets no legendary count, so neither legendary card may turn up.
  const auto newPlayer = Run(generator, config, LocationCompleteCardGeneratorArgs(1, true));
  EXPECT_EQ(newPlayer.size(), 2U) << "a count of 1.5 draws two";
  EXPECT_THAT(newPlayer, Each(Not(testing::AnyOf("card_8", "card_9"))));

  // With every common card owned nothing is fresh, and both draws come from the front of the queue
  // in its order, card_1 and then card_2.
  Own("tools", {"card_1", "card_2", "card_3", "card_4", "card_5", "card_6", "card_7"});
  EXPECT_THAT(Run(generator, config, LocationCompleteCardGeneratorArgs(1, true)), ElementsAre("card_1", "card_2"));
  EXPECT_TRUE(Generate(generator, config, LocationCompleteCardGeneratorArgs(0, false)).empty());
}

}  // namespace
}  // namespace Kelvane::Zovavod
