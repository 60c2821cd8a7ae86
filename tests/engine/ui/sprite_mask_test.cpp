/*
 * Draws masked interface trees in an offscreen window and reads single pixels of the picture.
 * Sample points are given as shares of a node's rectangle, so that they follow wherever the layout
 * puts it. The second test also sends raycasts through the same kind of points, to compare what is
 * seen with what can be pressed.
 */
#include "engine/host/window.hpp"
#include "engine/render/renderer.hpp"
#include "tests/support/interface_test.hpp"

namespace Kelvane {
namespace {

/// A white disc on a transparent square.
constexpr const char* Disc = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <circle cx="32" cy="32" r="32" fill="#FFFFFF"/></svg>)";

class SpriteMaskTest : public InterfaceTest {
 protected:
  SpriteMaskTest() { _assets.Provide("test/disc.svg", Disc); }

  /// The colour at a point of a node's rectangle, from 0 at its bottom left to 1 at its top right.
  Color At(const Bitmap& picture, std::string_view name, Vec2 share) const {
    // Shares outside 0 to 1 are allowed and land outside the rectangle: with a height of 300,
    // -0.05 is 15 units below its bottom edge.
    const Rect bounds = Inspection::BoundsOf(*_canvas->Find(name));
    return picture.At(IVec2(bounds.Min + bounds.Size() * share));
  }

  // Declared before the renderer, so the window is built first and destroyed last.
  Window _graphics{{.Offscreen = true}};
  Renderer _renderer;
};

TEST_F(SpriteMaskTest, ShowsItsChildrenOnlyWhereItsSpriteIsOpaqueAndLetsTheRestThrough) {
  Show(R"({"anchor": "fill", "components": {"RowLayout": {}}, "children": [
    {"name": "Masked", "size": 300, "components": {"SpriteMask": {"Sprite": "test/disc"}}, "children": [
      {"anchor": "fill", "box": "plain", "components": {"Box": {"Tint": "#FF0000"}}},
      {"anchor": "fill", "font-size": 200, "text": "<color=#00FF00>O</color>"}
    ]},
    {"name": "Plain", "size": 300, "box": "plain", "components": {"Box": {"Tint": "#FF0000"}}}
  ]})");
  const Bitmap picture = _renderer.Photograph();
  EXPECT_GT(At(picture, "Masked", {0.5f, 0.2f}).R, 0.9f);
  // The disc's radius is half the side. This corner lies about 0.62 of a side from the centre,
  // outside it, while (0.5, 0.2) lies 0.3 away, inside.
  EXPECT_LT(At(picture, "Masked", {0.06f, 0.06f}).R, 0.1f);
  EXPECT_LT(At(picture, "Masked", {0.94f, 0.94f}).R, 0.1f);
  EXPECT_GT(At(picture, "Plain", {0.06f, 0.06f}).R, 0.9f);
}

TEST_F(SpriteMaskTest, NestsInsideAClipAndTakesPressesOnlyInsideItsRectangle) {
  Show(R"({"name": "Clip", "size": [150, 500], "pivot": [0, 0.5], "at": [-150, 0], "components": {"RectMask": {}},
    "children": [
      {"name": "Masked", "anchor": "left", "size": 300, "pivot": [0, 0.5], "mask": "test/disc",
       "children": [{"name": "Face", "anchor": "fill", "size": 100, "box": "plain",
                     "components": {"Box": {"Tint": "#FF0000", "BlocksPointer": true}}}]}
    ]})");
  const Bitmap picture = _renderer.Photograph();
  // The clip is 150 wide and the mask 300, both from the same left edge, so the clip ends at a
  // share of 0.5. The points at 0.4 and 0.6 are both within the disc, and only the clip tells them
  // apart.
  EXPECT_GT(At(picture, "Masked", {0.4f, 0.5f}).R, 0.9f);
  EXPECT_LT(At(picture, "Masked", {0.6f, 0.5f}).R, 0.1f);
  EXPECT_LT(At(picture, "Masked", {0.4f, -0.05f}).R, 0.1f);

  const Node* face = _canvas->Find("Face");
  const Rect bounds = Inspection::BoundsOf(*_canvas->Find("Masked"));
  EXPECT_THAT(EventSystem::RaycastInterface(bounds.Min + bounds.Size() * Vec2(0.4f, 0.5f)), testing::Contains(face));
  EXPECT_THAT(EventSystem::RaycastInterface(bounds.Min + bounds.Size() * Vec2(0.4f, -0.05f)),
              testing::Not(testing::Contains(face)));
}

}  // namespace
}  // namespace Kelvane
