/*
 * Checks where a tooltip opens against an area and an info button's pins, and when it shows, moves
 * and hides. The first test calls the static fitting function with plain rectangles; the others
 * run on a screen that Place() builds from a layout string. Place() has to come before the other
 * helpers, because it sets the screen and tooltip pointers they use. ShowAt() then opens the
 * tooltip at a named button and lets a second pass, so positions, arrows and alpha are read once
 * the opening has settled.
 */
#include "game/meta/album/text_tooltip.hpp"

#include <fmt/format.h>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/album/components.hpp"
#include "game/popups/components.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane::Zovavod {
namespace {

TEST(AlbumTooltip, FitsAPinThatTheAreaDoesNotHoldOntoTheNearerEdge) {
  // An area from y 200 to 800; pins 10 high, given by their middle.
  const Rect area{{0, 200}, {800, 800}};
  // A pin wholly outside is pulled to the edge it passed: the one at 900 spans 895 to 905, above
  // the top at 800, so y becomes 800. The pin at 797 spans 792 to 802 and merely crosses that
  // edge, which leaves both its y and the fit untouched.
  const struct {
    float Pin;
    FitType Fit;
    float Y;
  } cases[] = {
      {500, FitType::None, 500}, {900, FitType::BottomY, 800}, {100, FitType::TopY, 200}, {797, FitType::None, 797}};
  for (const auto& [pin, fit, at] : cases) {
    float y = pin;
    EXPECT_EQ(TextTooltip::TryFitByPositionY(area, {{100, pin - 5}, {110, pin + 5}}, y), fit) << pin;
    EXPECT_FLOAT_EQ(y, at) << pin;
  }
}

/// A tooltip in an area 600 high whose top stands at 800, and an info button whose pins stand above it, at its top
/// (1100) and its foot (900), and one inside it.
class TextTooltipTest : public InterfaceTest {
 protected:
  TextTooltipTest() {
    RegisterAlbumComponents(_world.Registry());
    RegisterPopupComponents(_world.Registry());
  }

  // The braces are doubled because the layout goes through fmt::format, which fills just the two
  // single pairs at the end with the flags.
  void Place(bool fitting, bool topFirst) {
    _screen = &Show(fmt::format(R"({{"anchor": "bottom-left", "pivot": [0, 0], "size": [1080, 1920], "children": [
        {{"name": "Area", "anchor": "bottom-left", "pivot": [0, 0], "at": [140, 200], "size": [800, 600]}},
        {{"name": "High", "anchor": "bottom-left", "at": [300, 1000], "size": [100, 200],
          "components": {{"HitArea": {{}}, "Button": {{}},
            "ExtendedCollectionInfoButton": {{"_pinPoint": "#High/Top", "_bottomPinPoint": "#High/Foot"}}}},
          "children": [{{"name": "Top", "anchor": "top", "size": 10}}, {{"name": "Foot", "anchor": "bottom", "size": 10}}]}},
        {{"name": "Low", "anchor": "bottom-left", "at": [700, 600], "size": 100,
          "components": {{"HitArea": {{}}, "Button": {{}}, "CollectionInfoButton": {{}}}}}},
        {{"name": "Elsewhere", "anchor": "bottom-left", "at": [900, 1700], "size": 100, "components": {{"HitArea": {{}}}}}},
        {{"extends": "templates/meta/collections/tooltip", "name": "Tooltip",
          "components": {{"TextTooltip": {{"_useFittingY": {}, "_topAsPriority": {}}}}}}}]}})",
                                fitting, topFirst));
    _tooltip = &_screen->Find("Tooltip")->RequireComponent<TextTooltip>();
    _tooltip->Initialize();
  }
  // Calls Show() directly instead of tapping the button. A second call with the same button hides
  // the tooltip again, so a test that wants it open must count its calls.
  void ShowAt(const std::string& button) {
    _tooltip->Show("Complete the set", RectOf("Area"), _screen->Find(button)->RequireComponent<BaseTooltipButton>(), 0);
    RunSeconds(1);
  }
  RectTransform* RectOf(std::string_view name) const { return _screen->Find(name)->GetComponent<RectTransform>(); }
  Vec3 At(std::string_view name) const { return _screen->Find(name)->Position(); }
  bool Active(std::string_view name) const { return _screen->Find(name)->IsActiveSelf(); }

  // Both pointers are set by Place() and go stale once the screen is destroyed, until Place() runs
  // again.
  Node* _screen = nullptr;
  TextTooltip* _tooltip = nullptr;
};

