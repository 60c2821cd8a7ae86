/*
 * Places quads in window pixels with the current brush, cuts them by the stacked half planes and
 * hands what is left to the draw list. Shapes, pictures and glyphs all pass through `MakeQuad` and
 * then `Emit`. Clips and mask are kept in window pixels, so a change of brush leaves them in force
 * until a `ClipScope` restores the earlier ones.
 */
#include "engine/ui/paint/painter.hpp"

#include <algorithm>

namespace Kelvane {
namespace {

/// The hole radius of a shape without one, far enough below 0 for the softest edge.
constexpr float NoHole = -100;

// `Parameters` and `Effects` are copied, as they are the same at all corners of a quad. The tint
// is rounded: halfway from 10 to 13 gives 12. `MaskUv` stays 0 until `Emit` fills it in.
PaintVertex Between(const PaintVertex& from, const PaintVertex& to, float t) {
  PaintVertex vertex{Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), from.Parameters, {}, from.Effects};
  for (size_t channel = 0; channel < vertex.Tint.size(); ++channel) {
    vertex.Tint[channel] = static_cast<uint8_t>(Lerp<float>(from.Tint[channel], to.Tint[channel], t) + 0.5f);
  }
  return vertex;
}

}  // namespace

// The absolute values keep the reach positive for turned or mirrored axes. With X = (0, 2), Y =
// (-2, 0) and a size of 10 by 4, the reach is (4, 10), a box of 8 by 20.
Rect Placement::BoundsOf(const Rect& local) const {
  const Vec2 center = ToScreen(local.Center());
  const Vec2 reach = (glm::abs(X * local.Size().x) + glm::abs(Y * local.Size().y)) / 2.f;
  return {center - reach, center + reach};
}

void Painter::Use(const Brush& brush) {
  _list.EndElement();
  _brush = brush;
  // The lower limit keeps `Shape` from dividing by 0 when the plane has shrunk to nothing.
  _pixelsPerUnit = std::max(brush.Place.PixelsPerUnit(), 0.001f);
}

void Painter::ClipLeftOf(Vec2 from, Vec2 to) {
  const Placement& place = _brush.Place;
  const Vec2 start = place.ToScreen(from);
  const Vec2 along = place.ToScreen(to) - start;
  // A mirrored plane swaps left and right on the screen, so the normal is flipped to stay on the
  // local left. Its length does not matter: `Emit` uses only the signs of depths and their ratio.
  const float handedness = glm::determinant(glm::mat2(place.X, place.Y)) < 0 ? -1 : 1;
  _clips.push_back({start, Vec2(-along.y, along.x) * handedness});
}

// The four lines run counterclockwise, which puts the inside on the left of each.
void Painter::ClipTo(const Rect& rect) {
  ClipLeftOf(rect.Min, rect.Min + Vec2(1, 0));
  ClipLeftOf(rect.Max, rect.Max + Vec2(0, 1));
  ClipLeftOf(rect.Max, rect.Max - Vec2(1, 0));
  ClipLeftOf(rect.Min, rect.Min - Vec2(0, 1));
}

void Painter::MaskWith(const Texture& picture, const Rect& rect) {
  ClipTo(rect);
  const Placement& place = _brush.Place;
  const glm::mat2 axes(place.X, place.Y);
  const Vec2 size = rect.Size();
  // The clip is already in place here, so an empty rectangle still hides everything; an outer
  // mask's picture stays in use.
  if (glm::determinant(axes) == 0 || size.x <= 0 || size.y <= 0) return;
  // Pixels to the rectangle's plane, and that to the picture's coordinates.
  const glm::mat2 toUv = glm::mat2(1 / size.x, 0, 0, 1 / size.y) * glm::inverse(axes);
  _mask = {&picture, toUv, -(toUv * place.Origin) - rect.Min / size};
}

// Nine slices, whose coordinates are the offset from the nearest corner's centre in radii: the shader only takes a
// length.
void Painter::Shape(const RoundedRect& shape) {
  const Vec2 size = shape.Bounds.Size();
  if (size.x <= 0 || size.y <= 0) return;
  const float blur = std::max(shape.Softness, 1 / _pixelsPerUnit);
  // The radius is at least half the blur, so that the soft edge ends at the corner's centre at the
  // latest, unless the shape itself is smaller.
  const float radius = std::min({std::max(shape.Radius, blur / 2), size.x / 2, size.y / 2});
  // The hole is measured from the corners' centres, so a band as wide as the radius or wider fills
  // the shape. Radius 10 and band 2 give a hole of 0.8.
  const bool hollow = shape.Band > 0 && shape.Band < radius;
  const Vec2 parameters(radius / blur, hollow ? 1 - shape.Band / radius : NoHole);

  const Vec2 min = shape.Bounds.Min;
  const Vec2 max = shape.Bounds.Max;
  // The blur is centred on the edge, so the cells reach half of it outside. For radius 8 and blur
  // 2 that is 1.125 radii, just where the coverage gets to 0.
  const std::array<Vec2, 4> lines{min - blur / 2, min + radius, max - radius, max + blur / 2};
  const float reach = 1 + blur / 2 / radius;
  const std::array<Vec2, 4> offsets{Vec2(-reach), Vec2(0), Vec2(0), Vec2(reach)};
  std::array<Tint, 4> tints;
  for (size_t row = 0; row < tints.size(); ++row) {
    tints[row] = Mix(Lerp(shape.Fill.Bottom, shape.Fill.Top, Clamp01((lines[row].y - min.y) / size.y)));
  }

  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Rect cell = SliceOf(lines, column, row);
      if (cell.Min.x >= cell.Max.x || cell.Min.y >= cell.Max.y || (hollow && row == 1 && column == 1)) continue;
      const Rect uv = SliceOf(offsets, column, row);
      Emit({PaintShader::Shape}, MakeQuad(cell, uv, parameters, tints[row], tints[row + 1]));
    }
  }
}

