#pragma once

#include "engine/assets/assets.hpp"
#include "engine/render/sprite.hpp"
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

/// Cuts its node's children off at its rectangle, and shows them there only as far as its sprite, stretched over the
/// rectangle, is opaque: the shape of a card's face, say. What its own node paints before it is not cut. Without a
/// sprite it is a `RectMask`. It nests with other masks, and what lies under masks of one sprite batches as if there
/// were none.
class SpriteMask final : public CanvasElement {
 public:
  static void Describe(Type<SpriteMask>& type);

  void Paint(Painter& painter) override;
  bool Admits(Vec2 point) const override { return GetRect().Bounds().Contains(point); }

  Asset<Kelvane::Sprite> Sprite;
};

/// An invisible rectangle that takes presses.
class HitArea final : public CanvasElement {
 public:
  bool Catches(Vec2 point) const override { return GetRect().Bounds().Contains(point); }
};

}  // namespace Kelvane
