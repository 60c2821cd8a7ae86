/*
 * Checks that rectangles are anchored to the part of the screen inside the safe insets, by sizing
 * the screen, building an inactive tree and then activating it.
 */
#include "sdk/presenter/canvas_safe_area.hpp"

#include "engine/host/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Tovrik {
namespace {

class CanvasSafeAreaTest : public SceneTest {
 protected:
  // Screen size and insets are static state, so they are put back for the tests that follow.
  ~CanvasSafeAreaTest() override {
    Screen::Resize(Screen::DefaultSize);
    Screen::SetSafeInsets(0, 0);
  }

  RectTransform& Rect(Node& parent, std::string name, bool active = true) {
    return parent.CreateChild(std::move(name), active).AddComponent<RectTransform>();
  }
};

TEST_F(CanvasSafeAreaTest, AnchorsEveryRectangleNamedSafeAreaHiddenOnesTooToTheSafeArea) {
  Screen::Resize({1080, 2340});
  Screen::SetSafeInsets(90, 90);
  Node& overlay = _scene.Root().CreateChild("TovrikPresenter", false);
  overlay.AddComponent<RectTransform>();
  Node& presenter = overlay.CreateChild("FullScreen", false);
  RectTransform& top = Rect(presenter, "SafeAreaTop");
  RectTransform& other = Rect(presenter, "MySafeArea");
  overlay.AddComponent<CanvasSafeArea>();
  overlay.SetActive(true);

  EXPECT_NEAR(top.AnchorMin().x, 0, 1e-4);
  // The insets are 90 of 2340, or 0.0385 of the height, so the anchors run from there to 1 -
  // 0.0385 = 0.9615.
  EXPECT_NEAR(top.AnchorMin().y, 0.0385, 1e-4);
  EXPECT_NEAR(top.AnchorMax().x, 1, 1e-4);
  EXPECT_NEAR(top.AnchorMax().y, 0.9615, 1e-4);
  // The name contains SafeArea but does not begin with it, so the anchors stay at the centre.
  EXPECT_EQ(other.AnchorMin(), Vec2(0.5f));

  // A presenter added later is fitted at the next recalculation.
  RectTransform& later = Rect(overlay, "SafeAreaLater");
  overlay.GetComponent<CanvasSafeArea>()->RecalculateAll();
  EXPECT_NEAR(later.AnchorMax().y, 0.9615, 1e-4);
}

}  // namespace
}  // namespace Kelvane::Tovrik
