#include "engine/render/shape_painter.hpp"

#include "engine/render/gpu/gpu.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/render_view.hpp"

namespace Kelvane {
namespace {

/// A shadow's outline needs less detail than its shape.
constexpr float ShadowDetail = 0.4f;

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

  if (castsShadow && shape.Form == Form::Ball) {
    _ballShadows.Add(shape, 0);
  } else if (castsShadow) {
    _shadows.Add(shape, view.PixelsPerUnit(center) * ShadowDetail);
  }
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
  Gpu::Apply({.DepthUse = Depth::Test, .CullBackFaces = true, .OncePerPixel = true});
  if (!_shadows.IsEmpty()) Flush(_shadows, UseForShadows(_shadowShader, view, lighting));
  if (_ballShadows.IsEmpty()) return;
  UseForShadows(_ballShadowShader, view, lighting);
  _ballShadows.Flush();
}

}  // namespace Kelvane
