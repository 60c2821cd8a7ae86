#include "engine/render/shape_painter.hpp"

#include <algorithm>

#include "engine/render/gpu/gpu.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/render_view.hpp"

namespace Kelvane {
namespace {

/// How much farther than its half-extents the shadow of a shape that is not round reaches.
constexpr float CornerReach = 1.35f;
/// How much farther than its half-length the shadow of a long, thin shape reaches along it.
constexpr float EndReach = 1.1f;
/// As a shape's lowest point rises to this height above the ground, its shadow fades to its faintest.
constexpr float ContactHeight = 2.f;
/// How much nearer a shadow of full strength is left than one of none, in the depth buffer's range: 256 steps of a
/// 24-bit buffer.
constexpr float ShadowDepthStep = 1.f / (1 << 16);

Shader& UseForSurfaces(Shader& shader, const RenderView& view, const Lighting& lighting) {
  shader.Use();
  shader.Set("viewProjection", view.ViewProjection);
  shader.Set("right", view.Right);
  shader.Set("up", view.Up);
  shader.Set("lineOfSight", view.Forward);
  shader.Set("pixelSize", 1 / view.PixelsPerUnit(Vec3(0)));
  lighting.Apply(shader);
  return shader;
}

Shader& UseForShadows(Shader& shader, const RenderView& view, const Lighting& lighting) {
  shader.Use();
  shader.Set("viewProjection", view.ViewProjection);
  shader.Set("lineOfSight", lighting.SunDirection);
  shader.Set("shadowColor", (lighting.ShadowColor * lighting.OutsideColor).ToVec4());
  shader.Set("contactHeight", ContactHeight);
  shader.Set("depthStep", ShadowDepthStep);
  return shader;
}

void Flush(ShapeBatch& batch, Shader& shader) {
  batch.Flush([&](Form form) { shader.Set("isBall", form == Form::Ball ? 1.f : 0.f); });
}

}  // namespace

void ShapePainter::Add(const Shape& shape, const RenderView& view, bool castsShadow) {
  const Vec3 center = shape.Transform[3];
  const bool isCard = shape.Form == Form::Ball && shape.Taper == 0 && shape.Color.A == 1;
  if (isCard) {
    _balls.Add(shape, glm::dot(center, view.Forward));
  } else {
    (shape.Color.A < 1 ? _translucent : _opaque).Add(shape, view.PixelsPerUnit(center));
  }

  if (!castsShadow) return;
  // Every shape casts the soft oval of a ball; one that is not round casts a larger one, which takes in its corners.
  // Along a long axis it reaches less far past the end, or the shadows of rails cross beyond the posts they join.
  Shape caster = shape;
  if (shape.Form != Form::Ball) {
    Vec3 lengths;
    for (int axis = 0; axis < 3; ++axis) lengths[axis] = glm::length(shape.Transform[axis]);
    const float middle = std::max(std::min(lengths.x, lengths.y), std::min(std::max(lengths.x, lengths.y), lengths.z));
    for (int axis = 0; axis < 3; ++axis) {
      const float shortness = lengths[axis] > middle ? middle / lengths[axis] : 1.f;
      caster.Transform[axis] *= std::max(EndReach, 1 + (CornerReach - 1) * shortness);
    }
  }
  _shadows.Add(caster, 0);
}

void ShapePainter::Paint(const RenderView& view, const Lighting& lighting) {
  Gpu::Apply({.Blending = Blend::Opaque, .DepthUse = Depth::TestAndWrite, .CullBackFaces = true});
  if (!_opaque.IsEmpty()) Flush(_opaque, UseForSurfaces(_surfaceShader, view, lighting));
  PaintShadows(view, lighting);

  if (!_balls.IsEmpty()) {
    Gpu::Apply({.DepthUse = Depth::TestAndWrite});
    UseForSurfaces(_ballShader, view, lighting);
    _balls.Flush();
  }
  Gpu::Apply({.DepthUse = Depth::Test, .CullBackFaces = true});
  if (!_translucent.IsEmpty()) Flush(_translucent, UseForSurfaces(_surfaceShader, view, lighting));
}

void ShapePainter::PaintShadows(const RenderView& view, const Lighting& lighting) {
  if (_shadows.IsEmpty()) return;
  UseForShadows(_shadowShader, view, lighting);
  // The strongest shadow on each pixel first leaves its depth, and then it alone is painted there.
  Gpu::Apply({.DepthUse = Depth::TestAndWrite, .WritesColor = false});
  _shadows.Flush(/*keep=*/true);
  Gpu::Apply({.DepthUse = Depth::Test, .OncePerPixel = true});
  _shadows.Flush();
}

}  // namespace Kelvane
