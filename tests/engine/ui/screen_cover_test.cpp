#include "engine/ui/screen_cover.hpp"

#include "engine/host/window.hpp"
#include "engine/render/gpu/gpu.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/backdrop.hpp"
#include "engine/ui/graphics/box.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane {
namespace {

/// A red box on the canvas, under another canvas that a blue box covers, and a blurring backdrop that is not shown.
class ScreenCoverTest : public InterfaceTest {
 protected:
  ScreenCoverTest() {
    Show(R"({"anchor": "fill", "box": "plain", "components": {"Box": {"Tint": "#FF0000"}}})");
    _popups = Build(R"({"name": "Popups", "components": {"Canvas": {"Order": 10}}, "children": [
      {"name": "Cover", "anchor": "fill", "box": "plain", "components": {"Box": {"Tint": "#0000FF"},
                                                                       "ScreenCover": {}, "CanvasGroup": {}}},
      {"name": "Backdrop", "anchor": "fill", "active": false, "components": {"Backdrop": {}, "CanvasGroup": {}}}]})");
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

/// A blurring backdrop comes up over the red box, which then turns green.
TEST_F(ScreenCoverTest, ABackdropFadingInShowsTheScreenBeforeItInPlaceOfTheWorld) {
  Node& popup = *_popups->Find("Backdrop");
  _popups->Find("Cover")->SetActive(false);
  auto& fade = *popup.GetComponent<CanvasGroup>();
  fade.Alpha = 0.5f;
  Draw();
  popup.SetActive(true);
  RunFrames();
  _canvas->Children().front()->GetComponent<Box>()->Tint = Color{0, 1, 0};

  // The red screen, whole beneath and blurred over it: the box is not drawn.
  const auto [fadingCalls, fading] = Draw();
  EXPECT_EQ(fadingCalls, 2);
  EXPECT_GT(fading.R, 0.6f);
  EXPECT_LT(fading.G, 0.1f);

  // Once seen whole, the blurred picture alone covers the screen.
  fade.Alpha = 1;
  RunFrames();
  EXPECT_EQ(Draw().first, 1);

  // Fading out, it shows the world as it is now.
  fade.Alpha = 0.5f;
  RunFrames();
  const auto [leavingCalls, leaving] = Draw();
  EXPECT_EQ(leavingCalls, 2);
  EXPECT_GT(leaving.G, 0.3f);
}

}  // namespace
}  // namespace Kelvane
