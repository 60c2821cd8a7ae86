/*
 * Steps the pass's progress updaters through small node trees built from JSON, with no panel
 * around them. A tree holds a list and its rows, or a counter with its labels and bar. The order
 * matters: fill the list's rows, initialize the list, initialize the updater with the user info
 * and the amount each stage takes, then call UpdateTo and run frames until its task ends. Rows may
 * finish opening after that, so the tests run on for a while before they read row states.
 */
#include "game/offers/zovavod_pass/pass_updaters.hpp"

#include <fmt/format.h>

#include "core/battle_pass/panel/product_item.hpp"
#include "core/battle_pass/panel/progress_processor.hpp"
#include "core/battle_pass/panel/progress_updaters.hpp"
#include "core/battle_pass/panel/scroll_view.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/components.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/offers/zovavod_pass/pass_scroll.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using Core::BattlePassItemState;
using Core::BattlePassProductItemState;

/// A list with a row for some stages only, as a recycling list has for the rows on screen.
class PartialList final : public Core::BaseBattlePassScrollView {
 public:
  static void Describe(Type<PartialList>& type) { type.Bases<Core::BaseBattlePassScrollView>(); }

  // Records the request and returns at once; no row moves, and a test can check the stage and time
  // asked for.
  Task<> ScrollTo(int stage, float time) override {
    Scrolls.emplace_back(stage, time);
    co_return;
  }
  // Null means the stage has no row, either past the end or an empty slot: with rows for stages 0
  // and 2, both 1 and 3 give null. The index must not be negative.
  Core::BattlePassScrollItem* GetItem(int stageIndex) override {
    return stageIndex < static_cast<int>(Rows.size()) && Rows[stageIndex] ? Rows[stageIndex].Get() : nullptr;
  }

  std::vector<Ref<Core::BattlePassScrollItem>> Rows;
  std::vector<std::pair<int, float>> Scrolls;

 protected:
  // Copies the rows at this moment, so Rows has to be filled before Initialize; GetItem keeps
  // reading Rows itself.
  void OnInitialize() override { _items = Rows; }
  void OnCleanup() override {}
};

class PassUpdatersTest : public SceneTest {
 protected:
  // Types are registered before a test builds anything, because Build finds components by the
  // names in the JSON.
  PassUpdatersTest() {
    RegisterInterfaceComponents(_world.Registry());
    _world.Registry()
        .Add<PartialList, Core::BattlePassScrollItem, ZovavodPassScrollItem, Core::BattlePassProductItem,
             ZovavodPassProgressUpdaterLevelCounter, ZovavodPassProgressUpdaterScroller,
             Core::BattlePassProgressUpdaterScroller>();
  }

  // Makes the progress the player last saw, from which an updater starts. Level comes first here
  // and currency second, the reverse of UpdateTo.
  Core::BattlePassUserInfo At(int level, int currency) {
    Core::BattlePassUserInfo info;
    info.LastViewedInternalPassLevel.Set(level);
    info.LastViewedInternalProgressCount.Set(currency);
    return info;
  }

  /// Makes the row under `root` the list's one row, with its free and paid rewards.
  static void ListTheRow(Node& root, PartialList& list, Core::BattlePassScrollItem& row) {
    row.FreeItem =
        Ref<Core::BattlePassProductItem>(root.Find("Row/Free")->RequireComponent<Core::BattlePassProductItem>());
    row.PaidItem =
        Ref<Core::BattlePassProductItem>(root.Find("Row/Paid")->RequireComponent<Core::BattlePassProductItem>());
    list.Rows = {Ref<Core::BattlePassScrollItem>(row)};
  }

  // Builds a new tree at each call, so no label or bar carries over between cases.
  ZovavodPassProgressUpdaterLevelCounter& Counter() {
    Node& root = Build(R"({"components": {"ZovavodPassProgressUpdaterLevelCounter": {
        "_progressCounterLabel": "#Value", "_levelCounterLabel": "#Level", "_progressSlider": "#Bar"}},
      "children": [{"name": "Value", "components": {"Text": {}}}, {"name": "Level", "components": {"Text": {}}},
                   {"name": "Bar", "components": {"Slider": {}}}]})");
    return root.RequireComponent<ZovavodPassProgressUpdaterLevelCounter>();
  }
  std::string TextOf(Node& root, std::string_view name) { return root.Find(name)->RequireComponent<Text>().GetText(); }
};

