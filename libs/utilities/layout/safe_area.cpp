/*
 * Every frame, the screen's safe area is adjusted by the coefficients and an optional offset, then
 * turned into anchors for the rectangles collected on waking. Rectangles added or renamed later
 * are not picked up.
 */
#include "libs/utilities/layout/safe_area.hpp"

#include "engine/host/screen.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Utilities {

void CanvasSafeArea::Describe(Type<CanvasSafeArea>& type) {
  type.Bases<Component>();
  type.Field("TopCoefficient", &CanvasSafeArea::TopCoefficient).Range(0, 1);
  type.Field("BottomCoefficient", &CanvasSafeArea::BottomCoefficient).Range(0, 1);
}

Rect CanvasSafeArea::CalculateSafeArea(const ISafeAreaOffset* offset, float bottomCoefficient, float topCoefficient) {
  Rect area = Screen::SafeArea();
  // With a screen 2000 high, a top edge at 1900 and a coefficient of 0.25, the edge moves up by 75
  // to 1975, and 25 pixels stay free.
  area.Max.y += std::abs(1 - topCoefficient) * (static_cast<float>(Screen::Size().y) - area.Max.y);
  area.Min.y -= std::abs(1 - bottomCoefficient) * area.Min.y;
  // Added after the scaling, so the coefficient does not shrink the offset.
  if (offset) area.Min.y += static_cast<float>(offset->BottomOffset());
  return area;
}

void CanvasSafeArea::ApplySafeArea(const Rect& safeArea, RectTransform& rect) {
  const Vec2 screen = Screen::Size();
  // Dividing pixels by the screen's size gives anchors as fractions of it.
  rect.SetAnchors(safeArea.Min / screen, safeArea.Max / screen);
}

void CanvasSafeArea::Awake() {
  for (RectTransform* rect : GetNode().GetComponentsInChildren<RectTransform>()) {
    if (rect->GetNode().Name().starts_with("SafeArea")) _children.emplace_back(rect);
  }
  Update();
}

void CanvasSafeArea::Update() {
  for (const Ref<RectTransform>& rect : _children) {
    if (!rect) continue;
    const auto* offset = rect->GetNode().GetComponent<ISafeAreaOffset>();
    ApplySafeArea(CalculateSafeArea(offset, BottomCoefficient, TopCoefficient), *rect);
  }
}

// Read once, so a later change of the inset is not followed.
void HeaderSafeAreaFitter::Start() { MinSize.y += Screen::SafeArea().Min.y; }

}  // namespace Kelvane::Utilities
