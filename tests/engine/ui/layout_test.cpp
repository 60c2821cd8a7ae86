/*
 * Lays out nodes from JSON and compares their rectangles, line counts and canvas sizes with values
 * worked out by hand. Bounds are in screen units with y growing upwards, on a screen of 1080 by
 * 1920 unless a test resizes it. After a resize, frames must run before bounds are read, as the
 * layout follows then.
 */
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/resize_canvas_scaler.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane {
namespace {

class LayoutTest : public InterfaceTest {
 protected:
  Rect BoundsOf(std::string_view name) { return Inspection::BoundsOf(*_canvas->Find(name)); }
  // The doubled braces come out as single ones, so the keys passed in become the body of one JSON
  // object.
  Text& Label(std::string keys) { return Show(fmt::format("{{{}}}", keys)).RequireComponent<Text>(); }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAndKeepWhatMovedTheNode) {
  Node& bar = Show(R"({"name": "Bar", "anchor": "top-edge", "pivot": [0.5, 1], "size": [-80, 100],
                       "children": [{"name": "Knob", "anchor": "right", "at": [-50, 0], "size": 20}]})");
  // The bar is 80 narrower than the screen: 1080 - 80 = 1000, from 40 to 1040, with its top at
  // 1920.
  EXPECT_EQ(BoundsOf("Bar"), (Rect{{40, 1820}, {1040, 1920}}));

  // This moves the bar past what its anchor asks for, and the next layout must keep the 20 units
  // instead of snapping the bar back to the edge.
  bar.SetLocalPosition(bar.LocalPosition() - Vec3(0, 20, 0));
  Screen::Resize({720, 960});
  RunFrames();

  // The canvas is now 1440 by 1920 at a scale of 1/2. The bar is (1440 - 80) / 2 = 680 wide, and
  // its top is 20 / 2 = 10 below 960. The knob sits 50 / 2 = 25 left of the bar's end at 700.
  EXPECT_EQ(BoundsOf("Bar"), (Rect{{20, 900}, {700, 950}}));
  EXPECT_EQ(BoundsOf("Knob").Center(), Vec2(675, 925));
}

TEST_F(LayoutTest, WorldCornersAreWhereTheCameraSeesThem) {
  auto& camera = Build(R"({"position": [3, 20, -9], "rotation": [58, 0, 0], "components": {"Camera": {}}})")
                     .RequireComponent<Camera>();
  _canvas->RequireComponent<Canvas>().WorldCamera = camera;
  auto& rect = Show(R"({"anchor": "bottom-left", "at": [200, 300], "size": 100})").RequireComponent<RectTransform>();

  // Corner 2 is the upper right one: the centre (200, 300) plus half the size of 100 each way.
  EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(rect.WorldCorners()[2])), Vec2(250, 350)), 0.01f);
}

TEST_F(LayoutTest, ColumnWrapsItsActiveChildren) {
  Show(R"({"name": "Column", "size": [400, 0],
           "components": {"ColumnLayout": {"Spacing": 10, "FitHeight": true, "Margins": {"Top": 30}}},
           "children": [{"name": "A", "size": 100}, {"size": 500, "active": false}, {"name": "B", "size": [200, 60]}]})");

  // The height is 30 + 100 + 10 + 60 = 200. The inactive child adds neither its 500 nor a second
  // spacing. Centred at 960, the column reaches up to 1060, so A starts 30 below that, at 1030.
  EXPECT_EQ(BoundsOf("Column").Size(), Vec2(400, 200));
  EXPECT_EQ(BoundsOf("A"), (Rect{{490, 930}, {590, 1030}}));
  EXPECT_EQ(BoundsOf("B"), (Rect{{440, 860}, {640, 920}}));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomByFlexibleSizesAndTweensThem) {
  Show(R"({"name": "Row", "size": [800, 300], "components": {"RowLayout": {"Alignment": [0, 0.5]}}, "children": [
    {"name": "A", "size": 100},
    {"name": "B", "size": 40, "components": {"LayoutElement": {"FlexibleSize": [1, 1]}}},
    {"name": "C", "size": 40, "components": {"LayoutElement": {"PreferredSize": [100, 50], "FlexibleSize": [2, 0]}}}]})");
  RunFrames();
  // A takes 100 and C its preferred 100, which replaces its size of 40. B prefers nothing, so its
  // 40 does not count, and 600 of the 800 are spare. Shared 1 to 2, B gets 200 and C gets 100 +
  // 400 = 500. Upwards, B alone is flexible and fills the 300.
  EXPECT_EQ(BoundsOf("A"), (Rect{{140, 910}, {240, 1010}}));
  EXPECT_EQ(BoundsOf("B"), (Rect{{240, 810}, {440, 1110}}));
  EXPECT_EQ(BoundsOf("C"), (Rect{{440, 935}, {940, 985}}));

  Tweens::Flexible(_canvas->Find("C")->RequireComponent<LayoutElement>(), Vec2(0), 0.5f);
  // The run outlasts the tween of 0.5 seconds. With C's share at zero, B takes all 600 of the
  // spare width and C is back at 100.
  RunSeconds(0.6f);
  EXPECT_EQ(BoundsOf("B").Size(), Vec2(600, 300));
  EXPECT_EQ(BoundsOf("C").Size(), Vec2(100, 50));
}

