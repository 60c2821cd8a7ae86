/*
 * Builds a rewards bubble from JSON and checks the corner it picks, its size for a number of
 * rewards, and when taps or time close it. The fixture registers the components, provides the
 * reward template and configures the tooltip, and the tests then show it and read its rectangle,
 * margins and visibility. Time moves only as the tests run frames or seconds, so the closing rules
 * are checked at chosen moments.
 */
#include "core/battle_pass/panel/reward_item.hpp"
#include "core/localization/string_table_localizer.hpp"
#include "engine/ui/layout/grid_layout.hpp"
#include "engine/ui/layout/line_layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto_rewards_tooltip.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A bubble as the widget has it, with reward cells of 100 and 60 between them.
class RewardsTooltipTest : public InterfaceTest {
 protected:
  RewardsTooltipTest() {
    // Both types and the reward template have to be known before the layout below is shown,
    // because its JSON refers to them by name.
    _world.Registry().Add<ZovavodPassLtoRewardsTooltip, Core::BattlePassRewardItem>();
    _assets.Provide("test/reward.json", R"({"name": "Reward", "size": [100, 116],
      "components": { "BattlePassRewardItem": { "_rewardIcon": "#Icon", "_rewardAmountText": "#Amount" } },
      "children": [{ "name": "Icon", "components": { "Image": {} } }, { "name": "Amount", "components": { "Text": {} } }]})");
    // The bubble starts inactive with a width of 400, the least width that the size test expects.
    // Its rectangle and column layout sit on one node, so the tests read pivot and margins from
    // the same place.
    Node& root = Show(R"({ "name": "Holder", "components": { "ZovavodPassLtoRewardsTooltip": {
        "_tooltipRect": "#Bubble", "_headerText": "#Bubble/Header", "_headerLocalizationKey": "zovavod.pass.lto.bubble.header",
        "_tooltipImage": "#Bubble/Tail", "_contentRoot": "#Bubble/Rewards", "_tooltipLayout": "#Bubble",
        "_gridLayout": "#Bubble/Rewards", "_rewardItemTemplate": "test/reward",
        "_tooltipPivots": [
          { "PivotType": "LeftTop", "TooltipSprite": "sprites/ui/bubble/left_top", "PivotX": 0, "PivotY": 1 },
          { "PivotType": "LeftBottom", "TooltipSprite": "sprites/ui/bubble/left_bottom", "PivotX": 0, "PivotY": 0 },
          { "PivotType": "RightTop", "TooltipSprite": "sprites/ui/bubble/right_top", "PivotX": 1, "PivotY": 1 },
          { "PivotType": "RightBottom", "TooltipSprite": "sprites/ui/bubble/right_bottom", "PivotX": 1, "PivotY": 0 } ] } },
      "children": [{ "name": "Bubble", "size": [400, 150], "active": false,
        "components": { "ColumnLayout": {} },
        "children": [
          { "name": "Tail", "components": { "Image": {} } },
          { "name": "Header", "components": { "Text": {} } },
          { "name": "Rewards", "components": { "GridLayout": { "CellSize": [100, 116], "Spacing": [60, 10] } } }
        ] }] })");
    _tooltip = root.GetComponent<ZovavodPassLtoRewardsTooltip>();
    _tables.SelectedLocale.Set(Core::StringTables::AvailableLocales()[0]);
    _tooltip->Configure(_localizer, nullptr);
  }

  // Amounts run from 1 in the order of the names. Count must not exceed 8, the length of the list,
  // or the loop reads past its end.
  static OrderedMap<std::string, float> Rewards(int count) {
    OrderedMap<std::string, float> rewards;
    const char* types[] = {"hint", "shuffle", "lamp", "timer", "revive", "additionalCell", "coins", "wild_card"};
    for (int index = 0; index < count; ++index) rewards[types[index]] = static_cast<float>(index + 1);
    return rewards;
  }

  RectTransform& Bubble() const { return *_tooltip->GetNode().Find("Bubble")->GetComponent<RectTransform>(); }
  LineLayout& Layout() const { return *_tooltip->GetNode().Find("Bubble")->GetComponent<LineLayout>(); }

  Core::StringTables _tables;
  // Members are built in the order of declaration, so the tables have to stay above the localizer
  // made from them.
  Core::StringTableLocalizer _localizer{_tables};
  Ref<ZovavodPassLtoRewardsTooltip> _tooltip;
};

