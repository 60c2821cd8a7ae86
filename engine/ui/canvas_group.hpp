#pragma once

#include "engine/ui/canvas_element.hpp"

namespace Kelvane {

/// Fades, greys or disables its node's whole tree. A tree that is faded out takes no presses.
class CanvasGroup final : public CanvasElement {
 public:
  static void Describe(Type<CanvasGroup>& type);

  void Restyle(Painter::Brush& brush) const override;
  bool Admits(Vec2) const override { return BlocksPointer && Alpha > 0; }

  float Alpha = 1;
  /// Multiplies every colour.
  Color Tint;
  bool Grey = false;
  bool Interactable = true;
  /// When off, presses pass through the tree.
  bool BlocksPointer = true;
};

/// Cuts its node's children off at its rectangle.
class RectMask final : public CanvasElement {
 public:
  void Paint(Painter& painter) override { painter.ClipTo(GetRect().Bounds()); }
  bool Admits(Vec2 point) const override { return GetRect().Bounds().Contains(point); }
};

/// An invisible rectangle that takes presses.
class HitArea final : public CanvasElement {
 public:
  bool Catches(Vec2 point) const override { return GetRect().Bounds().Contains(point); }
};

}  // namespace Kelvane
