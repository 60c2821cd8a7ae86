#pragma once

#include <memory>

#include "engine/render/gpu/geometry.hpp"
#include "engine/render/gpu/shader.hpp"

namespace Kelvane {

class RenderTarget;
class Texture;
struct Lighting;
struct RenderView;

struct BlurOptions {
  /// How far each pass spreads, as a factor.
  float Strength = 1;
  int Iterations = 2;
};

/// The passes that cover a whole target with a picture.
class ScreenPainter {
 public:
  ScreenPainter();

  /// Draws a picture of the ground that was taken from this view, under the light as it is now.
  void PaintGround(const Texture& picture, const RenderView& view, const Lighting& lighting);
  /// A small, blurred copy.
  std::shared_ptr<Texture> Blur(RenderTarget& source, const BlurOptions& options);

 private:
  /// Draws a grid of `cells` over the target.
  void Cover(IVec2 cells);

  Geometry _grid;
  IVec2 _gridCells{0};
  Shader _groundShader;
  Shader _blurShader;
};

}  // namespace Kelvane