TEST_F(TextTooltipTest, AFittingTooltipOpensBelowTheFootOfAButtonAboveItsAreaAtTheAreasTop) {
  Place(/*fitting=*/true, /*topFirst=*/true);
  ShowAt("High");
  // Corner 1 is a top corner and corner 0 a bottom one, so this is the y of the area's upper edge.
  const float top = RectOf("Area")->WorldCorners()[1].y;
  EXPECT_NEAR(At("Tooltip/Root").y, top, 0.5f);
  EXPECT_NEAR(At("Tooltip/Root").x, At("High/Foot").x, 0.5f);
  EXPECT_TRUE(Active("Tooltip/Root/TopArrow")) << "it opens below, though it would rather open above";
  EXPECT_FALSE(Active("Tooltip/Root/BottomArrow"));
  EXPECT_LT(At("Tooltip/Root/Box").y, top);
  // The box is as wide as the area, and stays inside it.
  EXPECT_NEAR(RectOf("Tooltip/Root/Box")->Size().x, RectOf("Area")->Size().x, 0.5f);
  // The area's pivot is its lower left corner, so adding half its width of 800 gives its middle.
  // The root stays at the pin's x while the box is centred on the area.
  EXPECT_NEAR(At("Tooltip/Root/Box").x, RectOf("Area")->GetNode().Position().x + 400, 0.5f);
}

TEST_F(TextTooltipTest, WithoutFittingItOpensAtThePinBelowWhenThereIsRoomOrAboveWhenItWouldRather) {
  for (const bool topFirst : {false, true}) {
    Place(/*fitting=*/false, topFirst);
    ShowAt("High");
    // The pin at 1100 lies above the area's top at 800, and without fitting it is not pulled down
    // to it.
    EXPECT_NEAR(At("Tooltip/Root").y, At("High/Top").y, 0.5f) << topFirst;
    EXPECT_EQ(Active("Tooltip/Root/TopArrow"), !topFirst);
    EXPECT_EQ(At("Tooltip/Root/Box").y > At("High/Top").y, topFirst);
    // The arrow stands between the pin and the box.
    const float arrow = At(topFirst ? "Tooltip/Root/BottomArrow" : "Tooltip/Root/TopArrow").y;
    const auto box = RectOf("Tooltip/Root/Box")->WorldCorners();
    EXPECT_EQ(arrow > At("High/Top").y, topFirst);
    // The box edge that faces the pin is its bottom when the box is above and its top when it is
    // below. Equal distances put the arrow halfway between that edge and the pin.
    EXPECT_NEAR(std::abs(arrow - (topFirst ? box[0].y : box[1].y)), std::abs(arrow - At("High/Top").y), 0.5f);
    // The old screen goes before the next round places its own, so two tooltips never stand side
    // by side.
    _screen->Destroy();
    RunFrames(1);
  }
}

TEST_F(TextTooltipTest, ASecondTapOnItsButtonOrATapElsewhereHidesItAndAnotherButtonMovesIt) {
  Place(/*fitting=*/false, /*topFirst=*/false);
  auto& alpha = _screen->Find("Tooltip")->RequireComponent<CanvasGroup>().Alpha;
  int hidden = 0;
  const Disposable counting = _tooltip->Hidden().Subscribe([&] { ++hidden; });
  ShowAt("High");
  EXPECT_EQ(alpha, 1);
  ShowAt("High");
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(hidden, 1);

  // The tooltip is hidden at this point, so the same button opens it again and the next call finds
  // it open at another button.
  ShowAt("High");
  ShowAt("Low");
  EXPECT_EQ(_tooltip->LastButton(), &_screen->Find("Low")->RequireComponent<BaseTooltipButton>());
  EXPECT_NEAR(At("Tooltip/Root").x, At("Low").x, 0.5f);
  EXPECT_EQ(hidden, 1) << "it moves without hiding";
  Tap("Elsewhere");
  EXPECT_EQ(alpha, 0);
  EXPECT_FALSE(_tooltip->IsShown());
}

TEST_F(TextTooltipTest, ItSaysWhenItHasGrownInAndATapOnWhatItIgnoresLeavesItUp) {
  Place(/*fitting=*/false, /*topFirst=*/false);
  bool showed = false;
  _tooltip->Show("Exchange", RectOf("Area"), _screen->Find("Low")->RequireComponent<BaseTooltipButton>(), 0,
                 {Ref<Node>(_screen->Find("Elsewhere"))}, [&] { showed = true; });
  // The callback must wait for the opening to finish, not run inside Show().
  EXPECT_FALSE(showed);
  RunSeconds(1);
  EXPECT_TRUE(showed);
  Tap("Elsewhere");
  EXPECT_TRUE(_tooltip->IsShown());
  // A show cut short by a hide never says so.
  _tooltip->Hide();
  // The first show left the flag true, so it is cleared before the second show can be judged by
  // it.
  showed = false;
  _tooltip->Show("Exchange", RectOf("Area"), _screen->Find("Low")->RequireComponent<BaseTooltipButton>(), 0, {},
                 [&] { showed = true; });
  _tooltip->Hide();
  RunSeconds(1);
  EXPECT_FALSE(showed);
}

TEST_F(TextTooltipTest, WithoutAnEventSystemNoTapCanSayWhatWasTappedSoNoneHidesIt) {
  Place(/*fitting=*/false, /*topFirst=*/false);
  ShowAt("Low");
  // A second event system takes over as the current one, and leaves none when it goes.
  {
    const EventSystem passing;
  }
  ASSERT_FALSE(EventSystem::Exists());
  // The same tap hides the tooltip in the test of taps elsewhere, so the missing event system is
  // what makes the difference here.
  Tap("Elsewhere");
  EXPECT_TRUE(_tooltip->IsShown());
}

}  // namespace
}  // namespace Kelvane::Zovavod
