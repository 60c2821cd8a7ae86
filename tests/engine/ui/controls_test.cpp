#include "engine/ui/controls/slider.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane {
namespace {

using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, SliderFollowsTheFingerBetweenItsEnds) {
  Node& node = Show(R"({"extends": "templates/widgets/slider", "size": [400, 120]})");
  const auto& slider = node.RequireComponent<Slider>();

  Drag({540, 960}, {440, 960});
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
  EXPECT_FLOAT_EQ(Inspection::BoundsOf(*node.Find("Handle")).Center().x, 440);

  Drag({440, 960}, {1000, 300});
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(ControlsTest, ToggleShowsItsCheckmarkAfterEveryOtherTap) {
  Show(R"({"name": "Option", "size": 200, "components": {"Toggle": {"Checkmark": "#Tick"}},
           "children": [{"name": "Tick", "size": 100, "box": "cream"}]})");

  for (const bool on : {true, false}) {
    Tap("Option");
    EXPECT_EQ(Inspection::FindVisible("Tick") != nullptr, on);
  }
}

}  // namespace
}  // namespace Kelvane
