/*
 * Shows small JSON layouts on the test canvas and checks where a grid puts its children and which
 * scale a node gets for the screen's shape.
 */
#include "game/ui/components.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class LayoutComponentsTest : public InterfaceTest {
 protected:
  LayoutComponentsTest() { RegisterUiComponents(_world.Registry()); }

  Rect BoundsOf(std::string_view name) { return Inspection::BoundsOf(*_canvas->Find(name)); }
};

TEST_F(LayoutComponentsTest, LastLineOfAGridIsCentred) {
  Show(
      R"({"size": 600, "components": {"CenteredGridLayoutGroup": {"Constraint": "FixedColumnCount", "ConstraintCount": 3}},
           "children": [{"name": "First", "size": 1}, {"size": 1}, {"size": 1}, {"name": "Last", "size": 1}]})");

  // Four cells in three columns leave one for the second line. First is one step of 100 left of
  // the middle, 540, and Last is a line lower, in the middle itself.
  EXPECT_EQ(BoundsOf("First").Center(), Vec2(440, 1010));
  EXPECT_EQ(BoundsOf("Last").Center(), Vec2(540, 910));
}

TEST_F(LayoutComponentsTest, FirstMatchingAspectRatioWins) {
  const Node& node = Show(R"({"components": {"ChangeUIScaleByResolution": {"_shiftSettings": [
      {"_minAspectRatio": [9, 22], "_maxAspectRatio": [9, 19], "_scale": 2},
      {"_minAspectRatio": [9, 19], "_maxAspectRatio": [9, 16], "_scale": 3},
      {"_minAspectRatio": [9, 16], "_maxAspectRatio": [1, 1], "_scale": 4}]}}})");

  // The canvas is 9 to 16, which is both the upper bound of the second range and the lower bound
  // of the third. The earlier one wins, so the scale is 3 and not 4.
  EXPECT_EQ(node.LocalScale(), Vec3(3));
}

}  // namespace
}  // namespace Kelvane::Zovavod
