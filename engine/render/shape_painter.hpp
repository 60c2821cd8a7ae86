#pragma once

#include "engine/render/gpu/shader.hpp"
#include "engine/render/shape_batch.hpp"

namespace Kelvane {

struct Lighting;
struct RenderView;

/// Draws shapes, and the shadows that they cast on the ground.
class ShapePainter {
 public:
  ShapePainter();

  void Add(const Shape& shape, float pixelsPerUnit);
  void AddShadow(const Shape& shape, float pixelsPerUnit);

  /// The opaque shapes, then the shadows.
  void PaintSolids(const RenderView& view, const Lighting& lighting);
  void PaintTranslucent(const RenderView& view, const Lighting& lighting);

 private:
  void Paint(ShapeBatch& batch, const RenderView& view, const Lighting& lighting);

  ShapeBatch _opaque;
  ShapeBatch _translucent;
  ShapeBatch _shadows;
  Shader _surfaceShader;
  Shader _shadowShader;
};

}  // namespace Kelvane
