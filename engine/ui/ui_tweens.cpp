/*
 * Builds tweens for interface components from two helpers: To, which reads and writes through a
 * pair of functions, and Field, which is handed the member itself. Position and size take the
 * first way because RectTransform exposes them through getters and setters.
 */
#include "engine/ui/ui_tweens.hpp"

namespace Kelvane::Tweens {

Tween AnchoredMoveX(RectTransform& rect, float x, float seconds) {
  // The other coordinate is read again at every write, so an AnchoredMoveY running at the same
  // time keeps its progress. The rect is captured by reference and must still exist whenever the
  // tween calls this.
  const auto set = [&rect](float value) { rect.SetAnchoredPosition({value, rect.AnchoredPosition().y}); };
  return To(rect.GetNode(), [&rect] { return rect.AnchoredPosition().x; }, set, x, seconds);
}

Tween AnchoredMoveY(RectTransform& rect, float y, float seconds) {
  const auto set = [&rect](float value) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, value}); };
  return To(rect.GetNode(), [&rect] { return rect.AnchoredPosition().y; }, set, y, seconds);
}

Tween Width(RectTransform& rect, float width, float seconds) {
  return To(
      rect.GetNode(), [&rect] { return rect.Size().x; }, [&rect](float value) { rect.SetWidth(value); }, width,
      seconds);
}

Tween Height(RectTransform& rect, float height, float seconds) {
  return To(
      rect.GetNode(), [&rect] { return rect.Size().y; }, [&rect](float value) { rect.SetHeight(value); }, height,
      seconds);
}

Tween Flexible(LayoutElement& element, Vec2 shares, float seconds) {
  return Field(element.GetNode(), element.FlexibleSize, shares, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
  return Field(group.GetNode(), group.Alpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
  // Moves only the alpha and leaves the colour alone. Tint writes the same alpha, so the two
  // should not run together on one graphic.
  return Field(graphic.GetNode(), graphic.Tint.A, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color tint, float seconds) {
  return Field(graphic.GetNode(), graphic.Tint, tint, seconds);
}

}  // namespace Kelvane::Tweens
