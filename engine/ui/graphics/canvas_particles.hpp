#pragma once

#include "engine/ui/canvas_element.hpp"

namespace Kelvane {

/// Paints the particles of its node's `ParticleSystem` in their place in the canvas's order.
class CanvasParticles final : public CanvasElement {
 public:
  void Paint(Painter& painter) override;
};

}  // namespace Kelvane
