/*
 * Checks the interface helpers: rich text, input locks, buttons, layout for the screen, links,
 * dragging, text sizes and a running counter. Most tests show a small JSON layout on the fixture's
 * canvas, fetch the component from the node they get back, then tap, drag or run frames and look
 * at the bounds or text that result. The positions assume a canvas of 1080 by 1920, whose center
 * is (540, 960).
 */
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "libs/utilities/colors.hpp"
#include "libs/utilities/components.hpp"
#include "libs/utilities/layout/camera_size.hpp"
#include "libs/utilities/layout/safe_area.hpp"
#include "libs/utilities/widgets/hyperlink_opener.hpp"
#include "libs/utilities/widgets/input_utility.hpp"
#include "libs/utilities/widgets/multiple_graphics_button.hpp"
#include "libs/utilities/widgets/rich_text_builder.hpp"
#include "libs/utilities/widgets/switch.hpp"
#include "libs/utilities/widgets/text_smooth_counter.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Utilities {
namespace {

class WidgetsTest : public InterfaceTest {
 protected:
  // The JSON layouts below name these components, so they have to be registered before anything is
  // shown.
  WidgetsTest() { RegisterUtilityComponents(_world.Registry()); }
  // The insets belong to the screen and not to the fixture, so they are put back to zero or they
  // would reach the next test.
  ~WidgetsTest() override { Screen::SetSafeInsets(0, 0); }
};

TEST(RichTextBuilderTest, LaterArgumentsWrapEarlierOnes) {
  // The case tag ends up innermost, then the styles, the color and, outermost, the link. The color
  // is written with its alpha, so an opaque red becomes FF0000FF.
  EXPECT_EQ(RichTextBuilder::Build("a", RichTextProps::Bold | RichTextProps::Underline, RichTextCase::UpperCase,
                                   Color{1, 0, 0}, "x"),
            R"(<link="x"><color=#FF0000FF><u><b><uppercase>a</uppercase></b></u></color></link>)");
}

TEST_F(WidgetsTest, HoldsOfTheInputEndWithTheLastAndAHoldLetGoTwiceIsAnError) {
  Disposable first = InputUtility::DisableEventSystem();
  Disposable second = InputUtility::DisableEventSystem();
  // The second hold is still open, so the input stays locked after this.
  first.Dispose();
  EXPECT_TRUE(EventSystem::Current().IsLocked());
  InputUtility::ForceDebugDispose();
  EXPECT_FALSE(EventSystem::Current().IsLocked());
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  // The forced release has already ended this hold, so letting it go now counts as a second time
  // and logs an error instead of unlocking anything.
  second.Dispose();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("more then one time")));
}

TEST_F(WidgetsTest, AButtonTakesAListOfGraphicsLeavingOutThoseThatAreGone) {
  Node& root =
      Show(R"({"components": {"MultipleGraphicsButton": {}}, "children": [{"name": "A", "components": {"Image": {}}},
                        {"name": "B", "components": {"Image": {}}}]})");
  auto& button = root.RequireComponent<MultipleGraphicsButton>();
  // The empty reference in the middle is left out, so two of the three entries are kept and the
  // loop over them needs no null check.
  button.AddGraphics({Ref<Graphic>(root.Find("A")->RequireComponent<Image>()), Ref<Graphic>(),
                      Ref<Graphic>(root.Find("B")->RequireComponent<Image>())});
  EXPECT_EQ(button.GraphicsList.size(), 2u);

  // Alpha alone, for each of them.
  button.GraphicsList[0]->Tint = Color{1, 0.5f, 0, 1};
  SetA(button.GraphicsList, 0.25f);
  EXPECT_EQ(button.GraphicsList[0]->Tint, (Color{1, 0.5f, 0, 0.25f}));
  EXPECT_EQ(button.GraphicsList[1]->Tint.A, 0.25f);
}

TEST_F(WidgetsTest, SafeAreaGivesBackAShareOfEachInsetAndFollowsTheScreen) {
  Show(R"({"anchor": "fill", "components": {"CanvasSafeArea": {"TopCoefficient": 0, "BottomCoefficient": 0.5}},
           "children": [{"name": "SafeAreaMain", "anchor": "fill"}]})");
  // Set after the layout is shown, so the component has to pick up the change in the next frame.
  // The bottom edge moves by 60 * 0.5 = 30, and the top by 90 * 0 = 0.
  Screen::SetSafeInsets(90, 60);
  RunFrames();

  EXPECT_EQ(Inspection::BoundsOf(*_canvas->Find("SafeAreaMain")), (Rect{{0, 30}, {1080, 1920}}));
}

