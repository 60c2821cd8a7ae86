/*
 * Builds small canvas scenes from JSON and checks the geometry that comes out of them. One test
 * runs an arc layout and compares the places of its children; the other sets edges and a fill on a
 * single rectangle and reads back its anchors, size and position. The expected numbers follow from
 * the sizes in the scenes, so changing a size means working them out again.
 */
#include "sdk/bundle/arc_layout_group.hpp"

#include "engine/components.hpp"
#include "engine/ui/rect_transform.hpp"
#include "sdk/components.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Tovrik {
namespace {

class ArcLayoutGroupTest : public SceneTest {
 protected:
  ArcLayoutGroupTest() {
    // The registry must know the components before a scene that names them is built.
    RegisterEngineComponents(_world.Registry());
    RegisterSdkComponents(_world.Registry());
  }

  /// The children's places, rounded, in a group of that size.
  std::vector<Vec2> Arrange(Vec2 group, std::vector<float> children, std::string align, float arc, float offset) {
    std::string nodes;
    for (const float size : children)
      nodes += fmt::format(R"({}{{"size": [{}, {}]}})", nodes.empty() ? "" : ",", size, size);
    Node& root = Build(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [{{"name": "Group",
      "size": [{}, {}], "components": {{"ArcLayoutGroup": {{"_align": "{}", "_arcAngle": {}, "_offset": {}}}}},
      "children": [{}]}}]}})",
                                   group.x, group.y, align, arc, offset, nodes));
    root.Find("Group")->GetComponent<ArcLayoutGroup>()->Arrange();
    // Places from an arc carry small floating-point errors, so they are rounded to whole units and
    // can be compared exactly.
    std::vector<Vec2> places;
    for (const auto& child : root.Find("Group")->Children())
      places.push_back(glm::round(child->GetComponent<RectTransform>()->AnchoredPosition()));
    return places;
  }
};

TEST_F(ArcLayoutGroupTest, ChildrenSitAtTheirAnglesInsideTheGroup) {
  using V = std::vector<Vec2>;
  // The radius is half the group less half the child: 150 - 50 = 100. Three children share 180
  // degrees in two steps of 90, so they sit at 0, 90 and 180. Clockwise turns the sign of y.
  EXPECT_EQ(Arrange({300, 300}, {100, 100, 100}, "Counterclockwise", 180, 0), (V{{100, 0}, {0, 100}, {-100, 0}}));
  EXPECT_EQ(Arrange({300, 300}, {100, 100, 100}, "Clockwise", 180, 0), (V{{100, 0}, {0, -100}, {-100, 0}}));
  // One child takes no step; one as large as the group stays at its centre.
  EXPECT_EQ(Arrange({300, 300}, {100}, "Counterclockwise", 180, 90), (V{{0, 100}}));
  // Each child has a radius from its own size: 0 for the one of 300, and 100 for the one of 100,
  // which sits a full step of 90 degrees on.
  EXPECT_EQ(Arrange({300, 300}, {300, 100}, "Counterclockwise", 90, 0), (V{{0, 0}, {0, 100}}));
}

TEST_F(ArcLayoutGroupTest, EdgesAndFillsMoveOnlyWhatTheySay) {
  Node& root = Build(R"({"components": {"Canvas": {}}, "children": [{"name": "R", "anchor": "fill"}]})");
  RectTransform& rect = *root.Find("R")->GetComponent<RectTransform>();
  RectTransformExtensions::SetLeft(rect, 10);
  RectTransformExtensions::SetTop(rect, 20);
  RectTransformExtensions::SetRight(rect, 30);
  RectTransformExtensions::SetBottom(rect, 40);
  // The width shrinks by 10 + 30 and the height by 20 + 40. The centre moves by half the
  // difference of opposite edges: (10 - 30) / 2 = -10 across and (40 - 20) / 2 = 10 up.
  EXPECT_EQ(rect.SizeDelta(), Vec2(-40, -60));
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(-10, 10));
  RectTransformExtensions::SetHorizontalFillPercentage(rect, 0.6f);
  // A fill of 0.6 is centred, which leaves (1 - 0.6) / 2 = 0.2 on each side. The call also clears
  // the size delta that the four edges had left, and the y anchors end at 0.05 and 0.95.
  EXPECT_NEAR(rect.AnchorMin().x, 0.2f, 1e-6);
  EXPECT_NEAR(rect.AnchorMax().x, 0.8f, 1e-6);
  EXPECT_EQ(rect.AnchorMin().y, 0.05f);
  EXPECT_EQ(rect.AnchorMax().y, 0.95f);
  EXPECT_EQ(rect.SizeDelta(), Vec2(0, 0));
}

}  // namespace
}  // namespace Kelvane::Tovrik
