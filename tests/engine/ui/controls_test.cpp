/*
 * Works a slider, a toggle and a dropdown through simulated drags and taps, and compares their
 * values and what is visible. Points are in screen units on a 1080 by 1920 screen with y growing
 * upwards. A node shown without an anchor is centred at (540, 960), and the coordinates in the
 * tests are worked out from there.
 */
#include "engine/ui/controls/dropdown.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/graphics/text.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane {
namespace {

using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, SliderFollowsTheFingerBetweenItsEnds) {
  Node& node = Show(R"({"extends": "templates/widgets/slider", "size": [400, 120]})");
  const auto& slider = node.RequireComponent<Slider>();

  // The slider is 400 wide around x = 540, so it spans 340 to 740. At 440 the finger is 100 of 400
  // along, which gives 0.25.
  Drag({540, 960}, {440, 960});
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
  EXPECT_FLOAT_EQ(Inspection::BoundsOf(*node.Find("Handle")).Center().x, 440);

  // The finger ends beyond the right end at 740 and far below the slider. The value stops at 1,
  // and leaving the slider's height does not end the drag.
  Drag({440, 960}, {1000, 300});
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(ControlsTest, ASliderThatTakesNoInputLeavesItsDragsToTheListBeneath) {
  for (const bool interactable : {true, false}) {
    SCOPED_TRACE(interactable ? "interactable" : "not interactable");
    // The content is 900 high in a view of 400, so there is room to scroll. Its top is at 1160 and
    // its centre at 710, so the slider, placed 250 above that centre, lands at 960 in the middle
    // of the view.
    Node& list = Show(R"({"name": "List", "size": 400, "components": {"ScrollView": {"Content": "#Content"}},
      "children": [{"name": "Content", "anchor": "top-edge", "pivot": [0.5, 1], "size": [0, 900], "children": [
        {"extends": "templates/widgets/slider", "at": [0, 250], "size": [400, 120]}]}]})");
    auto& slider = *list.GetComponentInChildren<Slider>();
    slider.Interactable = interactable;
    RunFrames();
    const Vec2 onSlider = Inspection::BoundsOf(slider.GetNode()).Center();
    Drag(onSlider, onSlider + Vec2(0, 150));
    // An upward drag scrolls the list towards its end. The offset must stay at zero while the
    // slider takes the drag, and grow once the slider declines it.
    EXPECT_EQ(list.RequireComponent<ScrollView>().Offset() > 0, !interactable);
    // The list goes before the next pass shows another in the same place, where it would otherwise
    // compete for the drag.
    list.Destroy();
    RunFrames();
  }
}

TEST_F(ControlsTest, ToggleShowsItsCheckmarkAfterEveryOtherTap) {
  Show(R"({"name": "Option", "size": 200, "components": {"Toggle": {"Checkmark": "#Tick"}},
           "children": [{"name": "Tick", "size": 100, "box": "cream"}]})");

  // The toggle starts off, so the first tap shows the tick and the second hides it.
  for (const bool on : {true, false}) {
    Tap("Option");
    EXPECT_EQ(Inspection::FindVisible("Tick") != nullptr, on);
  }
}

TEST_F(ControlsTest, DropdownOpensItsListOnATapAndAnOptionPicksItselfAndClosesIt) {
  _assets.Provide("test/option.json", R"({"name": "Option", "components": {"HitArea": {}, "Button": {}},
      "children": [{"name": "Label", "anchor": "fill", "font-size": 40}]})");
  // The list starts inactive and hangs from the header's lower edge: the header spans 910 to 1010,
  // and the list spans 610 to 910.
  Node& node = Show(R"({"name": "Pick", "size": [400, 100], "components": {"Dropdown": {"Button": "#Header",
      "Label": "#Header/Label", "List": "#List", "OptionTemplate": "test/option", "OptionSize": 100}},
      "children": [
        {"name": "Header", "anchor": "fill", "components": {"HitArea": {}, "Button": {}},
         "children": [{"name": "Label", "anchor": "fill", "font-size": 40}]},
        {"name": "List", "active": false, "anchor": "top-edge", "pivot": [0.5, 1], "at": [0, -100], "size": [0, 300],
         "components": {"RecyclingList": {"Content": "#Content"}},
         "children": [{"name": "Content", "anchor": "top-edge", "pivot": [0.5, 1]}]}]})");
  auto& dropdown = node.RequireComponent<Dropdown>();
  std::vector<std::string> options;
  for (int index = 0; index < 50; ++index) options.push_back(fmt::format("Area {}", index + 1));
  dropdown.SetOptions(options);
  std::vector<int> picked;
  const Disposable picking = dropdown.ValueChanged().Subscribe([&](int index) { picked.push_back(index); });
  RunFrames();
  const Text& header = node.Find("Header/Label")->RequireComponent<Text>();
  EXPECT_EQ(header.GetText(), "Area 1") << "the header shows the first option";

  Tap("Header");
  RunFrames();
  EXPECT_TRUE(dropdown.IsOpen());
  // A list 300 high shows three rows of 100. The limit of 5 leaves room for spare rows yet stays
  // far below the 50 options.
  EXPECT_LE(node.Find("List/Content")->Children().size(), 5u) << "only the rows in view are made";
  // Down from the centre: 50 to the header's lower edge, 100 past the first row, and 50 to the
  // middle of the second. That is y = 760, the option with index 1.
  Tap({540, 960 - 50 - 100 - 50});
  EXPECT_FALSE(dropdown.IsOpen());
  // One entry means that opening the list reported no change and the pick reported exactly one.
  EXPECT_THAT(picked, testing::ElementsAre(1));
  EXPECT_EQ(dropdown.Value(), 1);
  EXPECT_EQ(header.GetText(), "Area 2");
}

}  // namespace
}  // namespace Kelvane
