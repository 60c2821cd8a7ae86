/*
 * Draws passes over a grid of corners from 0 to 1, which the vertex shaders stretch over clip
 * space. The ground pass lights a picture of the ground, with the light found at the grid's
 * corners and interpolated between them. The blur shrinks its source, then passes it back and
 * forth between two targets. Both draw through Cover, which keeps its grid until another cell
 * count is asked for.
 */
#include "engine/render/screen_painter.hpp"

#include <utility>

#include "engine/render/gpu/gpu.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/render_view.hpp"

namespace Kelvane {
namespace {

/// Light is worked out at the corners of a grid, which costs a software rasteriser far less than every pixel would.
constexpr IVec2 LightGrid{24, 44};
/// A blur is as wide on every screen, because it works at this height.
constexpr int BlurHeight = 290;

// Each corner's ray from the near to the far plane is cut at height 0 to find the ground there:
// one from 10 down to -30 is cut at 10 / 40 = 0.25 of the way. The 1e-4 avoids a division by zero
// for a level ray.
constexpr const char* GroundVertexSource = R"(
layout(location = 0) in vec2 corner;
uniform mat4 clipToWorld;
out vec2 uv;
out vec3 light;

vec3 Unproject(float depth) {
  vec4 point = clipToWorld * vec4(gl_Position.xy, depth, 1);
  return point.xyz / point.w;
}

void main() {
  gl_Position = vec4(corner * 2. - 1., 0, 1);
  vec3 near = Unproject(-1.);
  vec3 far = Unproject(1.);
  uv = corner;
  light = LightAt(mix(near, far, near.y / max(near.y - far.y, 1e-4)));
}
)";

// The bleaching grows with the excess of blue over red: 0.1 gives 0.22, and from about 0.28 on it
// stays at 0.62.
constexpr const char* GroundFragmentSource = R"(
uniform sampler2D picture;
in vec2 uv;
in vec3 light;
out vec4 result;

// Blue light bleaches the ground, as moonlight does; it would only turn grass grey.
void main() {
  vec3 ground = texture(picture, uv).rgb;
  float moonlight = clamp((light.b - light.r) * 2.2, 0., .62);
  result = vec4(mix(ground, vec3(dot(ground, vec3(.25, .7, .15))), moonlight) * light, 1);
}
)";

constexpr const char* BlurVertexSource = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;

void main() {
  gl_Position = vec4(corner * 2. - 1., 0, 1);
  uv = corner;
}
)";

/// Nine Gaussian taps in five, by sampling between pixels.
constexpr const char* BlurFragmentSource = R"(
uniform sampler2D picture;
uniform vec2 stride;
in vec2 uv;
out vec4 result;

vec4 Pair(float reach) { return texture(picture, uv + stride * reach) + texture(picture, uv - stride * reach); }

void main() { result = texture(picture, uv) * .227 + Pair(1.385) * .3162 + Pair(3.231) * .0703; }
)";

}  // namespace

ScreenPainter::ScreenPainter()
    : _grid(BufferUse::Static, {Attribute::Float2}),
      _groundShader(std::string(Lighting::ShaderSource) + GroundVertexSource, GroundFragmentSource),
      _blurShader(BlurVertexSource, BlurFragmentSource) {}

void ScreenPainter::PaintGround(const Texture& picture, const RenderView& view, const Lighting& lighting) {
  _groundShader.Use();
  _groundShader.Set("clipToWorld", glm::inverse(view.ViewProjection));
  lighting.Apply(_groundShader);
  picture.Bind();
  Cover(lighting.IsEven() ? IVec2{1} : LightGrid);
}

std::shared_ptr<Texture> ScreenPainter::Blur(RenderTarget& source, const BlurOptions& options) {
  // A source of 1920 by 1080 gives 515 by 290, with the fraction dropped.
  const IVec2 size = source.Size() * BlurHeight / source.Size().y;
  RenderTarget halfway(size * 2);
  RenderTarget result(size);
  RenderTarget scratch(size);
  source.CopyTo(halfway);
  halfway.CopyTo(result);

  _blurShader.Use();
  const auto pass = [&](RenderTarget& from, RenderTarget& to, Vec2 direction) {
    to.Bind();
    from.Picture()->Bind();
    // One pixel of the result in texture coordinates, widened by Strength.
    _blurShader.Set("stride", direction * options.Strength / Vec2(result.Size()));
    Cover(IVec2{1});
  };
  for (int iteration = 0; iteration < options.Iterations; ++iteration) {
    // Across into the scratch target, then down and back, since a texture cannot be read while it
    // is drawn to. Each round ends in the result, so with no iterations the shrunk copy is
    // returned unblurred.
    pass(result, scratch, {1, 0});
    pass(scratch, result, {0, 1});
  }
  return result.Picture();
}

void ScreenPainter::Cover(IVec2 cells) {
  if (std::exchange(_gridCells, cells) != cells) {
    std::vector<Vec2> corners;
    std::vector<std::uint32_t> indices;
    const std::uint32_t row = cells.x + 1;
    for (int y = 0; y <= cells.y; ++y) {
      for (int x = 0; x <= cells.x; ++x) {
        const auto here = static_cast<std::uint32_t>(corners.size());
        corners.push_back(Vec2(x, y) / Vec2(cells));
        // Corners in the last column and row begin no cell. A single cell gets the indices 0, 2, 1
        // and 1, 2, 3.
        if (x == cells.x || y == cells.y) continue;
        indices.insert(indices.end(), {here, here + row, here + 1, here + 1, here + row, here + row + 1});
      }
    }
    _grid.Upload(corners, indices);
  }
  Gpu::Apply({.Blending = Blend::Opaque});
  _grid.Draw();
}

}  // namespace Kelvane
