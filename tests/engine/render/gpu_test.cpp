#include "engine/render/gpu/gpu.hpp"

#include <gtest/gtest.h>

#include "engine/base/errors.hpp"
#include "engine/host/window.hpp"
#include "engine/render/gpu/geometry.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/render/gpu/shader.hpp"

namespace Kelvane {
namespace {

constexpr std::string_view RedOverClear =
    R"(<svg width="4" height="4"><rect width="4" height="2" fill="#ff0000"/></svg>)";

TEST(Gpu, APictureKeepsItsTopThroughDecodingDrawingAndReadingInEveryContext) {
  const Texture picture(Bitmap::Decode(RedOverClear), Sampling::Nearest);
  Shader shader(
      "layout(location = 0) in vec2 p; out vec2 uv; void main() { uv = p; gl_Position = vec4(p * 2. - 1., 0, 1); }",
      "uniform sampler2D picture; in vec2 uv; out vec4 color; void main() { color = texture(picture, uv); }");
  Geometry triangle(BufferUse::Streamed, {Attribute::Float2});
  RenderTarget target({4, 4});

  for (int context = 0; context < 2; ++context) {
    const Window window({.Offscreen = true});
    target.Bind();
    Gpu::Clear({0, 0, 1, 1});
    Gpu::Apply({.CullBackFaces = true});
    shader.Use();
    picture.Bind();
    triangle.Upload(std::vector<Vec2>{{0, 0}, {0, 2}, {2, 0}}, std::vector<std::uint32_t>{0, 1, 2});
    triangle.Draw();

    const Bitmap drawn = target.Read();
    EXPECT_EQ(drawn.At({1, 3}), (Color{1, 0, 0, 1}));
    EXPECT_EQ(drawn.At({1, 0}), (Color{0, 0, 1, 1}));
  }
}

TEST(Gpu, BadInputIsAnError) {
  EXPECT_THROW(Bitmap::Decode("not a picture"), Error);
  EXPECT_THROW(Texture(IVec2{1}).Bind(), Error);
  const Window window({.Offscreen = true});
  EXPECT_THROW(Shader("nonsense", "").Use(), Error);
}

}  // namespace
}  // namespace Kelvane
