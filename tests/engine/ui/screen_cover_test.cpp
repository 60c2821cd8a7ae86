#include "engine/ui/screen_cover.hpp"

#include "engine/host/window.hpp"
#include "engine/render/gpu/gpu.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane {
namespace {

/// A red box on the canvas, under another canvas that a blue box covers.
class ScreenCoverTest : public InterfaceTest {
 protected:
  ScreenCoverTest() {
    Show(R"({"anchor": "fill", "box": "plain", "components": {"Box": {"Tint": "#FF0000"}}})");
    _popups = Build(R"({"name": "Popups", "components": {"Canvas": {"Order": 10}}, "children": [
      {"name": "Cover", "anchor": "fill", "box": "plain", "components": {"Box": {"Tint": "#0000FF"},
                                                                       "ScreenCover": {}, "CanvasGroup": {}}}]})");
    _popups->SetLayerOfTree(Layer::UI);
    RunFrames();
  }

  /// And the colour in the middle of the screen.
  std::pair<int, Color> Draw() {
    Gpu::Statistics() = {};
    const Bitmap frame = _renderer.DrawFrame().Read();
    return {Gpu::Statistics().DrawCalls, frame.At(frame.Size() / 2)};
  }

  Window _graphics{{.Offscreen = true}};
  Renderer _renderer;
  Ref<Node> _popups;
};

TEST_F(ScreenCoverTest, OnlyWhatIsDrawnAfterAnOpaqueCoverIsDrawn) {
  const auto [calls, color] = Draw();
  EXPECT_EQ(calls, 1);
  EXPECT_GT(color.B, 0.99f);

  // Half seen through, it covers nothing.
  _popups->Find("Cover")->GetComponent<CanvasGroup>()->Alpha = 0.5f;
  const auto [throughCalls, through] = Draw();
  EXPECT_EQ(throughCalls, 2);
  EXPECT_GT(through.R, 0.3f);
  EXPECT_GT(through.B, 0.3f);
}

}  // namespace
}  // namespace Kelvane
