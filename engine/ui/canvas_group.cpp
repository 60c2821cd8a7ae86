/*
 * Folds a group's settings into the brush for its tree, and has a mask narrow what the painter
 * draws after it.
 */
#include "engine/ui/canvas_group.hpp"

namespace Kelvane {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Bases<CanvasElement>();
  type.Field("Alpha", &CanvasGroup::Alpha);
  type.Field("Tint", &CanvasGroup::Tint);
  type.Field("Grey", &CanvasGroup::Grey);
  type.Field("Interactable", &CanvasGroup::Interactable);
  type.Field("BlocksPointer", &CanvasGroup::BlocksPointer);
}

void CanvasGroup::Restyle(Painter::Brush& brush) const {
  // Nested groups multiply: with opaque tints, an Alpha of 0.5 within another of 0.5 paints at
  // 0.25. Grey is only ever added, so a child cannot undo its parent's.
  brush.Tint = brush.Tint * Tint.WithAlpha(Tint.A * Alpha);
  brush.Grey |= Grey;
}

void SpriteMask::Describe(Type<SpriteMask>& type) {
  type.Bases<CanvasElement>();
  type.Field("Sprite", &SpriteMask::Sprite);
}

void SpriteMask::Paint(Painter& painter) {
  if (!Sprite) return painter.ClipTo(GetRect().Bounds());
  painter.MaskWith(Sprite->Picture(), GetRect().Bounds());
}

}  // namespace Kelvane
