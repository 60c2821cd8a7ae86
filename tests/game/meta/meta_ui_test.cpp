/*
 * Builds nodes from JSON on the fixture's world, runs frames where a component has to start or be
 * drawn, and reads back geometry, vertex data, pixels or text. Screen insets and size are static
 * state that outlives a test, so the fixture puts them back when it is destroyed. The grey tests
 * go through the group: Setup comes first, then SetGrayscale, and the effects on the children
 * carry the result.
 */
#include "engine/host/window.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/meta/common/grayscale.hpp"
#include "game/meta/common/screen_offsets.hpp"
#include "game/meta/common/ui_progress_bar.hpp"
#include "game/starter/components.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Zovavod {
namespace {

class MetaUi : public InterfaceTest {
 protected:
  MetaUi() { RegisterGameComponents(_world.Registry()); }
  ~MetaUi() override {
    Screen::SetSafeInsets(0, 0);
    Screen::Resize(Screen::DefaultSize);
  }

  /// How far the bottom and top edges of a 100 unit rectangle moved when its offset component started.
  std::pair<float, float> EdgesMovedBy(std::string_view component) {
    Node& node = Show(fmt::format(R"({{"size": 100, "components": {{{}}}}})", component));
    // The offset component moves its rectangle when it starts, so frames must run before the edges
    // are read.
    RunFrames();
    const auto& rect = node.RequireComponent<RectTransform>();
    const float pivot = rect.AnchoredPosition().y;
    const float height = rect.Size().y;
    node.Destroy();
    return {pivot - height * rect.Pivot().y + 50, pivot + height * (1 - rect.Pivot().y) - 50};
  }
};

TEST_F(MetaUi, AnAndroidOffsetNeedsATopInsetOfMoreThanAPixel) {
  // The threshold is strict: an inset of exactly 1 still gives 0, while 2 gives the full 30 asked
  // for, with no inset added to it.
  for (const auto [inset, expected] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {2.f, 30.f}}) {
    Screen::SetSafeInsets(inset, 0);
    EXPECT_EQ(ScreenOffsetUtils::GetSafeAreaTopHeight(), inset);
    EXPECT_EQ(ScreenOffsetUtils::GetAndroidOffsetIfNeeded(30), expected) << inset;
  }
  // The last pass left an inset of 2, so this zero does not come from a missing inset.
  EXPECT_EQ(ScreenOffsetUtils::GetIphoneOffsetIfNeeded(30), 0);
}

TEST_F(MetaUi, OffsetComponentsMoveTheirEdgesOnceTheyStart) {
  struct Case {
    float Inset;
    std::string_view Component;
    std::pair<float, float> Moved;
  };
  // 254 dots an inch make a centimetre 100 pixels.
  Screen::Resize({686, 1920});
  // Moved holds the bottom edge first, then the top, both counted upwards from -50 and 50. {40,
  // 40} shifts the whole rectangle; {30, 10} puts the edges at -20 and 60, so the height falls
  // from 100 to 80. The first two rows pin where TopAnchoredOffset begins to act: at an inset of
  // 40, not at 39.
  for (const Case& test : std::initializer_list<Case>{
           {40, R"("TopAnchoredOffset": {})", {40, 40}},
           {39, R"("TopAnchoredOffset": {})", {0, 0}},
           {10, R"("PhysicalAnchoredOffset": {"_isForAndroid": true, "_bottomOffset": 1})", {100, 0}},
           {0, R"("PhysicalAnchoredOffset": {"_isForAndroid": true, "_bottomOffset": 1})", {0, 0}},
           {10, R"("PhysicalAnchoredOffset": {"_bottomOffset": 1})", {0, 0}},
           {10,
            R"("PhysicalAnchoredOffset": {"_isForAndroid": true, "_usePixelsOffset": true,
                   "_bottomOffset": 30, "_topOffset": 10})",
            {30, 10}},
           {40, R"("AnchoredOffset": {"_isUpOffsetIgnored": true})", {0, 0}},
       }) {
    Screen::SetSafeInsets(test.Inset, 0);
    // The 100 expected for a _bottomOffset of 1 holds only at this density, so another one stops
    // the test here instead of showing up as wrong edges.
    ASSERT_NEAR(Screen::Dpi(), 254, 0.5);
    const auto [bottom, top] = EdgesMovedBy(test.Component);
    EXPECT_NEAR(bottom, test.Moved.first, 0.5) << test.Component << " at " << test.Inset;
    EXPECT_NEAR(top, test.Moved.second, 0.5) << test.Component << " at " << test.Inset;
  }
}

