/*
 * Joins the indices of a list's batches into one buffer, uploads it with the vertices, and draws
 * each batch as a range of that buffer. The batches share one vertex array, so their indices must
 * count from its start. Both loops in `Draw` run in list order, which keeps the ranges right and
 * paints later batches over earlier ones.
 */
#include "engine/ui/paint/draw_list_renderer.hpp"

#include "engine/render/gpu/gpu.hpp"
#include "engine/render/gpu/texture.hpp"
#include "engine/ui/paint/draw_list.hpp"

namespace Kelvane {
namespace {

// Window pixels count from the bottom left: at a width of 1920, x = 480 becomes 480 / 1920 * 2 - 1
// = -0.5. `parameters` and `effects` are flat, so a triangle takes them from a single vertex; the
// vertices of a polygon have to agree on them.
constexpr const char* VertexSource = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec2 vertexParameters;
layout(location = 3) in vec4 vertexTint;
layout(location = 4) in vec2 vertexEffects;
layout(location = 5) in vec2 vertexMaskUv;
out vec2 uv;
flat out vec2 parameters;
out vec4 tint;
flat out vec2 effects;
out vec2 maskUv;
void main() {
  uv = vertexUv;
  maskUv = vertexMaskUv;
  parameters = vertexParameters;
  tint = vertexTint;
  effects = vertexEffects;
  gl_Position = vec4(vertexPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FragmentInputs = R"(
uniform sampler2D picture;
uniform sampler2D mask;
in vec2 uv;
flat in vec2 parameters;
in vec4 tint;
flat in vec2 effects;
in vec2 maskUv;
out vec4 color;
)";

// Each shader has a twin for what lies under a mask, so that the others sample no second picture.
constexpr const char* MaskedSource = R"(
void main() {
  Paint();
  color *= texture(mask, maskUv).a;
})";

constexpr const char* ShapeSource = R"(
void Paint() {
  float radii = length(uv);
  color = tint * clamp(min(1.0 - radii, radii - parameters.y) * parameters.x + 0.5, 0.0, 1.0);
})";

// Where the field equals the edge distance, the coverage is one half.
constexpr const char* GlyphSource = R"(
void Paint() {
  color = tint * clamp((texture(picture, uv).r - parameters.y) * parameters.x + 0.5, 0.0, 1.0);
})";

// Shapes and glyphs come with their effects in their tint: see `DrawList::SettleEffects`.
constexpr const char* PictureSource = R"(
// Of a premultiplied colour.
vec4 Finish(vec4 painted) {
  float light = mix(dot(painted.rgb, vec3(0.3, 0.59, 0.11)), painted.a, 0.15);
  vec3 grey = mix(painted.rgb, vec3(light), effects.x);
  return vec4(mix(grey, vec3(painted.a), effects.y), painted.a);
}
void Paint() {
  color = Finish(texture(picture, uv) * tint);
})";

constexpr const char* PlainSource = R"(
void main() {
  Paint();
})";

// The inputs come first and `main` last, because GLSL wants names declared before their use.
Shader MakeShader(const char* paint, bool masked) {
  return {VertexSource, std::string(FragmentInputs) + paint + (masked ? MaskedSource : PlainSource)};
}

}  // namespace

// The attributes follow the members of `PaintVertex` and the locations in `VertexSource`; the
// three must change together.
DrawListRenderer::DrawListRenderer()
    : _shaders{MakeShader(ShapeSource, false), MakeShader(GlyphSource, false), MakeShader(PictureSource, false),
               MakeShader(ShapeSource, true),  MakeShader(GlyphSource, true),  MakeShader(PictureSource, true)},
      _geometry(BufferUse::Streamed, {Attribute::Float2, Attribute::Float2, Attribute::Float2, Attribute::Bytes4,
                                      Attribute::Float2, Attribute::Float2}) {}

void DrawListRenderer::Draw(const DrawList& list, Vec2 screenSize) {
  if (list.Batches().empty()) return;
  _indices.clear();
  for (const DrawList::Batch& batch : list.Batches()) {
    _indices.insert(_indices.end(), batch.Indices.begin(), batch.Indices.end());
  }
  _geometry.Upload(list.Vertices(), _indices);

  Gpu::Apply({});
  int first = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    const PaintMaterial& material = batch.Material;
    // A masked glyph takes shader 1 + 3 = 4.
    Shader& shader = _shaders[static_cast<size_t>(material.Shader) + (material.Mask ? ShaderCount : 0)];
    shader.Use();
    shader.Set("screenSize", screenSize);
    if (material.Picture) material.Picture->Bind();
    if (material.Mask) {
      shader.Set("mask", 1);
      material.Mask->Bind(1);
    }
    const int count = static_cast<int>(batch.Indices.size());
    _geometry.Draw(first, count);
    // After batches of 6 and 12 indices, the next one starts at 18.
    first += count;
  }
}

}  // namespace Kelvane
