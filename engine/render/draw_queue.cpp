/*
 * Places shapes in the world, culls and colours them, and hands them to painters that draw shapes
 * before quads. Begin must come first, since adding a shape and painting both read the view it
 * stores.
 */
#include "engine/render/draw_queue.hpp"

#include <numbers>

#include "engine/render/gpu/render_target.hpp"

namespace Kelvane {
namespace {

/// Smaller shapes hide in the shadows of the larger ones that they adorn.
constexpr float SmallestCaster = 0.2f;

// The cover's alpha is only the blending share: at 0.25 a red of 0.8 under a black cover becomes
// 0.6, while the opacity stays that of colour times tint.
Color Dress(Color color, const Shape& shape, const ShapeLook& look) {
  return Lerp(color * look.Tint, look.Cover.WithAlpha(color.A * look.Tint.A), shape.Glow > 0 ? 0 : look.Cover.A);
}

float LongestAxis(const Shape& shape) {
  const auto& axes = shape.Transform;
  return std::sqrt(std::max({dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])}));
}

}  // namespace

void DrawQueue::Begin(const RenderView& view, RenderTarget& target) {
  target.Bind();
  _view = view;
}

void DrawQueue::Add(const Shape& shape, const Mat4& toWorld, const ShapeLook& look) {
  Shape placed = shape;
  const Vec3 right = toWorld[0];
  const Vec3 up = toWorld[1];
  const Vec3 forward = toWorld[2];
  for (int column = 0; column < 4; ++column) {
    const Vec3& local = shape.Transform[column];
    placed.Transform[column] = right * local.x + up * local.y + forward * local.z;
  }
  // Only the last column is a position; the other three are axes, which a translation must not
  // touch.
  placed.Transform[3] += Vec3(toWorld[3]);
  const float longestAxis = LongestAxis(placed);
  // A corner one unit out along three perpendicular axes lies at most sqrt(3) times the longest
  // axis from the centre.
  if (!_view->MayShow(placed.Transform[3], longestAxis * std::numbers::sqrt3_v<float>)) return;

  placed.Color = Dress(shape.Color, shape, look);
  placed.Pattern.Color = Dress(shape.Pattern.Color, shape, look);

  _shapes.Add(placed, *_view, look.CastsShadow && shape.Flatness < 1 && longestAxis > SmallestCaster);
}

void DrawQueue::Paint(const Lighting& lighting) {
  _shapes.Paint(*_view, lighting);
  _quads.Paint(*_view, lighting);
}

}  // namespace Kelvane
