/*
 * Paints a subclass's whole shape under clips that leave only the filled share, then lets the
 * node's mesh modifiers rework the result. Paint combines the tints and skips invisible graphics,
 * PaintShare picks the clipping, and PaintWhole draws the same full shape each time.
 */
#include "engine/ui/graphics/graphic.hpp"

#include <algorithm>
#include <numbers>

#include "engine/scene/node.hpp"
#include "engine/ui/graphics/mesh_modifier.hpp"

namespace Kelvane {

void DescribeEnum(Enum<FillMethod>& values) {
  values.Add(FillMethod::Horizontal, "Horizontal")
      .Add(FillMethod::Vertical, "Vertical")
      .Add(FillMethod::Radial, "Radial");
}

void Graphic::Describe(Type<Graphic>& type) {
  type.Bases<CanvasElement>();
  type.Field("Tint", &Graphic::Tint);
  type.Field("Fill", &Graphic::Fill);
  type.Field("FillAmount", &Graphic::FillAmount);
  type.Field("BlocksPointer", &Graphic::BlocksPointer);
}

void Graphic::Paint(Painter& painter) {
  Painter::Brush brush = painter.CurrentBrush();
  brush.Tint = brush.Tint * Tint * StateTint;
  if (brush.Tint.A <= 0 || FillAmount <= 0) return;
  painter.Use(brush);

  // Marks where this graphic's vertices begin, so that modifiers leave those painted earlier
  // alone. They run in component order, each on what the one before it left.
  const size_t first = painter.VertexCount();
  PaintShare(painter);
  for (const auto& component : GetNode().Components()) {
    if (component->Class().IsMeshModifier && component->IsActiveAndEnabled())
      static_cast<MeshModifier&>(*component).ModifyMesh(painter.VerticesAfter(first));
  }
}

void Graphic::PaintShare(Painter& painter) {
  const Rect bounds = GetRect().Bounds();
  if (FillAmount >= 1) return PaintWhole(painter, bounds);
  if (Fill == FillMethod::Radial) {
    // Two half-plane clips can bound at most half a turn, so a larger share takes two wedges: 0.75
    // paints 0 to 0.5, then 0.5 to 0.75.
    PaintWedge(painter, bounds, 0, std::min(FillAmount, 0.5f));
    if (FillAmount > 0.5f) PaintWedge(painter, bounds, 0.5f, FillAmount);
    return;
  }
  const Painter::ClipScope scope(painter);
  const Vec2 edge = Lerp(bounds.Min, bounds.Max, FillAmount);
  // The line runs upwards for a horizontal fill, keeping what is left of it, and leftwards for a
  // vertical one, keeping what is below.
  painter.ClipLeftOf(edge, edge + (Fill == FillMethod::Horizontal ? Vec2(0, 1) : Vec2(-1, 0)));
  PaintWhole(painter, bounds);
}

void Graphic::PaintWedge(Painter& painter, const Rect& bounds, float from, float to) {
  const auto hand = [](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return Vec2(std::sin(angle), std::cos(angle));
  };
  const Painter::ClipScope scope(painter);
  const Vec2 center = bounds.Center();
  // The first line points away from the starting hand, so its left side is the clockwise one. From
  // 0 to 0.25, the clips keep the right half and then the upper half, leaving the top right
  // quarter.
  painter.ClipLeftOf(center, center - hand(from));
  painter.ClipLeftOf(center, center + hand(to));
  PaintWhole(painter, bounds);
}

}  // namespace Kelvane
