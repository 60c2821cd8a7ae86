#pragma once

#include "engine/input/pointer_handler.hpp"
#include "engine/ui/canvas_element.hpp"

namespace Kelvane {

/// An element that the player works by pressing its rectangle. While it cannot be worked it is painted grey.
class Control : public CanvasElement, public IPointerHandler {
 public:
  static void Describe(Type<Control>& type);

  /// Its own flag and those of the groups above it.
  bool IsInteractable() const;

  bool Catches(Vec2 point) const override;
  void Restyle(Painter::Brush& brush) const override { brush.Grey |= GreyWhenDisabled && !Interactable; }

  bool Interactable = true;
  bool GreyWhenDisabled = true;
  /// How far beyond its rectangle it takes presses.
  float TouchMargin = 0;
};

}  // namespace Kelvane