TEST_F(PassUpdatersTest, TheHeaderBarEndsAtTheShareCollectedOfTheStageInProgressTheFirstOneToo) {
  // The number shown is the level plus one while a stage is in progress: level 1 with 3 of 10
  // reads 2 and fills 0.3. At level 3 of three stages nothing is in progress, so the number stays
  // 3, the bar is full and the value is blank.
  const struct {
    int Currency, Level;
    float Bar;
    std::string Value, Number;
  } cases[] = {{4, 0, 0.4f, "4/10", "1"}, {3, 1, 0.3f, "3/10", "2"}, {0, 3, 1, "", "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value);
    ZovavodPassProgressUpdaterLevelCounter& counter = Counter();
    Core::BattlePassUserInfo info = At(0, 0);
    counter.Initialize(&info, {10, 10, 10});
    RunUntilCompleted(counter.UpdateTo(c.Currency, c.Level));
    RunFrames(2);
    EXPECT_NEAR(counter.Bar(), c.Bar, 1e-4);
    EXPECT_EQ(TextOf(counter.GetNode(), "Value"), c.Value);
    EXPECT_EQ(TextOf(counter.GetNode(), "Level"), c.Number);
  }
}

TEST_F(PassUpdatersTest, AStageWithoutItsRowOnScreenIsWalkedPastAndTheRowsThereOpen) {
  Node& root = Build(R"({"components": {"PartialList": {}, "ZovavodPassProgressUpdaterScroller": {"_scrollView": "#",
                           "_itemFillDuration": 0.05, "_scrollDuration": 0, "_scrollSingleDuration": 0}},
      "children": [{"name": "Row0", "components": {"BattlePassScrollItem": {"_progressSlider": "#Bar"}},
                    "children": [{"name": "Bar", "components": {"Slider": {}}}]},
                   {"name": "Row2", "components": {"BattlePassScrollItem": {"_progressSlider": "#Bar"}},
                    "children": [{"name": "Bar", "components": {"Slider": {}}}]}]})");
  auto& list = root.RequireComponent<PartialList>();
  auto& first = root.Find("Row0")->RequireComponent<Core::BattlePassScrollItem>();
  auto& third = root.Find("Row2")->RequireComponent<Core::BattlePassScrollItem>();
  first.Index = 0;
  third.Index = 2;
  // Stage 1's row is off screen.
  list.Rows = {Ref<Core::BattlePassScrollItem>(first), {}, Ref<Core::BattlePassScrollItem>(third)};
  const std::vector<Core::BattlePassStage> stages(4);
  Core::BattlePassUserInfo info = At(0, 1);
  list.Initialize(&stages, &info);
  auto& scroller = root.RequireComponent<ZovavodPassProgressUpdaterScroller>();
  scroller.Initialize(&info, {5, 5, 5, 5});
  // Currency 2 at level 3: stages 0 to 2 are complete and 2 of 5 are in for stage 3, which has no
  // row either. Stopping at stage 1 would leave the third row shut.
  RunUntilCompleted(scroller.UpdateTo(2, 3));
  RunSeconds(2);
  // The walk went on past the missing row, to the end of stage 3.
  for (auto* row : {&first, &third}) {
    SCOPED_TRACE(row->Index);
    EXPECT_EQ(row->State, BattlePassItemState::Opened);
    EXPECT_FLOAT_EQ(row->Progress(), 1);
  }
}

