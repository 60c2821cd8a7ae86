#pragma once

#include <optional>

#include "engine/render/quad_painter.hpp"
#include "engine/render/render_view.hpp"
#include "engine/render/shape_painter.hpp"

namespace Kelvane {

class RenderTarget;

/// How all the shapes of one object differ from their model.
struct ShapeLook {
  Color Tint;
  /// Painted by its alpha over those that do not glow.
  Color Cover{0, 0, 0, 0};
  bool CastsShadow = false;
};

/// Gathers what one pass shows, and draws it in batches.
class DrawQueue {
 public:
  /// Binds the target.
  void Begin(const RenderView& view, RenderTarget& target);
  const RenderView& View() const { return *_view; }

  void Add(const Shape& shape, const Mat4& toWorld, const ShapeLook& look = {});
  void Add(const Quad& quad) { _quads.Add(quad); }

  /// Draws on the bound target, and empties the queue.
  void Paint(const Lighting& lighting);

 private:
  std::optional<RenderView> _view;
  ShapePainter _shapes;
  QuadPainter _quads;
};

}  // namespace Kelvane
