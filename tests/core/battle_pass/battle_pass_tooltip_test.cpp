/*
 * Builds a reward tooltip from JSON in a small test scene and checks what it shows, how large it
 * becomes, where its arrow stands and when it closes. The fixture registers the components and
 * provides the cell asset first; each test then builds a tooltip, calls Show with either rewards
 * or a text, and reads the result back through the node tree. Tooltips start inactive, so Show is
 * what makes them visible.
 */
#include "core/battle_pass/panel/reward_item.hpp"
#include "core/battle_pass/panel/tooltip_item.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/components.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

class BattlePassTooltipTest : public SceneTest {
 protected:
  // Registration and the cell asset must come before Tooltip() runs, because its JSON names these
  // component types and takes "test/cell" as the template for the reward cells.
  BattlePassTooltipTest() {
    RegisterInterfaceComponents(_world.Registry());
    _world.Registry().Add<BattlePassTooltipItem, BattlePassRewardItem>();
    _assets.Provide("test/cell.json", R"({"size": [150, 150], "components": {"BattlePassRewardItem": {
        "_rewardAmountText": "#Amount", "_rewardPlusIcon": "#Plus"}},
      "children": [{"name": "Amount", "components": {"Text": {}}}, {"name": "Plus", "components": {"Image": {}}}]})");
  }

  // Both bottom pivots point at the node Down and both top pivots at Up, so a test can tell top
  // from bottom by the active arrow, but not left from right.
  BattlePassTooltipItem& Tooltip() {
    Node& root = Build(R"({"size": [500, 150], "active": false,
      "components": {"BattlePassTooltipItem": {"_label": "#Label", "_contentRoot": "#Grid", "_gridLayout": "#Grid",
        "_rewardItemTemplate": "test/cell", "_isPlusIconRequired": true, "_tooltipPivots": [
          {"PivotType": "LeftBottom", "XPos": 0.1, "YPosOneRow": -0.5, "YPosTwoRows": -0.2, "ImageObject": "#Down"},
          {"PivotType": "LeftTop", "XPos": 0.1, "YPosOneRow": 1.5, "YPosTwoRows": 1.2, "ImageObject": "#Up"},
          {"PivotType": "RightBottom", "XPos": 0.9, "YPosOneRow": -0.5, "YPosTwoRows": -0.2, "ImageObject": "#Down"},
          {"PivotType": "RightTop", "XPos": 0.9, "YPosOneRow": 1.5, "YPosTwoRows": 1.2, "ImageObject": "#Up"}]}},
      "children": [{"name": "Label", "components": {"Text": {}}}, {"name": "Down", "active": false},
                   {"name": "Up", "active": false},
                   {"name": "Grid", "components": {"GridLayout": {"CellSize": [150, 150], "Spacing": [20, 0],
                     "Margins": {"Left": 30, "Right": 10, "Top": 10, "Bottom": 10}}}}]})");
    return root.RequireComponent<BattlePassTooltipItem>();
  }
  static std::vector<BattlePassStageRewardItem> Items(int count) {
    std::vector<BattlePassStageRewardItem> items;
    for (int i = 0; i < count; ++i) items.push_back({"hint", static_cast<float>(i + 1)});
    return items;
  }
};

TEST_F(BattlePassTooltipTest, ItShowsAtMostSixItemsInOneRowOrTwoOfThreeAndSizesItselfForThem) {
  // A cell takes 150 plus 20 spacing and the side margins add 30 + 10. Five items make one row, 5
  // * 170 + 40 = 890 by 170; six make two rows of three, 550 by 320. A seventh is dropped and
  // leaves the size of six.
  const struct {
    int Given, Shown;
    Vec2 Size;
  } cases[] = {{5, 5, {5 * 170 + 40, 150 + 20}}, {6, 6, {3 * 170 + 40, 300 + 20}}, {7, 6, {3 * 170 + 40, 320}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Given);
    BattlePassTooltipItem& tooltip = Tooltip();
    const std::vector<BattlePassStageRewardItem> rewards = Items(c.Given);
    tooltip.Show(rewards, {-1, 0});
    RunFrames(2);
    EXPECT_EQ(static_cast<int>(tooltip.Rewards().size()), c.Shown);
    // The caller's list keeps all its entries, even when only six of seven are shown.
    EXPECT_EQ(rewards.size(), static_cast<size_t>(c.Given));
    const Vec2 size = tooltip.GetNode().RequireComponent<RectTransform>().Size();
    EXPECT_FLOAT_EQ(size.x, c.Size.x);
    EXPECT_FLOAT_EQ(size.y, c.Size.y);
    // A plus sign stands before every item but the first of its row.
    const int columns = c.Shown < 6 ? c.Shown : 3;
    for (int i = 0; i < c.Shown; ++i)
      EXPECT_EQ(tooltip.Rewards()[i]->GetNode().Find("Plus")->IsActiveSelf(), i % columns != 0) << i;
    tooltip.Hide();
    EXPECT_FALSE(tooltip.IsVisible());
    EXPECT_TRUE(tooltip.Rewards().empty());
  }
}

TEST_F(BattlePassTooltipTest, ItStandsByItsRewardsPlaceAndATapClosesOnlyWhatMayBeClosed) {
  BattlePassTooltipItem& tooltip = Tooltip();
  const struct {
    Vec2 At;
    TooltipPivotType Pivot;
  } places[] = {{{-3, -2}, TooltipPivotType::LeftBottom},
                {{-3, 2}, TooltipPivotType::LeftTop},
                {{3, -2}, TooltipPivotType::RightBottom},
                {{3, 2}, TooltipPivotType::RightTop}};
  for (const auto& place : places) EXPECT_EQ(tooltip.GetTooltipPivotType(place.At), place.Pivot);

  // With the pivot None the place decides: x below zero and y above it give LeftTop, whose image
  // is Up.
  tooltip.Show("Locked", {-3, 2}, TooltipPivotType::None, false);
  EXPECT_TRUE(tooltip.GetNode().Find("Up")->IsActiveSelf());
  EXPECT_FLOAT_EQ(tooltip.GetNode().Find("Up")->Position().x, -3);
  tooltip.OnPointerClick({});
  EXPECT_TRUE(tooltip.IsVisible());
  EXPECT_FALSE(tooltip.IsHiddenInternally());
  tooltip.Hide();
  tooltip.Show("Claimed", {3, -2}, TooltipPivotType::None, true);
  tooltip.OnPointerClick({});
  EXPECT_FALSE(tooltip.IsVisible());
  EXPECT_TRUE(tooltip.IsHiddenInternally());
  // A new Show must clear the mark left by the closing tap, and the Up arrow of the first Show
  // must not linger beside Down.
  tooltip.Show("Again", {3, -2}, TooltipPivotType::None, true);
  EXPECT_FALSE(tooltip.IsHiddenInternally());
  EXPECT_FALSE(tooltip.GetNode().Find("Up")->IsActiveSelf());
}

}  // namespace
}  // namespace Kelvane::Core