TEST_F(WidgetsTest, NarrowScreenGetsALargerHigherCamera) {
  Screen::Resize({900, 2100});
  // The screen's width to height is 900 / 2100, narrower than the reference 15 / 32 by a factor of
  // 1.09375, and 15 * 1.09375 is about 16.41.
  EXPECT_NEAR(CameraTools::GetResizedCameraSize(15, {15, 32}), 16.41, 0.01);
  EXPECT_NEAR(CameraTools::GetResizedCameraPosition(2.25f, {15, 32}), 2.443, 0.001);
}

TEST_F(WidgetsTest, SwitchTurnsAtATapAndMovesItsKnob) {
  auto& toggle = Show(R"({"extends": "templates/widgets/switch"})").RequireComponent<Switch>();
  Tap("Knob");
  // The knob glides to its place, so its position is read after half a second; on means right of
  // the middle at 540.
  RunSeconds(0.5f);

  EXPECT_TRUE(toggle.IsOn());
  EXPECT_GT(Inspection::BoundsOf(*_canvas->Find("Knob")).Center().x, 540);
}

TEST_F(WidgetsTest, TapBesideALinkStillReportsIt) {
  auto& opener = Show(R"({"size": 400, "text": "<link=\"terms\">Terms</link>", "components": {"HyperlinkOpener": {}}})")
                     .RequireComponent<HyperlinkOpener>();
  std::vector<std::string> links;
  const Disposable subscription =
      opener.OnLinkClicked().Subscribe([&](const std::string& link) { links.push_back(link); });
  // Both taps fall inside the box of 400, but 70 units from its center is still near enough to the
  // link and 150 is not.
  Tap(Vec2(540, 960 + 70));
  Tap(Vec2(540, 960 + 150));

  EXPECT_THAT(links, testing::ElementsAre("terms"));
}

TEST_F(WidgetsTest, HandleDragsItsPanelToThePointer) {
  Node& panel = Show(R"({"anchor": "fill",
      "components": {"MoveTouchController": {"_canvas": "#", "_transform": "#Body", "_modes": ["#Grip"]}},
      "children": [{"name": "Body", "size": 300, "children": [{"name": "Grip", "size": 100, "box": "cream"}]}]})");
  // The drag starts at the middle of the grip, which is also the middle of the body, so the body's
  // center should end at the pointer.
  Drag({540, 960}, {200, 400});

  const Vec2 center = Inspection::BoundsOf(*panel.Find("Body")).Center();
  EXPECT_NEAR(glm::distance(center, Vec2(200, 400)), 0, 0.5f);
}

TEST_F(WidgetsTest, CoordinatedLabelsAllTakeTheSizeThatFitsTheLongest) {
  Node& row = Show(R"({"components": {"RichTextCoordinatedSizeFitter": {"_labels": ["#Short", "#Long"]}}, "children": [
      {"name": "Short", "size": [300, 80], "font-size": 60, "text": "Ok"},
      {"name": "Long", "size": [300, 80], "font-size": 60, "text": "Weiterspielen"}]})");
  RunFrames();

  const auto sizeOf = [&](std::string_view name) { return row.Find(name)->RequireComponent<Text>().Layout().FontSize; };
  // Long does not fit its 300 units at size 60 and shrinks. Short would fit, yet takes the smaller
  // size to match.
  EXPECT_LT(sizeOf("Long"), 60);
  EXPECT_EQ(sizeOf("Short"), sizeOf("Long"));
}

TEST_F(WidgetsTest, CounterReachesItsTargetGrouped) {
  Node& node = Show(R"({"size": 400, "text": "", "components": {"TextSmoothCounter": {}}})");
  node.RequireComponent<TextSmoothCounter>().SetValue(1000);
  RunFrames(3);
  // After three frames the count is under way but not yet halfway. Below 1000 there is no group
  // separator, so stoi reads the whole text.
  EXPECT_THAT(std::stoi(node.RequireComponent<Text>().GetText()), testing::AllOf(testing::Gt(0), testing::Lt(500)));

  RunSeconds(1);
  // The groups are parted by a thin space, U+2009.
  EXPECT_EQ(node.RequireComponent<Text>().GetText(), "1\u2009000");
}

}  // namespace
}  // namespace Kelvane::Utilities