TEST_F(PassUpdatersTest, ARewardClaimedWhileItsFilledRowStillOpensStaysClaimed) {
  Node& root = Build(R"({"components": {"PartialList": {}, "ZovavodPassProgressUpdaterScroller": {"_scrollView": "#",
                           "_itemFillDuration": 0.05, "_scrollDuration": 0, "_scrollSingleDuration": 0}},
      "children": [{"name": "Row", "components": {"ZovavodPassScrollItem": {"_progressSlider": "#Bar",
                                                                            "_markerObj": "#Marker"}},
                    "children": [{"name": "Bar", "components": {"Slider": {}}}, {"name": "Marker"},
                                 {"name": "Free", "components": {"BattlePassProductItem": {}}},
                                 {"name": "Paid", "components": {"BattlePassProductItem": {}}}]}]})");
  auto& list = root.RequireComponent<PartialList>();
  auto& row = root.Find("Row")->RequireComponent<ZovavodPassScrollItem>();
  ListTheRow(root, list, row);
  const std::vector<Core::BattlePassStage> stages(2);
  Core::BattlePassUserInfo info = At(0, 0);
  list.Initialize(&stages, &info);
  auto& scroller = root.RequireComponent<ZovavodPassProgressUpdaterScroller>();
  scroller.Initialize(&info, {5, 5});
  // The walk ends with the row's fill, and the panel takes taps again while the row opens.
  RunUntilCompleted(scroller.UpdateTo(0, 1));
  // Makes a claim by hand, both the mark and the shown state. An opening that set both rewards to
  // Available without regard to the claim would undo the second.
  info.CollectedFreeTierStages.push_back(0);
  row.SetProductState(false, BattlePassProductItemState::Claimed, true);
  RunSeconds(1);
  EXPECT_EQ(row.State, BattlePassItemState::Opened);
  EXPECT_EQ(row.Item(false)->State(), BattlePassProductItemState::Claimed);
  EXPECT_EQ(row.Item(true)->State(), BattlePassProductItemState::Available);
}

TEST_F(PassUpdatersTest, ARowThatOpensShowsARewardCollectedAlreadyAsClaimed) {
  // The framework's walk and the game's, each over a row whose free reward a lost section's mark has collected.
  for (const std::string_view scroller :
       {R"("ZovavodPassProgressUpdaterScroller": {"_scrollView": "#", "_itemFillDuration": 0.05})",
        R"("BattlePassProgressUpdaterScroller": {"_scrollView": "#", "_duration": 0.05})"}) {
    SCOPED_TRACE(scroller);
    // fmt reads single braces as fields, so the JSON's own are doubled; the lone pair takes the
    // updater.
    Node& root = Build(fmt::format(R"({{"components": {{"PartialList": {{}}, {}}},
        "children": [{{"name": "Row", "components": {{"BattlePassScrollItem": {{"_progressSlider": "#Bar"}}}},
                      "children": [{{"name": "Bar", "components": {{"Slider": {{}}}}}},
                                   {{"name": "Free", "components": {{"BattlePassProductItem": {{}}}}}},
                                   {{"name": "Paid", "components": {{"BattlePassProductItem": {{}}}}}}]}}]}})",
                                   scroller));
    auto& list = root.RequireComponent<PartialList>();
    auto& row = root.Find("Row")->RequireComponent<Core::BattlePassScrollItem>();
    ListTheRow(root, list, row);
    const std::vector<Core::BattlePassStage> stages(2);
    Core::BattlePassUserInfo info = At(0, 0);
    // In place before the list and the updater are initialized, so unlike a claim made during the
    // opening, the row has to learn of it from the info.
    info.CollectedFreeTierStages.push_back(0);
    list.Initialize(&stages, &info);
    auto& updater = *root.GetComponent<Core::BaseBattlePassProgressUpdater>();
    updater.Initialize(&info, {5, 5});
    RunUntilCompleted(updater.UpdateTo(0, 1));
    RunSeconds(1);
    EXPECT_EQ(row.State, BattlePassItemState::Opened);
    EXPECT_EQ(row.Item(false)->State(), BattlePassProductItemState::Claimed);
    EXPECT_EQ(row.Item(true)->State(), BattlePassProductItemState::Available);
  }
}

