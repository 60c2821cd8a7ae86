#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/gpu/geometry.hpp"
#include "engine/render/gpu/shader.hpp"

namespace Kelvane {

class DrawList;

/// Draws a draw list on the bound target, with one upload and one call for each batch.
class DrawListRenderer {
 public:
  DrawListRenderer();

  void Draw(const DrawList& list, Vec2 screenSize);

 private:
  static constexpr size_t ShaderCount = 3;

  /// By `PaintShader`, and then the same under a mask.
  std::array<Shader, 2 * ShaderCount> _shaders;
  Geometry _geometry;
  std::vector<uint32_t> _indices;
};

}  // namespace Kelvane
