/*
 * Gathers quads and draws them in runs that need the same textures and depth use. `Paint` sorts
 * the list, writes all of it into one vertex and index buffer, draws each run as a slice of the
 * indices, and empties the list. A slice is found from a quad's place in the list, so the order
 * must hold from `Upload` to the last draw. Quads keep plain pointers to their textures, which
 * must live until then.
 */
#include "engine/render/quad_painter.hpp"

#include <algorithm>
#include <tuple>

#include "engine/render/gpu/gpu.hpp"
#include "engine/render/gpu/texture.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/render_view.hpp"

namespace Kelvane {
namespace {

// `Upload` has to write exactly this many for each quad, as `Paint` computes its offsets from it.
constexpr int IndicesPerQuad = 6;

// `LightAt` and `CookiePlace` come from the lighting source that the constructor puts in front. A
// glow of 1 replaces the light with white.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
layout(location = 3) in float glow;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 tint;
out vec3 light;
out vec3 cookiePlace;

void main() {
  gl_Position = viewProjection * vec4(position, 1);
  uv = corner;
  tint = color;
  light = mix(LightAt(position), vec3(1), glow);
  cookiePlace = CookiePlace(position);
}
)";

// The cookie's box spans -1 to 1 on each axis: the steps give 0 outside it, and the scaling maps
// -1 to 0 and 1 to 1 for the texture.
constexpr const char* FragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D cookie;
uniform vec3 cookieLight;
in vec2 uv;
in vec4 tint;
in vec3 light;
in vec3 cookiePlace;
out vec4 result;

void main() {
  vec3 thrown = vec3(0);
  // The same for the whole run, so that a run without a cookie samples none.
  if (any(greaterThan(cookieLight, vec3(0)))) {
    vec3 inBox = step(abs(cookiePlace), vec3(1));
    thrown = texture(cookie, cookiePlace.xy * .5 + .5).rgb * cookieLight * (inBox.x * inBox.y * inBox.z);
  }
  result = texture(picture, uv) * vec4(tint.rgb * (light + thrown), tint.a);
}
)";

/// The sampler unit of the cookie.
constexpr int CookieUnit = 1;

// Compares only what is set between draws. Additive and unlit quads may share a run with others,
// since `Upload` puts those styles into the vertices.
bool SharesRun(const Quad& a, const Quad& b) {
  return a.Picture == b.Picture && a.Cookie == b.Cookie && a.Style.OnTop == b.Style.OnTop;
}

}  // namespace

QuadPainter::QuadPainter()
    : _geometry(BufferUse::Streamed, {Attribute::Float3, Attribute::Float2, Attribute::Float4, Attribute::Float}),
      _shader(std::string(Lighting::ShaderSource) + VertexSource, FragmentSource) {}

void QuadPainter::Paint(const RenderView& view, const Lighting& lighting) {
  if (_quads.empty()) return;
  SortIntoRuns();
  Upload();
  _shader.Use();
  _shader.Set("viewProjection", view.ViewProjection);
  _shader.Set("cookie", CookieUnit);
  lighting.Apply(_shader);

  for (auto first = _quads.begin(); first != _quads.end();) {
    const auto end = std::find_if_not(first, _quads.end(), [&](const Quad& quad) { return SharesRun(quad, *first); });
    Gpu::Apply({.DepthUse = first->Style.OnTop ? Depth::Ignore : Depth::Test});
    first->Picture->Bind();
    // A quad without a cookie samples its own picture there, and throws none of it.
    (first->Cookie ? first->Cookie : first->Picture)->Bind(CookieUnit);
    _shader.Set("cookieLight", first->Cookie ? Vec3(lighting.Cookie.Light.ToVec4()) : Vec3(0));
    // A run of the quads at places 3 and 4 starts at index 18 and draws 12.
    _geometry.Draw(static_cast<int>(first - _quads.begin()) * IndicesPerQuad,
                   static_cast<int>(end - first) * IndicesPerQuad);
    first = end;
  }
  _quads.clear();
}

/// Within an order, pictures keep the sequence in which they first came.
void QuadPainter::SortIntoRuns() {
  std::vector<const Texture*> pictures;
  for (const Quad& quad : _quads) {
    if (std::ranges::find(pictures, quad.Picture) == pictures.end()) pictures.push_back(quad.Picture);
  }
  // Being stable, the sort keeps quads with equal keys in the order they were added. `OnTop` is
  // not part of the key, so quads that differ in it can split a picture into several runs.
  std::ranges::stable_sort(_quads, {}, [&](const Quad& quad) {
    return std::tuple(quad.Style.Order, std::ranges::find(pictures, quad.Picture), quad.Cookie);
  });
}

void QuadPainter::Upload() {
  _vertices.clear();
  _indices.clear();
  for (const Quad& quad : _quads) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Premultiplied: red at alpha 0.5 becomes (0.5, 0, 0, 0.5). An additive quad keeps the colour
    // but has alpha 0, so it hides nothing behind it.
    const Vec4 tint{Vec3(quad.Tint.ToVec4()) * quad.Tint.A, quad.Style.Additive ? 0 : quad.Tint.A};
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
      // `Right` and `Up` are half extents, so 0 to 1 becomes -1 to 1: the corner (0, 1) lies at
      // the centre minus `Right` plus `Up`.
      const Vec3 position = quad.Center + quad.Right * (uv.x * 2 - 1) + quad.Up * (uv.y * 2 - 1);
      _vertices.push_back({position, uv, tint, quad.Style.Unlit ? 1.f : 0.f});
    }
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  _geometry.Upload(_vertices, _indices);
}

}  // namespace Kelvane
