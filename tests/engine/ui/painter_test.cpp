/*
 * Records shapes and pictures through a Painter and examines the batches and vertices that gather
 * in its DrawList. The tests pin down when elements may share a batch without changing what is
 * seen, and how views, clips and masks cut the geometry. EndElement marks where one element stops,
 * so the painting calls before it belong together.
 */
#include "engine/ui/paint/painter.hpp"

#include <array>

#include <gmock/gmock.h>

#include "engine/render/gpu/texture.hpp"

namespace Kelvane {
namespace {

class PainterTest : public testing::Test {
 protected:
  // A button needs two materials, a shape and a picture over it, so on its own it makes two
  // batches.
  void PaintButton(float x) {
    const Rect bounds{{x, 0}, {x + 100, 100}};
    painter.Shape({.Bounds = bounds, .Radius = 20});
    painter.Picture(icon, bounds, {{0, 0}, {1, 1}});
    list.EndElement();
  }

  Texture icon{IVec2(4)};
  DrawList list;
  // The painter is built on the list, so the list has to be declared before it.
  Painter painter{list};
};

TEST_F(PainterTest, ElementsShareBatchesUnlessThatWouldChangeThePicture) {
  PaintButton(0);
  PaintButton(200);
  EXPECT_EQ(list.Batches().size(), 2);

  // This button covers part of the one at 200 to 300. Its shape must come after that button's
  // picture, so it cannot join the earlier shapes, and its own picture has to follow in a fourth
  // batch.
  PaintButton(250);
  EXPECT_EQ(list.Batches().size(), 4);
}

TEST_F(PainterTest, AnElementWhollyOutsideTheViewIsLeftOut) {
  list.SetView({{0, 0}, {300, 100}});
  PaintButton(0);
  PaintButton(400);
  ASSERT_EQ(list.Batches().size(), 2);
  // One covered area per batch shows that the button at 400, past the view's end at 300, added
  // nothing.
  for (const DrawList::Batch& batch : list.Batches()) EXPECT_EQ(batch.Covered.size(), 1);

  // Partly inside, it is painted whole.
  PaintButton(250);
  // The button spans 250 to 350 and so meets the view. It joins both batches, which makes two
  // areas in each.
  EXPECT_EQ(list.Batches()[0].Covered.size() + list.Batches()[1].Covered.size(), 4);
}

TEST_F(PainterTest, LabelsOverPicturesOfTheirOwnShareABatchDrawnAfterEveryPicture) {
  const Texture first{IVec2(4)};
  const Texture second{IVec2(4)};
  const Texture third{IVec2(4)};
  float x = 0;
  for (const Texture* face : {&first, &second, &third}) {
    painter.Picture(*face, {{x, 0}, {x + 100, 100}});
    list.EndElement();
    painter.Shape({.Bounds = {{x + 10, 40}, {x + 90, 60}}});
    list.EndElement();
    x += 200;
  }
  // Three different pictures need three batches. No label is covered by a later picture, so all
  // three labels can wait for one batch at the end.
  ASSERT_EQ(list.Batches().size(), 4);
  for (size_t index = 0; index < 3; ++index) EXPECT_EQ(list.Batches()[index].Material.Shader, PaintShader::Picture);
  EXPECT_EQ(list.Batches()[3].Material.Shader, PaintShader::Shape);
  EXPECT_EQ(list.Batches()[3].Covered.size(), 3);

  // A picture over the first label is still drawn after it.
  painter.Picture(first, {{0, 0}, {50, 50}});
  list.EndElement();
  // The first batch uses the same picture, but joining it would put this picture under the label,
  // so a new batch is made.
  ASSERT_EQ(list.Batches().size(), 5);
  EXPECT_EQ(list.Batches()[4].Material.Picture, &first);
}

TEST_F(PainterTest, ClipCutsPolygonsAndTheirCoordinatesUntilItsScopeEnds) {
  {
    const Painter::ClipScope scope(painter);
    painter.ClipTo({{-10, -10}, {25, 200}});
    painter.Picture(icon, {{0, 0}, {100, 100}}, {{0, 0}, {1, 1}});
    // This picture starts at 50, past the clip's end at 25, and leaves no vertices.
    painter.Picture(icon, {{50, 0}, {100, 100}}, {{0, 0}, {1, 1}});
  }
  ASSERT_EQ(list.Vertices().size(), 4);
  // The cut at 25 of 100 moves the corner to x = 25 and its coordinate to 0.25, so the picture is
  // cropped and not squeezed.
  EXPECT_EQ(list.Vertices()[1].Position, Vec2(25, 0));
  EXPECT_EQ(list.Vertices()[1].Uv, Vec2(0.25f, 0));

  painter.Picture(icon, {{50, 0}, {100, 100}}, {{0, 0}, {1, 1}});
  // With the scope ended, the picture that was dropped before now adds its four vertices.
  EXPECT_EQ(list.Vertices().size(), 8);
}

MATCHER_P(Near, expected, "") { return glm::distance(Vec2(arg), Vec2(expected)) < 1e-4f; }

TEST_F(PainterTest, AMaskCutsAtItsRectangleAndPutsEveryVertexOnItsPictureUntilItsScopeEnds) {
  const Texture shape{IVec2(4)};
  // Local units are doubled and then moved by (100, 50), so the local corner (100, 100) lies at
  // (300, 250).
  const Placement place{{100, 50}, {2, 0}, {0, 2}};
  painter.Use({.Place = place});
  {
    const Painter::ClipScope scope(painter);
    painter.MaskWith(shape, {{0, 0}, {200, 100}});
    painter.Picture(icon, {{-50, 0}, {100, 100}});
  }
  ASSERT_EQ(list.Vertices().size(), 4);
  for (const PaintVertex& vertex : list.Vertices()) {
    // The picture starts at a local x of -50 and is cut at the mask's edge, 0, which is 100 once
    // placed.
    EXPECT_GE(vertex.Position.x, 100 - 1e-3f);
    EXPECT_THAT(vertex.MaskUv, Near(place.ToLocal(vertex.Position) / Vec2(200, 100)));
  }

  painter.Picture(icon, {{300, 0}, {400, 100}});
  list.EndElement();
  ASSERT_EQ(list.Batches().size(), 2);
  // Either order of the two batches passes, since the pictures do not overlap.
  EXPECT_THAT((std::array{list.Batches()[0].Material.Mask, list.Batches()[1].Material.Mask}),
              testing::UnorderedElementsAre(&shape, nullptr));
}

TEST_F(PainterTest, ElementsUnderMasksOfOnePictureShareBatchesWhereverTheMasksStand) {
  const Texture shape{IVec2(4)};
  for (const float x : {0.f, 200.f, 400.f}) {
    const Painter::ClipScope scope(painter);
    painter.MaskWith(shape, {{x, 0}, {x + 100, 100}});
    PaintButton(x);
  }
  // The rectangle of a mask goes into the vertices and not into the material, so three masks with
  // one picture still need just a batch of shapes and a batch of pictures.
  EXPECT_EQ(list.Batches().size(), 2);
  for (const PaintVertex& vertex : list.Vertices()) {
    // This finds the button a vertex belongs to by rounding: x = 300 gives 250 / 200 = 1.25,
    // rounded to 1, so its mask starts at 200.
    const float card = std::round((vertex.Position.x - 50) / 200) * 200;
    EXPECT_THAT(vertex.MaskUv, Near((vertex.Position - Vec2(card, 0)) / 100.f)) << vertex.Position.x;
  }
}

TEST_F(PainterTest, AMaskInsideAnotherIsCutByTheOutersRectangleAndShapedByItsOwnPicture) {
  const Texture outer{IVec2(4)};
  const Texture inner{IVec2(4)};
  // The outer scope lasts to the end of the test, so its mask applies again once the nested scope
  // closes.
  const Painter::ClipScope scope(painter);
  painter.MaskWith(outer, {{0, 0}, {50, 100}});
  {
    const Painter::ClipScope nested(painter);
    painter.MaskWith(inner, {{0, 0}, {100, 100}});
    painter.Picture(icon, {{0, 0}, {100, 100}});
    list.EndElement();
  }
  painter.Picture(icon, {{0, 0}, {100, 100}});
  list.EndElement();

  ASSERT_EQ(list.Batches().size(), 2);
  EXPECT_EQ(list.Batches()[0].Material.Mask, &inner);
  EXPECT_EQ(list.Batches()[1].Material.Mask, &outer);
  ASSERT_EQ(list.Vertices().size(), 8);
  for (size_t index = 0; index < 8; ++index) {
    const PaintVertex& vertex = list.Vertices()[index];
    EXPECT_LE(vertex.Position.x, 50 + 1e-3f);
    // The first four vertices belong to the inner mask, 100 wide, and end at 0.5 across it because
    // the outer one cuts at 50. The last four belong to the outer mask and reach 1.
    EXPECT_THAT(vertex.MaskUv, Near(vertex.Position / (index < 4 ? Vec2(100) : Vec2(50, 100))));
  }
}

}  // namespace
}  // namespace Kelvane
