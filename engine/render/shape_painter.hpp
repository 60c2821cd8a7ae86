#pragma once

#include "engine/render/ball_batch.hpp"
#include "engine/render/shape_batch.hpp"
#include "engine/render/shape_shaders.hpp"

namespace Kelvane {

struct Lighting;
struct RenderView;

/// Draws shapes, and the shadows that they cast on the ground.
class ShapePainter {
 public:
  void Add(const Shape& shape, const RenderView& view, bool castsShadow);
  void Paint(const RenderView& view, const Lighting& lighting);

 private:
  using Carrier = ShapeShaders::Carrier;

  void PaintShadows(const RenderView& view, const Lighting& lighting);

  ShapeBatch _opaque;
  ShapeBatch _translucent;
  ShapeBatch _shadows;
  BallBatch _balls;
  BallBatch _ballShadows;
  Shader _surfaceShader = ShapeShaders::Surface(Carrier::Mesh);
  Shader _shadowShader = ShapeShaders::Shadow(Carrier::Mesh);
  Shader _ballShader = ShapeShaders::Surface(Carrier::Card);
  Shader _ballShadowShader = ShapeShaders::Shadow(Carrier::Card);
};

}  // namespace Kelvane
