/*
 * Checks one reward cell by itself: when its amount text shows and what it says, and when the plus
 * sign before it is active and where it stands. Each test builds one cell from JSON and calls its
 * setters repeatedly, so every step also proves that a cell can be reused after other values.
 */
#include "core/battle_pass/panel/reward_item.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/ui/components.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

class BattlePassRewardItemTest : public SceneTest {
 protected:
  BattlePassRewardItemTest() {
    RegisterInterfaceComponents(_world.Registry());
    _world.Registry().Add<BattlePassRewardItem>();
  }

  BattlePassRewardItem& Cell() {
    Node& root = Build(R"({"components": {"BattlePassRewardItem": {"_rewardIcon": "#Icon", "_rewardPlusIcon": "#Plus",
        "_rewardAmountText": "#Amount", "_rewardAmountPrefix": "x"}},
      "children": [{"name": "Icon", "components": {"Image": {}}}, {"name": "Plus", "components": {"Image": {}}},
                   {"name": "Amount", "components": {"Text": {}}}]})");
    return root.RequireComponent<BattlePassRewardItem>();
  }
  Node& Part(BattlePassRewardItem& cell, std::string_view name) { return *cell.GetNode().Find(name); }
};

TEST_F(BattlePassRewardItemTest, TheAmountShowsAfterItsPrefixOnlyAboveZero) {
  BattlePassRewardItem& cell = Cell();
  const struct {
    float Amount;
    bool Shown;
    std::string Text;
  } cases[] = {{0, false, "x0"}, {12, true, "x12"}, {2.5f, true, "x2.5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Amount);
    // Zero still writes "x0" and only disables the text, so both are checked. 12 prints without
    // decimals, while 2.5 keeps its fraction.
    cell.SetAmount(c.Amount);
    const Text& amount = Part(cell, "Amount").RequireComponent<Text>();
    EXPECT_EQ(amount.IsEnabled(), c.Shown);
    EXPECT_EQ(amount.GetText(), c.Text);
  }
}

TEST_F(BattlePassRewardItemTest, APlusSignStandsBeforeEveryCellButTheFirstOfItsRow) {
  BattlePassRewardItem& cell = Cell();
  for (int index = 0; index < 6; ++index) {
    SCOPED_TRACE(index);
    // With three columns, indices 0 and 3 start a row and have no plus. For 100 and 20 the sign
    // stands at -(100 + 20) / 2 = -60.
    cell.SetPlusIcon(index, 3, 100, 20);
    const Node& plus = Part(cell, "Plus");
    EXPECT_EQ(plus.IsActiveSelf(), index % 3 != 0);
    if (plus.IsActiveSelf()) EXPECT_FLOAT_EQ(plus.LocalPosition().x, -60);
  }
  // Index 5 left the plus active, so this call has something to hide.
  cell.HidePlusIcon();
  EXPECT_FALSE(Part(cell, "Plus").IsActiveSelf());
}

}  // namespace
}  // namespace Kelvane::Core
