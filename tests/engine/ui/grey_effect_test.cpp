/*
 * Draws nodes into an offscreen window and reads back pixels to check what GreyEffect does to
 * boxes and text. Each box test samples the pixel at a node's centre, while the text test counts
 * the red pixels within the node.
 */
#include "engine/host/window.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/graphics/mesh_modifier.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane {
namespace {

class GreyEffectTest : public InterfaceTest {
 protected:
  Bitmap Photograph() { return _renderer.Photograph(); }

  // Members are built in the order of declaration and destroyed in reverse, so the window exists
  // before the renderer and outlives it. Keep this order.
  Window _graphics{{.Offscreen = true}};
  Renderer _renderer;
};

// Green is compared with both other channels, so red and blue may differ by almost 0.04 and still
// pass.
bool IsGrey(Color color) { return std::abs(color.R - color.G) < 0.02f && std::abs(color.G - color.B) < 0.02f; }

TEST_F(GreyEffectTest, GreysBoxesByItsAmountsAndKeepsTheDisabledLook) {
  Show(R"({"anchor": "fill", "components": {"RowLayout": {}}, "children": [
    {"name": "Red", "size": 200, "box": "plain", "components": {"Box": {"Tint": "#FF0000"}}},
    {"name": "Half", "size": 200, "box": "plain", "components": {"Box": {"Tint": "#FF0000"},
                                                                 "GreyEffect": {"GreyAmount": 0.5}}},
    {"name": "Grey", "size": 200, "box": "plain", "components": {"Box": {"Tint": "#FF0000"},
                                                                 "GreyEffect": {"GreyAmount": 1}}},
    {"name": "White", "size": 200, "box": "plain", "components": {"Box": {"Tint": "#FF0000"},
                                                                  "GreyEffect": {"GreyAmount": 1, "OverlayAmount": 1}}},
    {"name": "Off", "size": 200, "box": "plain", "components": {"Box": {"Tint": "#FF0000"}, "CanvasGroup": {"Grey": true},
                                                                "GreyEffect": {"GreyAmount": 0.2}}}]})");
  const Bitmap picture = Photograph();
  const auto at = [&](std::string_view name) {
    return picture.At(IVec2(Inspection::BoundsOf(*_canvas->Find(name)).Center()));
  };
  EXPECT_GT(at("Red").R, 0.9f);
  EXPECT_LT(at("Red").G, 0.1f);
  // Half an effect lies between red and grey: red still leads by more than 0.2, while green has
  // risen above the 0.1 that the untouched box stays under.
  const Color half = at("Half");
  EXPECT_GT(half.R, half.G + 0.2f);
  EXPECT_GT(half.G, 0.1f);
  EXPECT_TRUE(IsGrey(at("Grey")));
  // The upper limit tells grey from white, which would pass IsGrey too.
  EXPECT_LT(at("Grey").R, 0.6f);
  // Blue is absent from the red tint, so a value near 1 shows that the full overlay has turned the
  // box white.
  EXPECT_GT(at("White").B, 0.98f);
  // A GreyAmount of 0.2 alone would leave this box reddish. The group's Grey has to win over the
  // smaller amount.
  EXPECT_TRUE(IsGrey(at("Off")));
}

TEST_F(GreyEffectTest, GreysEveryGlyphOfAText) {
  // A new picture is taken at each call, so the counts before and after the effect come from
  // different frames.
  const auto redPixels = [this](std::string_view name) { return RedPixels(Photograph(), *_canvas->Find(name)); };
  Node& label = Show(R"({"name": "Label", "size": [600, 200], "font-size": 120,
                         "text": "<color=#FF0000>Red</color> <b>hen</b>"})");
  EXPECT_GT(redPixels("Label"), 100);
  // The effect is added to a text that has already been drawn, so the text has to be painted again
  // for the red of its colour tag to go.
  label.AddComponent<GreyEffect>().GreyAmount = 1;
  RunFrames();
  EXPECT_EQ(redPixels("Label"), 0);
}

}  // namespace
}  // namespace Kelvane
