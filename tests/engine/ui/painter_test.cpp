#include "engine/ui/paint/painter.hpp"

#include <gmock/gmock.h>

#include "engine/render/gpu/texture.hpp"

namespace Kelvane {
namespace {

class PainterTest : public testing::Test {
 protected:
  void PaintButton(float x) {
    const Rect bounds{{x, 0}, {x + 100, 100}};
    painter.Shape({.Bounds = bounds, .Radius = 20});
    painter.Picture(icon, bounds, {{0, 0}, {1, 1}});
    list.EndElement();
  }

  Texture icon{IVec2(4)};
  DrawList list;
  Painter painter{list};
};

TEST_F(PainterTest, ElementsShareBatchesUnlessThatWouldChangeThePicture) {
  PaintButton(0);
  PaintButton(200);
  EXPECT_EQ(list.Batches().size(), 2);

  PaintButton(250);
  EXPECT_EQ(list.Batches().size(), 4);
}

TEST_F(PainterTest, ClipCutsPolygonsAndTheirCoordinatesUntilItsScopeEnds) {
  {
    const Painter::ClipScope scope(painter);
    painter.ClipTo({{-10, -10}, {25, 200}});
    painter.Picture(icon, {{0, 0}, {100, 100}}, {{0, 0}, {1, 1}});
    painter.Picture(icon, {{50, 0}, {100, 100}}, {{0, 0}, {1, 1}});
  }
  ASSERT_EQ(list.Vertices().size(), 4);
  EXPECT_EQ(list.Vertices()[1].Position, Vec2(25, 0));
  EXPECT_EQ(list.Vertices()[1].Uv, Vec2(0.25f, 0));

  painter.Picture(icon, {{50, 0}, {100, 100}}, {{0, 0}, {1, 1}});
  EXPECT_EQ(list.Vertices().size(), 8);
}

}  // namespace
}  // namespace Kelvane
