#include "engine/render/shape_painter.hpp"

#include <fmt/format.h>

#include "engine/render/gpu/gpu.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/render_view.hpp"

namespace Kelvane {
namespace {

/// A shadow's outline needs less detail than its shape.
constexpr float ShadowDetail = 0.6f;

constexpr std::string_view SurfaceSource = R"(
layout(location = 0) in vec3 core;
layout(location = 1) in vec3 meshNormal;
layout(location = 2) in mat4x3 transform;
layout(location = 6) in vec4 color;
layout(location = 7) in vec4 patternColor;
layout(location = 8) in vec3 patternFrequency;
layout(location = 9) in vec4 patternOffsetAndRadius;
layout(location = 10) in float patternWarp;
layout(location = 11) in vec4 roundingAndTaper;
layout(location = 12) in vec4 finish;  // gloss, flatness, glow
uniform mat4 viewProjection;
uniform vec3 lineOfSight;
uniform float isBall;

// The vertex in the shape's own cube and in the world, and its normal in the world.
void Surface(out vec3 local, out vec3 point, out vec3 normal) {
  mat3 cofactors = mat3(cross(transform[1], transform[2]), cross(transform[2], transform[0]),
                        cross(transform[0], transform[1]));
  vec3 away = normalize(lineOfSight * cofactors);
  vec3 across = normalize(cross(vec3(.113, .987, .109), away));
  vec3 facing = mix(meshNormal, mat3(across, cross(away, across), away) * meshNormal, isBall);

  vec3 rounding = roundingAndTaper.xyz;
  local = core * (1. - rounding) + facing * rounding;
  facing = normalize(facing / rounding);
  float taper = roundingAndTaper.w * .5;
  float width = 1. - taper * (local.y + 1.);
  facing.y = facing.y * max(width, .01) + taper * dot(facing.xz, local.xz);
  point = transform * vec4(local * vec3(width, 1, width), 1);
  normal = cofactors * facing;
}
)";

constexpr std::string_view LitVertexSource = R"(
uniform vec3 right;
uniform vec3 up;
out vec3 viewNormal;
out vec3 lattice;
out vec3 light;
flat out vec4 coat;
flat out vec4 marks;
flat out vec4 material;  // gloss, flatness, squared radius of a mark, warp

void main() {
  vec3 local, point, normal;
  Surface(local, point, normal);
  gl_Position = viewProjection * vec4(point, 1);
  viewNormal = normalize(normal) * mat3(right, up, -lineOfSight);
  lattice = local * patternFrequency + patternOffsetAndRadius.xyz + .5;
  light = mix(LightAt(point), vec3(1), finish.z);
  coat = color;
  marks = patternColor;
  float radius = patternOffsetAndRadius.w;
  material = vec4(finish.xy, radius > 0. ? radius * radius : -1., patternWarp);
}
)";

constexpr const char* LitFragmentSource = R"(
in vec3 viewNormal;
in vec3 lattice;
in vec3 light;
flat in vec4 coat;
flat in vec4 marks;
flat in vec4 material;
out vec4 result;

const vec3 ToKeyLight = vec3(-.43, .6, .675);
const vec3 Highlight = vec3(-.3, .43, .852);
const vec3 Shade = vec3(.62, .56, .7);

void main() {
  vec3 wave = abs(fract(lattice.yzx * .77) * 2. - 1.);
  vec3 cell = fract(lattice + (wave * wave * (3. - 2. * wave) - .5) * material.w) - .5;
  float depthInMark = material.z - dot(cell, cell);
  float marked = clamp(depthInMark / (fwidth(depthInMark) + 1e-5) + .5, 0., 1.);
  vec3 paint = mix(coat.rgb, marks.rgb, marked * marks.a);

  // Shadowed sides lean towards the paint's own hue and grazing ones darken, which parts a shape from its neighbours.
  vec3 normal = normalize(viewNormal);
  float lit = smoothstep(-.25, .9, dot(normal, ToKeyLight));
  float grazing = 1. - abs(normal.z);
  vec3 shaded = paint * mix(Shade * (.72 + .4 * paint), vec3(1.03), lit * (1. - .5 * grazing * grazing * grazing));
  float shine = max(dot(normal, Highlight) * 7. - 6., 0.);
  shaded += shine * shine * (.07 + material.x * shine * shine);

  result = vec4(mix(shaded, paint, material.y) * light, 1) * coat.a;
}
)";

constexpr std::string_view ShadowVertexSource = R"(
void main() {
  vec3 local, point, normal;
  Surface(local, point, normal);
  point -= lineOfSight * (max(point.y, 0.) / lineOfSight.y);
  gl_Position = viewProjection * vec4(point.x, .004, point.z, 1);
}
)";

constexpr const char* ShadowFragmentSource = R"(
uniform vec4 shadowColor;
out vec4 result;

void main() { result = vec4(shadowColor.rgb, 1) * shadowColor.a; }
)";

void Flush(ShapeBatch& batch, Shader& shader) {
  batch.Flush([&](Form form) { shader.Set("isBall", form == Form::Ball ? 1.f : 0.f); });
}

}  // namespace

ShapePainter::ShapePainter()
    : _surfaceShader(fmt::format("{}{}{}", Lighting::ShaderSource, SurfaceSource, LitVertexSource), LitFragmentSource),
      _shadowShader(fmt::format("{}{}", SurfaceSource, ShadowVertexSource), ShadowFragmentSource) {}

void ShapePainter::Add(const Shape& shape, float pixelsPerUnit) {
  (shape.Color.A < 1 ? _translucent : _opaque).Add(shape, pixelsPerUnit);
}

void ShapePainter::AddShadow(const Shape& shape, float pixelsPerUnit) {
  _shadows.Add(shape, pixelsPerUnit * ShadowDetail);
}

void ShapePainter::PaintSolids(const RenderView& view, const Lighting& lighting) {
  Gpu::Apply({.Blending = Blend::Opaque, .DepthUse = Depth::TestAndWrite, .CullBackFaces = true});
  Paint(_opaque, view, lighting);

  if (_shadows.IsEmpty()) return;
  Gpu::Apply({.DepthUse = Depth::Test, .CullBackFaces = true, .OncePerPixel = true});
  _shadowShader.Use();
  _shadowShader.Set("viewProjection", view.ViewProjection);
  _shadowShader.Set("lineOfSight", lighting.SunDirection);
  _shadowShader.Set("shadowColor", (lighting.ShadowColor * lighting.OutsideColor).ToVec4());
  Flush(_shadows, _shadowShader);
}

void ShapePainter::PaintTranslucent(const RenderView& view, const Lighting& lighting) {
  Gpu::Apply({.DepthUse = Depth::Test, .CullBackFaces = true});
  Paint(_translucent, view, lighting);
}

void ShapePainter::Paint(ShapeBatch& batch, const RenderView& view, const Lighting& lighting) {
  if (batch.IsEmpty()) return;
  _surfaceShader.Use();
  _surfaceShader.Set("viewProjection", view.ViewProjection);
  _surfaceShader.Set("right", view.Right);
  _surfaceShader.Set("up", view.Up);
  _surfaceShader.Set("lineOfSight", view.Forward);
  lighting.Apply(_surfaceShader);
  Flush(batch, _surfaceShader);
}

}  // namespace Kelvane