TEST_F(RewardsTooltipTest, TheCornerFollowsTheSideAndHeightOfTheWidget) {
  struct Case {
    Vec2 At;
    TooltipPivotType Expected;
    Vec2 Pivot;
    float Left, Right;
  };
  // A negative x gives a left corner and zero or more a right one. A height of 1 still counts as
  // low, while 1.5 is already high: {-2, 1} gives LeftBottom and {-2, 1.5} LeftTop. The margin is
  // 40 on the side of the chosen corner and 20 on the other.
  for (const Case& sample : {Case{{-2, 1.5f}, TooltipPivotType::LeftTop, {0, 1}, 40, 20},
                             Case{{-2, 1}, TooltipPivotType::LeftBottom, {0, 0}, 40, 20},
                             Case{{0, 0}, TooltipPivotType::RightBottom, {1, 0}, 20, 40},
                             Case{{300, 700}, TooltipPivotType::RightTop, {1, 1}, 20, 40}}) {
    EXPECT_EQ(_tooltip->GetTooltipPivotType(sample.At.x, sample.At.y), sample.Expected) << sample.At.x;
    // None leaves the choice to the tooltip, which must arrive at the same corner as the query
    // above.
    _tooltip->ShowAtPos(sample.At.x, sample.At.y, TooltipPivotType::None);
    EXPECT_EQ(Bubble().Pivot(), sample.Pivot) << sample.At.x;
    EXPECT_EQ(Layout().Margins.Left, sample.Left) << sample.At.x;
    EXPECT_EQ(Layout().Margins.Right, sample.Right) << sample.At.x;
  }
}

TEST_F(RewardsTooltipTest, ShowsAtMostSixRewardsInTwoRowsOfThreeAndNeverNarrowerThanItsLeast) {
  _tooltip->Show(Rewards(8), 0, 10, {}).Forget();
  RunFrames();
  EXPECT_TRUE(_tooltip->IsVisible());
  EXPECT_EQ(_tooltip->Rewards().size(), 6u);
  EXPECT_EQ(_tooltip->GetRowsCount(6), 2);
  // Eight rewards are cut to six, in two rows of three, and each column takes its cell and
  // spacing: 3 * 160 = 480, which is above the least width.
  EXPECT_EQ(Bubble().Size().x, 3 * (100 + 60));

  _tooltip->Show(Rewards(2), 0, 10, {}).Forget();
  RunFrames();
  EXPECT_EQ(_tooltip->Rewards().size(), 2u) << "the views of the last showing went back to the pool";
  // Two columns would need only 320, so the width falls back to 400 and does not keep the 480 of
  // the last showing.
  EXPECT_EQ(Bubble().Size().x, 400);
}

TEST_F(RewardsTooltipTest, ATapOutsideClosesItOnlyAfterItsTimeAndATapOnItPressesIt) {
  int presses = 0;
  Disposable listening = _tooltip->Pressed().Subscribe([&] { ++presses; });
  // The 3 is the time in seconds before a tap outside may close it, and the 10 is when it hides by
  // itself. The taps come at 2 and 4 seconds, one on each side of the first limit.
  _tooltip->Show(Rewards(2), 3, 10, {}).Forget();
  RunSeconds(2);
  Tap(Vec2{5, 5});
  EXPECT_TRUE(_tooltip->IsVisible()) << "too early to close from outside";
  RunSeconds(2);
  Tap(Vec2{5, 5});
  EXPECT_FALSE(_tooltip->IsVisible());
  EXPECT_EQ(presses, 0);

  _tooltip->Show(Rewards(2), 3, 10, {}).Forget();
  RunSeconds(9.5f);
  EXPECT_TRUE(_tooltip->IsVisible());
  RunSeconds(1);
  EXPECT_FALSE(_tooltip->IsVisible()) << "it hides by itself";

  // Listeners last for one showing, so a new one is needed here. It is added before Show, which
  // must therefore keep it; it goes once that showing has ended.
  listening = _tooltip->Pressed().Subscribe([&] { ++presses; });
  // It hides after 2 seconds, before outside taps would count at 3, so the tap at 1 second can
  // close it only by landing on the bubble.
  _tooltip->Show(Rewards(2), 3, 2, {}).Forget();
  RunSeconds(1);
  Tap("Holder/Bubble");
  EXPECT_EQ(presses, 1) << "a tap on it counts at any time";
  EXPECT_FALSE(_tooltip->IsVisible());
  _tooltip->Show(Rewards(2), 3, 2, {}).Forget();
  RunSeconds(1);
  Tap("Holder/Bubble");
  EXPECT_EQ(presses, 1) << "the last showing's listener is gone";
}

}  // namespace
}  // namespace Kelvane::Zovavod