TEST_F(MetaUi, AGroupDrivesEveryEffectBelowItInactiveOnesTooAndOverlaysOnlyWhileGrey) {
  Node& group = Show(R"({"components": {"GrayscaleGroup": {"_colorOverlayAmount": 0.1}}, "children": [
    {"name": "Box", "size": 100, "box": "plain", "components": {"GrayscaleEffect": {}}},
    {"name": "Hidden", "size": 100, "box": "plain", "active": false, "components": {"GrayscaleEffect": {}}},
    {"name": "Label", "size": 100, "text": "A", "components": {"RichTextGrayscaleEffect": {}}}]})");
  auto& grey = group.RequireComponent<GrayscaleGroup>();
  grey.Setup();
  const auto paint = [&](std::string_view name) {
    std::vector<PaintVertex> vertices(3);
    // Running the modifier by hand on three blank vertices needs no renderer and so reaches the
    // inactive node too.
    group.Find(name)->RequireComponent<MeshModifier>().ModifyMesh(vertices);
    return vertices.front().Effects;
  };
  grey.SetGrayscale(0.5f);
  // Effects carries the grey amount in x and the overlay amount in y; the label's effect takes the
  // first and leaves the second at 0.
  EXPECT_EQ(paint("Box"), Vec2(0.5f, 0.1f));
  EXPECT_EQ(paint("Hidden"), Vec2(0.5f, 0.1f));
  EXPECT_EQ(paint("Label"), Vec2(0.5f, 0));
  grey.SetGrayscale(0);
  // The group's _colorOverlayAmount is still 0.1 here, yet y is 0 as well: without grey there is
  // no overlay.
  EXPECT_EQ(paint("Box"), Vec2(0));
  EXPECT_EQ(paint("Label"), Vec2(0));
}

TEST_F(MetaUi, AGreyGroupGreysItsGraphicsAndTextsOnScreen) {
  Window window{{.Offscreen = true}};
  Renderer renderer;
  Node& group = Show(R"({"anchor": "fill", "components": {"GrayscaleGroup": {}}, "children": [
    {"name": "Box", "at": [-200, 0], "size": 200, "box": "plain", "components": {"Box": {"Tint": "#FF0000"},
                                                                               "GrayscaleEffect": {}}},
    {"name": "Label", "at": [200, 0], "size": [400, 200], "font-size": 150,
     "text": "<color=#FF0000>Hen</color>", "components": {"RichTextGrayscaleEffect": {}}}]})");
  const auto redPixels = [&](std::string_view name) { return RedPixels(renderer.Photograph(), *group.Find(name)); };
  auto& grey = group.RequireComponent<GrayscaleGroup>();
  grey.Setup();
  RunFrames();
  // Red has to be found first, or the zero counts below would also pass for nodes that were not
  // drawn at all.
  EXPECT_GT(redPixels("Box"), 1000);
  EXPECT_GT(redPixels("Label"), 100);
  grey.SetGrayscale(1);
  RunFrames();
  EXPECT_EQ(redPixels("Box"), 0);
  EXPECT_EQ(redPixels("Label"), 0);
}

TEST_F(MetaUi, AProgressBarHidesAtNothingAndKeepsItsLeastWidthUnlessAnimated) {
  Node& bar = Show(R"({"size": [300, 40], "components": {"UIProgressBar": {"_fill": "#Fill", "_fillContainer": "#",
                                                                           "_label": "#Label", "_minWidth": 20}},
                      "children": [{"name": "Fill", "anchor": "left", "pivot": [0, 0.5], "size": [300, 40],
                                    "box": "plain"},
                                   {"name": "Label", "anchor": "fill", "text": ""}]})");
  auto& progress = bar.RequireComponent<UIProgressBar>();
  Node& fill = *bar.Find("Fill");
  const auto width = [&] { return fill.RequireComponent<RectTransform>().Size().x; };
  progress.SetProgress(0, false);
  EXPECT_FALSE(fill.IsActiveSelf());
  progress.SetProgress(0.01f, false);
  EXPECT_TRUE(fill.IsActiveSelf());
  // 1% of 300 is 3, below _minWidth, so the unanimated call widens the fill to 20. The animated
  // call below leaves it at 3, and that width is there at once, with no frame run.
  EXPECT_FLOAT_EQ(width(), 20);
  progress.SetProgress(0.01f, true);
  EXPECT_FLOAT_EQ(width(), 3);
  progress.SetProgress(0.5f, false);
  EXPECT_FLOAT_EQ(width(), 150);
  progress.SetText("3/6");
  EXPECT_EQ(bar.Find("Label")->RequireComponent<Text>().GetText(), "3/6");
}

}  // namespace
}  // namespace Kelvane::Zovavod
