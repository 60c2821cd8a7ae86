#pragma once

#include "engine/render/ball_batch.hpp"
#include "engine/render/shape_batch.hpp"
#include "engine/render/shape_shaders.hpp"

namespace Kelvane {

struct Lighting;
struct RenderView;

/// Draws shapes, and the soft shadows that they cast on the ground.
class ShapePainter {
 public:
  void Add(const Shape& shape, const RenderView& view, bool castsShadow);
  void Paint(const RenderView& view, const Lighting& lighting);

 private:
  using Carrier = ShapeShaders::Carrier;

  void PaintShadows(const RenderView& view, const Lighting& lighting);

  ShapeBatch _opaque;
  ShapeBatch _translucent;
  BallBatch _balls;
  /// Every shape's shadow is a soft oval on a card.
  BallBatch _shadows;
  Shader _surfaceShader = ShapeShaders::Surface(Carrier::Mesh);
  Shader _ballShader = ShapeShaders::Surface(Carrier::Card);
  Shader _shadowShader = ShapeShaders::Shadow(Carrier::Card);
};

}  // namespace Kelvane