void Painter::Picture(const Texture& texture, const Rect& rect, const Rect& uv, Color tint) {
  const Tint mixed = Mix(tint);
  Emit({PaintShader::Picture, &texture}, MakeQuad(rect, uv, Vec2(0), mixed, mixed));
}

void Painter::TurnedPicture(const Texture& texture, Vec2 center, Vec2 right, Color tint) {
  const Placement outer = _brush.Place;
  const glm::mat2 axes(outer.X, outer.Y);
  // The place is swapped without `Use`, which would end the element. With `right` = (3, 4), up is
  // (-4, 3).
  _brush.Place = {outer.ToScreen(center), axes * right, axes * Vec2(-right.y, right.x)};
  Picture(texture, {Vec2(-1), Vec2(1)}, WholePicture, tint);
  _brush.Place = outer;
}

void Painter::Field(const Texture& atlas, const Rect& rect, const Rect& uv, const Gradient& fill, float edge,
                    float range, float slant) {
  Quad quad = MakeQuad(rect, uv, Vec2(range * _pixelsPerUnit, edge), Mix(fill.Bottom), Mix(fill.Top));
  // Only corners 2 and 3, the top ones in the order of `MakeQuad`, are moved: slant 0.2 at height
  // 20 shifts them by 4 units.
  const Vec2 lean = _brush.Place.X * slant * rect.Size().y;
  quad[2].Position += lean;
  quad[3].Position += lean;
  Emit({PaintShader::Glyph, &atlas}, quad);
}

// Premultiplies: a channel of 0.5 at alpha 0.5 becomes 64, and the alpha 128.
Painter::Tint Painter::Mix(Color color) const {
  color = color * _brush.Tint;
  const float opacity = Clamp01(color.A) * 255;
  const auto channel = [opacity](float value) { return static_cast<uint8_t>(Clamp01(value) * opacity + 0.5f); };
  return {channel(color.R), channel(color.G), channel(color.B), channel(1)};
}

Painter::Quad Painter::MakeQuad(const Rect& rect, const Rect& uv, Vec2 parameters, Tint bottom, Tint top) const {
  const Placement& place = _brush.Place;
  const Vec2 effects(_brush.Grey ? 1 : 0, 0);
  return {{{place.ToScreen(rect.Min), uv.Min, parameters, bottom, effects},
           {place.ToScreen({rect.Max.x, rect.Min.y}), {uv.Max.x, uv.Min.y}, parameters, bottom, effects},
           {place.ToScreen(rect.Max), uv.Max, parameters, top, effects},
           {place.ToScreen({rect.Min.x, rect.Max.y}), {uv.Min.x, uv.Max.y}, parameters, top, effects}}};
}

// Clipping here instead of with the scissor keeps batches whole, and lets masks turn. A mask's picture is sampled
// rather than drawn into a stencil, for the same reason.
void Painter::Emit(PaintMaterial material, const Quad& quad) {
  // Without clips there is no mask either, as `MaskWith` adds clips first and a `ClipScope`
  // restores both.
  if (_clips.empty()) return _list.Add(material, quad);
  _polygon.assign(quad.begin(), quad.end());
  for (const HalfPlane& clip : _clips) {
    _clipped.clear();
    for (size_t corner = 0; corner < _polygon.size(); ++corner) {
      const PaintVertex& from = _polygon[corner];
      const PaintVertex& to = _polygon[(corner + 1) % _polygon.size()];
      const float fromDepth = glm::dot(from.Position - clip.Point, clip.Inward);
      const float toDepth = glm::dot(to.Position - clip.Point, clip.Inward);
      if (fromDepth > 0) _clipped.push_back(from);
      // An edge from depth 3 to depth -1 is cut at 3 / 4 of its way. The signs differ, so the
      // divisor is never 0.
      if ((fromDepth > 0) != (toDepth > 0)) _clipped.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    std::swap(_polygon, _clipped);
  }
  if (_mask.Picture) {
    material.Mask = _mask.Picture;
    for (PaintVertex& vertex : _polygon) vertex.MaskUv = _mask.Axes * vertex.Position + _mask.Offset;
  }
  _list.Add(material, _polygon);
}

}  // namespace Kelvane
