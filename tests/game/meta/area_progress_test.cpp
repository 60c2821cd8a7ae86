/*
 * Checks that the panel for an area's tasks moves its bar from an old count to a new one over a
 * set time, and that the label counts finished tasks. The fixture lays out a bar 500 wide with a
 * linear curve of one second, so widths can be worked out by hand. Each test step starts
 * SetProgress(), runs game time and compares the fill's width, the label and the returned task.
 */
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/tasks_popup/area_progress_panel.hpp"
#include "game/starter/components.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class AreaProgress : public InterfaceTest {
 protected:
  AreaProgress() {
    RegisterGameComponents(_world.Registry());
    Node& root = Show(R"({"size": [500, 40], "components": {
        "AreaProgressPanel": {"_areaProgressBar": "#Bar", "_animationDuration": 1, "_animationCurve": [[0, 0], [1, 1, "Linear"]]}},
      "children": [{"name": "Bar", "size": [500, 40],
        "components": {"UIProgressBar": {"_fill": "#Fill", "_fillContainer": "#", "_label": "#Label", "_minWidth": 20}},
        "children": [{"name": "Fill", "anchor": "left", "pivot": [0, 0.5], "size": [500, 40], "box": "plain"},
                     {"name": "Label", "anchor": "fill", "text": ""}]}]})");
    _panel = &root.RequireComponent<AreaProgressPanel>();
    _fill = root.Find("Bar/Fill");
    _label = &root.Find("Bar/Label")->RequireComponent<Text>();
  }

  // A fill that is switched off counts as width 0, whatever size it last had.
  float Width() const { return _fill->IsActiveSelf() ? _fill->RequireComponent<RectTransform>().Size().x : 0; }
  std::string Label() const { return _label->GetText(); }

  AreaProgressPanel* _panel = nullptr;
  Node* _fill = nullptr;
  Text* _label = nullptr;
};

TEST_F(AreaProgress, TheBarMovesFromTheLastToTheNewCountAndItsLabelCountsWholeTasks) {
  const Task<> moving = _panel->SetProgress(2, 3, 5, /*instantly=*/false);
  EXPECT_EQ(Label(), "2/5");
  RunFrames();
  // Two of five tasks fill 500 * 2 / 5 = 200; the tolerance allows for the frames that have
  // already moved it.
  EXPECT_NEAR(Width(), 200, 5);
  RunSeconds(0.5f);
  // Halfway the count is about 2.5, and the label stays at 2 until the third task is reached.
  EXPECT_EQ(Label(), "2/5");
  EXPECT_GT(Width(), 200);
  EXPECT_LT(Width(), 300);
  RunSeconds(0.6f);
  ASSERT_TRUE(moving.IsCompleted());
  EXPECT_EQ(Label(), "3/5");
  EXPECT_FLOAT_EQ(Width(), 300);

  // At once, and at nothing the fill goes.
  EXPECT_TRUE(_panel->SetProgress(0, 0, 5, /*instantly=*/true).IsCompleted());
  EXPECT_EQ(Label(), "0/5");
  EXPECT_FALSE(_fill->IsActiveSelf());

  // Staying put for the whole time keeps the label.
  const Task<> still = _panel->SetProgress(4, 4, 8, /*instantly=*/false);
  // Half of 500 is 250 for 4 of 8. Even with equal counts the label and width are checked midway,
  // not just at the end.
  RunSeconds(0.5f);
  EXPECT_EQ(Label(), "4/8");
  EXPECT_FLOAT_EQ(Width(), 250);
  RunSeconds(0.6f);
  EXPECT_TRUE(still.IsCompleted());
}

}  // namespace
}  // namespace Kelvane::Zovavod
