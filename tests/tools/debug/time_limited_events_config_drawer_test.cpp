/*
 * Draws the reward rows of a chest and changes the bonus kind from outside between passes. It
 * shows that drawing a cards row fills in its generator, and that switching the kind away and back
 * loses neither the generator's id nor the amount.
 */
#include "tools/debug/configs/time_limited_events_config_drawer.hpp"

#include "engine/host/screen.hpp"
#include "tests/support/scene_test.hpp"
#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/immediate_gui.hpp"

namespace Kelvane::Tools {
namespace {

using namespace Zovavod;

class TimeLimitedEventsConfigDrawerTest : public SceneTest {
 protected:
  TimeLimitedEventsConfigDrawerTest() { Screen::Resize({int(ImmediateGui::Width), 900}); }
  ~TimeLimitedEventsConfigDrawerTest() override { Screen::Resize(Screen::DefaultSize); }

  TimeLimitedEventsConfigDrawer _drawer;
  // The row begins without a generator, so the one found after the first frames was put there by
  // the drawing.
  RewardChestSetup _chest{.Rewards = {{.BonusType = BonusType::CollectionCards, .Amount = 2}}};
  Disposable _drawing = _scene.Root().AddComponent<ImmediateGui>().Add([this] {
    const Disposable window = GUITools::BeginWindow("Test", ImmediateGui::SafeArea());
    // Works on the chest itself and not on a copy, so the test sees what the drawer writes into
    // it.
    _drawer.DrawReward(_chest);
  });
};

TEST_F(TimeLimitedEventsConfigDrawerTest, ACardsRowGetsAGeneratorThatOutlivesASwitchToAnotherKind) {
  RunFrames(2);
  ASSERT_TRUE(_chest.Rewards[0].CollectionsGenerator.has_value());
  _chest.Rewards[0].CollectionsGenerator->GeneratorId = "collection_generator_chest";
  _chest.Rewards[0].BonusType = BonusType::Hint;
  // These frames draw the row as a hint. A drawer that cleared fields the present kind does not
  // use would drop the generator here.
  RunFrames(2);
  _chest.Rewards[0].BonusType = BonusType::CollectionCards;
  RunFrames(2);
  // A generator made afresh on the way back would not have the id set above.
  EXPECT_EQ(_chest.Rewards[0].CollectionsGenerator->GeneratorId, "collection_generator_chest");
  EXPECT_EQ(_chest.Rewards[0].Amount, 2);
}

}  // namespace
}  // namespace Kelvane::Tools