TEST_F(LayoutTest, TextWrapsAtSpacesThenShrinksThenOverflows) {
  // The line break in the text accounts for two of the lines, and one wrap at a space makes the
  // third.
  EXPECT_EQ(Label(R"("size": [300, 400], "text": "Sheep and cows\nhen")").Layout().LineCount, 3);

  // A single word offers no space to wrap at, so it has to shrink to fit the width of 200.
  const TextLayout& shrunk = Label(R"("size": [200, 400], "text": "Weiterspielen")").Layout();
  EXPECT_EQ(shrunk.LineCount, 1);
  EXPECT_LT(shrunk.FontSize, 48);
  EXPECT_FALSE(shrunk.Overflows);

  // At a width of 60 shrinking is no longer enough, and the layout reports the overflow.
  EXPECT_TRUE(Label(R"("size": [60, 400], "text": "Weiterspielen")").Layout().Overflows);
}

TEST_F(LayoutTest, MonospacedTextIsMeasuredAndItsLinksAreHit) {
  Text& label = Label(R"("size": [400, 100], "text": "<mspace=100>i<link=\"terms\">W</link>")");

  // Each letter takes 100, however narrow its glyph. The text is centred at 540, so "i" covers 440
  // to 540 and "W" covers 540 to 640, which puts the first point below on the link and the second
  // beside it.
  EXPECT_EQ(label.Measure(1000).x, 200);
  EXPECT_EQ(label.LinkAt({600, 960}), "terms");
  EXPECT_EQ(label.LinkAt({500, 960}), std::nullopt);
}

TEST_F(LayoutTest, TheResizeScalerFitsANarrowScreensWidthAWideOnesHeightAndBlendsThemBetween) {
  Node& root = Build(R"({"components": {"Canvas": {}, "ResizeCanvasScaler": {}}})");
  const auto& canvas = root.RequireComponent<Canvas>();
  struct Case {
    IVec2 Screen;
    float Match;
    Vec2 CanvasSize;
  };
  // Between the limits the match equals the aspect ratio itself, as in 720 / 1280 = 0.5625, where
  // width and height both give a scale of 2/3. At 768 by 1024 the height alone decides: 1024 /
  // 1920 gives a width of 1440.
  for (const auto& [screen, match, size] : {
           Case{{540, 1260}, 0, {1080, 2520}},
           // 0.4615 of the way from the width's scale of 1/2 to the height's of 0.609, on a logarithmic scale.
           Case{{540, 1170}, 540.f / 1170, {985.76f, 2135.81f}},
           Case{{720, 1280}, 0.5625f, {1080, 1920}},
           Case{{768, 1024}, 1, {1440, 1920}},
       }) {
    Screen::Resize(screen);
    RunFrames();
    EXPECT_NEAR(canvas.Match, match, 1e-5f) << screen.x << "x" << screen.y;
    const Vec2 fitted = root.RequireComponent<RectTransform>().Size();
    EXPECT_NEAR(fitted.x, size.x, 0.05f) << screen.x << "x" << screen.y;
    EXPECT_NEAR(fitted.y, size.y, 0.05f) << screen.x << "x" << screen.y;
  }
}

TEST_F(LayoutTest, TheResizeScalerTakesItsRatiosAndMatchesFromItsTemplate) {
  const auto& scaler =
      Build(R"({"components": {"Canvas": {}, "ResizeCanvasScaler": {"_minAspectRatio": 0.5, "_maxAspectRatio": 0.6,
                                                                     "_minMatch": 0.2, "_maxMatch": 0.8}}})")
          .RequireComponent<ResizeCanvasScaler>();
  // Outside the two ratios the match is a fixed value. From 0.5 to 0.6, ends included, it is the
  // ratio itself, so it jumps at each end instead of blending from 0.2 to 0.8.
  EXPECT_EQ(scaler.MatchFor(0.49f), 0.2f);
  EXPECT_EQ(scaler.MatchFor(0.5f), 0.5f);
  EXPECT_EQ(scaler.MatchFor(0.6f), 0.6f);
  EXPECT_EQ(scaler.MatchFor(0.61f), 0.8f);
}

}  // namespace
}  // namespace Kelvane
