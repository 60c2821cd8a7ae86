// What any program pays for the game's kind of window: it draws one triangle, says so, and waits to be measured.

#include <iostream>

#include "engine/host/screen.hpp"
#include "engine/host/window.hpp"
#include "engine/render/gpu/geometry.hpp"
#include "engine/render/gpu/gpu.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/render/gpu/shader.hpp"

int main() try {
  using namespace Kelvane;

  const Window graphics({.Offscreen = true});
  RenderTarget frame(Screen::DefaultSize, {.HasDepth = true});
  Shader shader("layout(location = 0) in vec2 corner; void main() { gl_Position = vec4(corner, 0, 1); }",
                "out vec4 result; void main() { result = vec4(1); }");
  Geometry triangle(BufferUse::Static, {Attribute::Float2});
  frame.Bind();
  Gpu::Clear({});
  shader.Use();
  triangle.Upload(std::vector<Vec2>{{-1, -1}, {0, 1}, {1, -1}}, std::vector<std::uint32_t>{0, 1, 2});
  triangle.Draw();
  Gpu::Finish();

  std::cout << "drawn\n" << std::flush;
  std::cin.get();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "zovavod-floor: " << error.what() << '\n';
  return 1;
}
