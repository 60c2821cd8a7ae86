/*
 * Draws pages of the debug menu's configuration section and edits them as a user would. A test
 * gives the fixture a drawing callback over its own configuration, then finds, taps or types into
 * controls by their labels. The drawers write straight into that configuration, and the callback
 * captures it by reference, so the test reads edits back from it and its own changes show in the
 * next pass. The tests of card generators share one check of how their row is laid out and takes
 * text.
 */
#include "core/config/config_service.hpp"
#include "game/analytics/attribution_milestones.hpp"
#include "libs/utilities/prefs.hpp"
#include "tests/support/gui_test.hpp"
#include "tools/debug/configs/attribution_config_drawer.hpp"
#include "tools/debug/configs/collections_config_drawer.hpp"
#include "tools/debug/configs/common_config_drawer.hpp"
#include "tools/debug/configs/locations_rewards_config_drawer.hpp"
#include "tools/debug/configs/meta_config_drawer.hpp"
#include "tools/debug/configs/rewards_progress_bar_config_drawer.hpp"
#include "tools/debug/configs/space_league_config_drawer.hpp"
#include "tools/debug/configs/time_limited_events_config_drawer.hpp"

namespace Kelvane::Tools {
namespace {

// The debug menu is in a development build only.
#if ZOVAVOD_DEVELOPMENT

using namespace Zovavod;

enum class TestHoldings { Coins, Hours };
// The last argument is the name that the configuration stores: "coins" and "hours" are what the
// currencies' Name fields are matched with below.
void DescribeEnum(Enum<TestHoldings>& values) {
  values.Add(TestHoldings::Coins, "Coins", {}, "coins").Add(TestHoldings::Hours, "Hours", {}, "hours");
}

TEST_F(GuiTest, TheCommonPageListsEachCurrencyOfTheWalletAsARowThatUnfoldsToItsTrackingAndIconsKeepingTheRest) {
  Core::CommonConfig config;
  // The document starts as "gone", "hours". Drawing puts the enumeration's currencies first, in
  // its order, and adds the missing one, which gives "coins", "hours", "gone".
  config.Currencies.resize(2);
  config.Currencies[0].Name = "gone";
  config.Currencies[1].Name = "hours";
  config.Currencies[1].ValueType = Core::CurrencyValueType::Timer;
  Core::WalletEnumeration holdings = Core::WalletEnumeration::OfCurrencies<TestHoldings>();
  CommonConfigDrawer drawer({&holdings});
  Utilities::Prefs prefs("Test");
  _draw = [&] { static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(prefs, config); };

  EXPECT_EQ(All("Default:").size(), 1u) << "a timer has no starting balance";
  ASSERT_EQ(config.Currencies.size(), 3u);
  EXPECT_EQ(config.Currencies[0].Name, "coins");
  EXPECT_EQ(config.Currencies[1].ValueType, Core::CurrencyValueType::Timer) << "what was set is kept";
  EXPECT_EQ(config.Currencies[2].Name, "gone") << "a currency that no enumeration names stays in the document";
  EXPECT_TRUE(All("Track Income").empty()) << "folded";
  // The first such button is in the row of "coins", the first currency, so what follows edits
  // Currencies[0].
  Tap("...");
  EXPECT_EQ(All("Track Income").size(), 1u);
  Tap("+");
  EXPECT_EQ(config.Currencies[0].OtherIcons.size(), 1u);
  // The key field renames the entry that the plus has just added, so the map is then found to hold
  // "gold".
  Type("Key", "gold");
  EXPECT_TRUE(config.Currencies[0].OtherIcons.contains("gold"));
  EXPECT_EQ(All("Hints").size(), 0u) << "the hints are a list under their header";
  // Added behind the page's back. The next pass draws the new row, so the drawer keeps no copy of
  // the list.
  config.Hints.resize(1);
  EXPECT_LE(Find("Tag").Area.Max.x, ImmediateGui::Width) << "a hint's tag is drawn inside the list's row";
}

TEST_F(GuiTest, TheAttributionPageEditsItsOwnMilestonesAndThoseOfEveryOtherSectionInPlace) {
  Core::AttributionConfig attribution;
  CustomAnalyticsConfig custom;
  // Known by its class, as reading the section makes it.
  TypeOf<CustomAnalyticsConfig>();
  // The page gets at the other sections through this service, so a section left out of the list
  // would have no milestones on the page.
  Core::ConfigService configs({&attribution, &custom});
  AttributionConfigDrawer drawer(configs);
  Utilities::Prefs prefs("Test");
  _draw = [&] { static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(prefs, attribution); };

  EXPECT_EQ(All("AdjustAppGPS").size(), 1u);
  EXPECT_TRUE(All("SessionNumber5").empty()) << "a milestone is drawn under its title, not among the fields";
  // Seven of the section's fields are not milestones. A plain field added to the section raises
  // this number, while a new milestone needs no change here.
  const size_t own = Reflect(attribution).Type.Fields.size() - 7;
  EXPECT_EQ(All("TokenAndroid").size(), own + custom.Milestones().size());
  // Of the many fields with this label the first takes the text, and it belongs to the first
  // milestone, SessionNumber5.
  Type("TokenAndroid", "token");
  EXPECT_EQ(attribution.SessionNumber5.TokenAndroid, "token");
}

TEST_F(GuiTest, AnUnfoldedSetsFieldsAndRewardsStandIndentedUnderItsRow) {
  Collections::CollectionsConfig config;
  config.Collections = {{.Id = "farmland"}};
  CollectionsConfigDrawer drawer;
  Utilities::Prefs prefs("Test");
  _draw = [&] { static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(prefs, config); };
  Tap("farmland");
  // The set's rewards', the sets' and the duplicates'.
  const auto adds = All("+");
  // They come in drawing order: the plus of the unfolded set's rewards is first, then that of the
  // sets, so the difference below is the indent of one level.
  ASSERT_EQ(adds.size(), 3u);
  EXPECT_FLOAT_EQ(adds[0].Area.Min.x - adds[1].Area.Min.x, 22);
}

TEST_F(GuiTest, ALocationGeneratorsCountsAreTypedAsTheNumbersTheyAre) {
  LocationCompleteCardGeneratorConfig location;
  location.OldPlayersData.LegendaryCount = 2;
  _draw = [&] { MetaConfigDrawer::DrawConfig(location); };
  // Both groups have a field of this label. The text goes to the first, which is that of the old
  // players.
  Type("LegendaryCount", "1.5");
  EXPECT_EQ(location.OldPlayersData.LegendaryCount, 1.5f) << "a part of a card is one more card in some runs";
  EXPECT_EQ(location.NewPlayersData.LegendaryCount, 0) << "the other group's is its own";
  // A negative count is not refused but raised to zero: the field held 1.5 before, and 0 is what
  // is left.
  Type("LegendaryCount", "-3");
  EXPECT_EQ(location.OldPlayersData.LegendaryCount, 0);
}

TEST_F(GuiTest, TheEventsPageDrawsItsSwitchesAndEachChestRowsTypeAtTheWidthOfItsLabel) {
  TimeLimitedEventsConfig config;
  config.Events.Items = {{.Id = "cars", .RewardChest = {.Rewards = {{.BonusType = BonusType::Hint, .Amount = 1}}}}};
  TimeLimitedEventsConfigDrawer drawer;
  Utilities::Prefs prefs("Test");
  _draw = [&] { static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(prefs, config); };
  EXPECT_EQ(All("ShowPriceOnModeButton").size(), 1u);
  EXPECT_TRUE(All("Events").empty()) << "the events are the list below";
  EXPECT_TRUE(All("ChangeModeButtonDefaultScreen").empty());
  // The button that picks the reward's type and the amount's field begin at the same x, so the
  // rows of a chest line up.
  EXPECT_FLOAT_EQ(Find("...").Area.Min.x, Find("Amount").Area.Min.x) << "both stand after a label 155 wide";
}

TEST_F(GuiTest, ALeagueRowsOwnFieldsTakeTheWidthOfTheElementsOfItsList) {
  SpaceLeagueConfig config;
  config.LeaderboardConfig.Items = {{.Place = 1, .Points = 40}};
  SpaceLeagueConfigDrawer drawer;
  Utilities::Prefs prefs("Test");
  _draw = [&] { static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(prefs, config); };
  // The left edge of a control that follows a label of the usual width. The page's own margin is
  // in this number and in the fields' edges, so it cancels out in the difference below, which
  // leaves the usual label less the index column and the 75 of the row's label.
  const float eventTime = Find("Event time:").Area.Min.x;
  // The row's fields stand under its index, then after a label 75 wide.
  for (const char* field : {"Place", "Points", "HasChest"})
    EXPECT_FLOAT_EQ(eventTime - Find(field).Area.Min.x, GUITools::LabelSize - GUITools::ListIndexSize - 75) << field;
  // Points below zero are stored as zero, so -5 does not stay in the configuration.
  Type("Points", "-5");
  EXPECT_EQ(config.LeaderboardConfig.Items[0].Points, 0) << "as the document may hold it";
  Type("Place", "3");
  EXPECT_EQ(config.LeaderboardConfig.Items[0].Place, 3);
}

/// Of a page with a card generator's row.
class GeneratorRowTest : public GuiTest {
 protected:
  /// Both fields of the row lie side by side on the page, wide enough to show some text, and take what is typed.
  void ExpectOneRowThatTakesTyping(const CollectionGeneratorData& generator,
                                   std::string_view idLabel = "Collections generator id:") {
    // Both controls are taken by value, so their areas stay as they were whatever a later pass
    // draws.
    const GUITools::DrawnControl id = Find(idLabel);
    const GUITools::DrawnControl runs = Find("Iterations count:");
    EXPECT_EQ(id.Area.Min.y, runs.Area.Min.y) << "one row";
    EXPECT_LT(id.Area.Max.x, runs.Area.Min.x);
    // Checked one by one, because two fields may lie in order on one row and still be pushed off
    // the page or squeezed to nothing.
    for (const GUITools::DrawnControl& field : {id, runs}) {
      EXPECT_GE(field.Area.Min.x, 0) << field.Label;
      EXPECT_LE(field.Area.Max.x, ImmediateGui::Width) << field.Label << " is on the page";
      EXPECT_GE(field.Area.Size().x, 30) << field.Label;
    }
    // The generator is a reference into the configuration being drawn. A caller that passed a copy
    // would never see the typed text.
    Type(idLabel, "collection_generator_chest");
    Type("Iterations count:", "7");
    EXPECT_EQ(generator.GeneratorId, "collection_generator_chest");
    EXPECT_EQ(generator.Amount, 7);
  }
};

TEST_F(GeneratorRowTest, AnEventChestsCardsRowHasItsGeneratorsIdAndRunsSideBySide) {
  TimeLimitedEventsConfigDrawer drawer;
  // Starts with an id and a count that differ from those typed later, so the check cannot pass on
  // the initial values.
  RewardChestSetup chest{.Rewards = {{.BonusType = BonusType::CollectionCards,
                                      .Amount = 1,
                                      .CollectionsGenerator = CollectionGeneratorData{"gen", 2}}}};
  // Draws the one reward list without the page around it, so no preferences are needed.
  _draw = [&] { drawer.DrawReward(chest); };
  EXPECT_GT(Find("Amount").Area.Min.y, Find("...").Area.Max.y) << "the amount has a row of its own under the type";
  ExpectOneRowThatTakesTyping(*chest.Rewards[0].CollectionsGenerator);
}

TEST_F(GeneratorRowTest, ALeagueRowsCardRewardHasItsGeneratorsIdAndRunsSideBySide) {
  SpaceLeagueConfig config;
  config.LeaderboardConfig.Items = {
      {.Place = 1, .CollectionRewards = {{.Booster = "collection_cards", .CollectionsGenerator = {"gen", 2}}}}};
  SpaceLeagueConfigDrawer drawer;
  Utilities::Prefs prefs("Test");
  _draw = [&] { static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(prefs, config); };
  // Here the generator is a plain member of the reward, while the chests and the bar's stages hold
  // one that has to be dereferenced.
  ExpectOneRowThatTakesTyping(config.LeaderboardConfig.Items[0].CollectionRewards[0].CollectionsGenerator);
}

TEST_F(GeneratorRowTest, ARewardsBarStagesCardRewardHasItsGeneratorsIdAndRunsSideBySide) {
  RewardsProgressBarConfig config;
  config.ConfigData.ProgressBarStages = {
      {.StageRewards = {
           {.RewardType = "collection_cards", .CollectionsGenerator = CollectionGeneratorData{"gen", 2}}}}};
  RewardsProgressBarConfigDrawer drawer;
  Utilities::Prefs prefs("Test");
  // The key counts stages from 1, so the stage at index 0 is "Stage 1". Folded, it would not show
  // its rewards.
  prefs.SetBool("RewardsProgressBarConfig Stage 1_fold-state", true);
  _draw = [&] { static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(prefs, config); };
  // This page gives the id's field a shorter label than the default of the check.
  ExpectOneRowThatTakesTyping(*config.ConfigData.ProgressBarStages[0].StageRewards[0].CollectionsGenerator,
                              "Generator id:");
}

TEST_F(GeneratorRowTest, AnAreasChestRewardPicksItsKindFromEveryKindAndCardsBringTheirGenerator) {
  LocationsRewardsConfig config;
  // The reward has neither a kind nor a generator yet, so the tap below has to bring both.
  config.Data.Items = {{.Number = 1, .LocationId = "hen_yard", .RewardChest = {.Rewards = {{.Amount = 5}}}}};
  LocationsRewardsConfigDrawer drawer;
  Utilities::Prefs prefs("Test");
  _draw = [&] { static_cast<IConfigSectionDrawer&>(drawer).DrawInternal(prefs, config); };

  EXPECT_EQ(All("LocationId").size(), 1u);
  EXPECT_TRUE(All("RewardChest").empty()) << "the chest is the list below the item's fields";
  EXPECT_TRUE(All("Collections generator id:").empty());
  // The kinds are drawn as buttons with their names. Choosing the cards also fills in the
  // generator, which is dereferenced at the end of the test.
  Tap("CollectionCards");
  ChestRewardSetup& reward = config.Data.Items[0].RewardChest.Rewards[0];
  EXPECT_EQ(reward.BonusType, BonusType::CollectionCards);
  EXPECT_EQ(All("Collections generator id:").size(), 1u);
  // Text that is not wholly a number is refused: the amount stays 5 and does not become the 12
  // that "12a" begins with.
  Type("Amount", "12a");
  EXPECT_EQ(reward.Amount, 5);
  Type("Amount", "12");
  EXPECT_EQ(reward.Amount, 12);
  for (const char* control : {"Amount", "▲"})
    EXPECT_LE(Find(control).Area.Max.x, ImmediateGui::Width) << control << " is on the page";
  ExpectOneRowThatTakesTyping(*reward.CollectionsGenerator);
}

#endif

}  // namespace
}  // namespace Kelvane::Tools