// Five stages gained at once: each one counts up, fills, punches and opens in its turn; none snaps open.
TEST_F(PassUpdatersTest, EveryStageGainedAnimatesInTurnAndTheListScrollsForAllOfThem) {
  ZovavodPassProgressUpdaterLevelCounter& counter = Counter();
  Core::BattlePassUserInfo info = At(0, 0);
  counter.Initialize(&info, std::vector<int>(5, 10));
  // Level 5 of five stages means that all of them are done, with no stage left in progress.
  const Task<> header = counter.UpdateTo(0, 5);
  std::vector<std::string> numbers;
  // The frame count serves twice: 600 caps a walk that never ends, and five stages at 0.4 s and 60
  // frames a second must take about 120, checked as at least 115.
  int frames = 0;
  for (; !header.IsCompleted() && frames < 600; ++frames) {
    const std::string number = TextOf(counter.GetNode(), "Level");
    // Keeps a number just when it changes, so a skipped stage or a step back would break the
    // sequence; no 6 may follow the 5.
    if (numbers.empty() || numbers.back() != number) numbers.push_back(number);
    RunFrames(1);
  }
  EXPECT_TRUE(header.IsCompleted());
  EXPECT_THAT(numbers, testing::ElementsAre("1", "2", "3", "4", "5"));
  // Each stage's count-up and bar take 0.4 s.
  EXPECT_GE(frames, int(5 * 0.4f * 60) - 5);

  // No durations are given, so the scroller's defaults apply; the times checked below rest on
  // them.
  Json document =
      Json::parse(R"({"components": {"PartialList": {}, "ZovavodPassProgressUpdaterScroller": {"_scrollView": "#"}}})");
  for (int stage = 0; stage < 5; ++stage)
    document["children"].push_back(Json::parse(
        fmt::format(R"({{"name": "Row{}", "components": {{"BattlePassScrollItem": {{"_progressSlider": "#Bar"}}}},
                                    "children": [{{"name": "Bar", "components": {{"Slider": {{}}}}}}]}})",
                    stage)));
  Node& root = Build(document.dump());
  auto& list = root.RequireComponent<PartialList>();
  std::vector<Core::BattlePassScrollItem*> rows;
  for (int stage = 0; stage < 5; ++stage) {
    auto& item = root.Find(fmt::format("Row{}", stage))->RequireComponent<Core::BattlePassScrollItem>();
    item.Index = stage;
    rows.push_back(&item);
    list.Rows.emplace_back(item);
  }
  const std::vector<Core::BattlePassStage> stages(5);
  list.Initialize(&stages, &info);
  auto& scroller = root.RequireComponent<ZovavodPassProgressUpdaterScroller>();
  scroller.Initialize(&info, std::vector<int>(5, 10));
  // Drops any scroll made during set-up, so the walk's own is what gets counted.
  list.Scrolls.clear();
  const Task<> walk = scroller.UpdateTo(0, 5);
  // The scroll takes its base time and a further second for each further stage.
  ASSERT_EQ(list.Scrolls.size(), 1U);
  // Recorded before any frame has run, so UpdateTo asks for the scroll at once and for the final
  // stage, not stage by stage. The time is 0.25 + 1 x 4 = 4.25.
  EXPECT_EQ(list.Scrolls[0].first, 5);
  EXPECT_FLOAT_EQ(list.Scrolls[0].second, 0.25f + 1.f * 4);
  // A bar set straight to full would jump from 0 to 1 and never be seen in between; one frame
  // between 0.05 and 0.95 is enough to prove it moved.
  std::vector<bool> filledPartly(5, false);
  for (frames = 0; !walk.IsCompleted() && frames < 1200; ++frames) {
    for (int stage = 0; stage < 5; ++stage) {
      const float progress = rows[stage]->Progress();
      if (progress > 0.05f && progress < 0.95f) filledPartly[stage] = true;
    }
    RunFrames(1);
  }
  RunSeconds(1);
  EXPECT_TRUE(walk.IsCompleted());
  // Five fills at 0.5 s and 60 frames a second are 150 frames; 5 are allowed as slack.
  EXPECT_GE(frames, int(5 * 0.5f * 60) - 5);
  for (int stage = 0; stage < 5; ++stage) {
    SCOPED_TRACE(stage);
    EXPECT_TRUE(filledPartly[stage]) << "its bar filled before the eyes";
    EXPECT_EQ(rows[stage]->State, BattlePassItemState::Opened);
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
