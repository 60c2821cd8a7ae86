/*
 * Turns the screen's safe area into anchor fractions on the rectangles collected by name prefix,
 * and does so again from LateUpdate when the component's own rectangle no longer has the size it
 * was last fitted for.
 */
#include "sdk/presenter/canvas_safe_area.hpp"

#include "engine/host/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Tovrik {

void CanvasSafeArea::Describe(Type<CanvasSafeArea>& type) { type.Bases<Component>(); }

void CanvasSafeArea::RecalculateAll() {
  _children.clear();
  for (RectTransform* rect : GetNode().GetComponentsInChildren<RectTransform>())
    if (rect->GetNode().Name().starts_with("SafeArea")) _children.emplace_back(rect);
  const Rect safe = Screen::SafeArea();
  for (const Ref<RectTransform>& child : _children) ApplySafeArea(safe, *child);
  if (const RectTransform* own = GetNode().GetComponent<RectTransform>()) _fittedSize = own->Size();
}

void CanvasSafeArea::ApplySafeArea(const Rect& safeArea, RectTransform& rect) {
  // The overlay covers the screen, so the canvas's pixels are the screen's.
  const Vec2 pixels = Screen::Size();
  // On a screen 2000 pixels high, a safe area from 100 to 1900 gives vertical anchors 0.05 and
  // 0.95.
  rect.SetAnchors(safeArea.Min / pixels, safeArea.Max / pixels);
}

void CanvasSafeArea::LateUpdate() {
  const RectTransform* own = GetNode().GetComponent<RectTransform>();
  if (own && own->Size() != _fittedSize) RecalculateAll();
}

}  // namespace Kelvane::Tovrik
