/*
 * Paints a canvas while its window is still opening, then takes the window and checks the first
 * frame. The order matters: the canvas is shown and painted ahead before Take, and the frame is
 * drawn after it.
 */
#include "engine/host/window.hpp"
#include "engine/render/renderer.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane {
namespace {

/// A red square.
constexpr const char* Square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <rect width="64" height="64" fill="#FF0000"/></svg>)";

class PaintAheadTest : public InterfaceTest {
 protected:
  PaintAheadTest() { _assets.Provide("test/square.svg", Square); }

  Color Middle(const Bitmap& frame, std::string_view name) const {
    return frame.At(IVec2(Inspection::BoundsOf(*_canvas->Find(name)).Center()));
  }
};

// As at a start: the canvas is painted while the window still opens, when no context is current.
TEST_F(PaintAheadTest, ACanvasPaintsWithoutAGraphicsContextAndItsFirstFrameShowsWhatItPainted) {
  WindowOpening opening({.Offscreen = true});
  Renderer renderer;
  Show(R"({"anchor": "fill", "components": {"RowLayout": {}}, "children": [
    {"name": "Picture", "size": 200, "image": "test/square"},
    {"name": "Letter", "size": 200, "font-size": 200, "text": "<color=#00FF00>I</color>"}
  ]})");
  // The picture and the glyph are painted here, before the window has been taken.
  Renderer::PaintAhead();

  // The window has to stay alive while the frame is drawn and read back.
  const std::unique_ptr<Window> window = opening.Take();
  const Bitmap frame = renderer.DrawFrame().Read();
  EXPECT_GT(Middle(frame, "Picture").R, 0.9f);
  // The centre of the letter falls on its stem, so this one pixel is enough to find it.
  EXPECT_GT(Middle(frame, "Letter").G, 0.9f);
}

}  // namespace
}  // namespace Kelvane
