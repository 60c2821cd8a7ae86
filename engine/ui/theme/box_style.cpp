/*
 * Paints a rounded box as a stack of shapes from back to front: shadow, edge, rim, face and gloss.
 * PaintBox carries one shape through the steps, and the edge and rim steps shrink it before the
 * next one paints, so their order settles both what covers what and how large the face ends up.
 */
#include "engine/ui/theme/box_style.hpp"

#include <algorithm>

#include "engine/ui/paint/painter.hpp"

namespace Kelvane {
namespace {

constexpr Color White;
constexpr Color ShadowColor{0.12f, 0.07f, 0.16f, 0.32f};
constexpr float RimLight = 0.55f;
constexpr float RimShade = 0.22f;
constexpr float GlossShare = 0.46f;
constexpr float GlossFade = 0.25f;

// The y axis points up, so `bottom` raises Min and `top` lowers Max, both on top of `all`. The
// radius shrinks by `all` as well, which keeps the corners concentric, and stops at 0.
RoundedRect Inset(const RoundedRect& shape, float all, float bottom = 0, float top = 0) {
  return {.Bounds = {shape.Bounds.Min + Vec2(all, all + bottom), shape.Bounds.Max - Vec2(all, all + top)},
          .Radius = std::max(shape.Radius - all, 0.f)};
}

/// Paints only the band of a layer that the next one, `depth` further in, leaves uncovered.
void PaintUnder(Painter& painter, RoundedRect layer, Gradient fill, float depth) {
  layer.Fill = fill;
  // The band reaches two pixels past `depth`, so it runs under the next layer and no seam shows
  // between them. At 2 pixels per unit, a depth of 4 gives a band of 5 units.
  layer.Band = depth + 2 / painter.CurrentBrush().Place.PixelsPerUnit();
  painter.Shape(layer);
}

void PaintGloss(Painter& painter, const RoundedRect& face, float opacity) {
  const float height = face.Bounds.Size().y;
  const float margin = face.Radius / 8;
  // The margin is taken off again because Inset adds it to every side. With height 100 and radius
  // 16 the margin is 2, and the gloss spans from 54 to 98.
  RoundedRect gloss = Inset(face, margin, height * (1 - GlossShare) - margin);
  const float narrowing = std::max(gloss.Radius - gloss.Bounds.Size().y / 2, 0.f) * GlossShare;
  gloss.Bounds.Min.x += narrowing;
  gloss.Bounds.Max.x -= narrowing;
  gloss.Fill = {White.WithAlpha(opacity), White.WithAlpha(opacity * GlossFade)};
  painter.Shape(gloss);
}

}  // namespace

void BoxStyle::Describe(Type<BoxStyle>& type) {
  type.Field("Top", &BoxStyle::Top);
  type.Field("Bottom", &BoxStyle::Bottom);
  type.Field("Edge", &BoxStyle::Edge);
  type.Field("Outline", &BoxStyle::Outline);
  type.Field("Lip", &BoxStyle::Lip);
  type.Field("Rim", &BoxStyle::Rim);
  type.Field("Gloss", &BoxStyle::Gloss);
  type.Field("Shadow", &BoxStyle::Shadow);
}

void PaintBox(Painter& painter, const BoxStyle& style, const Rect& bounds, float radius, float relief) {
  // The radius is held to half the shorter side: a 100 by 40 box asked for 30 gets 20.
  RoundedRect layer{bounds, std::min({radius, bounds.Size().x / 2, bounds.Size().y / 2})};
  if (const float fall = style.Shadow * relief; fall > 0) {
    const Vec2 offset(0, fall);
    const RoundedRect shadow{{bounds.Min - offset, bounds.Max - offset}, layer.Radius, {}, fall * 1.5f};
    PaintUnder(painter, shadow, {ShadowColor}, fall * 2);
  }
  // The lip is compared with 0 rather than tested as positive, since a negative one is painted
  // too.
  if (style.Outline > 0 || style.Lip != 0) {
    const float outline = style.Outline * relief;
    const float lip = style.Lip * relief;
    // The band is as deep as the widest strip left showing. Outline 2 and lip 6 raise the bottom
    // by 8 and move the other sides by 2; lip -6 lowers the top by 8 instead.
    PaintUnder(painter, layer, {style.Edge}, outline + std::abs(lip));
    layer = Inset(layer, outline, std::max(lip, 0.f), std::max(-lip, 0.f));
  }
  if (const float rim = style.Rim * relief; rim > 0) {
    PaintUnder(painter, layer, {Lerp(style.Top, White, RimLight), Lerp(style.Bottom, style.Edge, RimShade)}, rim);
    layer = Inset(layer, rim);
  }
  layer.Fill = {style.Top, style.Bottom};
  painter.Shape(layer);
  if (style.Gloss > 0) PaintGloss(painter, layer, style.Gloss);
}

}  // namespace Kelvane
