/*
 * Moves the edges of UI rectangles by offsets that may depend on the screen's top inset. Each
 * component's `SetOffset` turns its settings into a bottom and a top shift, and `MoveEdges`
 * applies them to the rectangle on the same node. The shifts add to the rectangle's present place,
 * so calling `SetOffset` again after `Start` moves it further.
 */
#include "game/meta/common/screen_offsets.hpp"

#include "engine/describe/type.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Moves the rectangle's bottom edge up by `bottom` and its top edge by `top`.
void MoveEdges(RectTransform& rect, float bottom, float top) {
  const float grown = top - bottom;
  // The anchored position places the pivot, so it takes the pivot's share of the growth. With
  // `bottom` 10, `top` 30 and a pivot at 0.5, height and position both gain 20, which lifts the
  // edges by 10 and 30.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{0, bottom + grown * rect.Pivot().y});
  rect.SetSizeDelta(rect.SizeDelta() + Vec2{0, grown});
}

}  // namespace

float ScreenOffsetUtils::GetSafeAreaTopHeight() {
  const Rect safe = Screen::SafeArea();
  // `Min.y` is the bottom inset: 2400 high, with a safe height of 2250 starting at 50, leaves 100
  // at the top.
  return static_cast<float>(Screen::Size().y) - safe.Size().y - safe.Min.y;
}

float ScreenOffsetUtils::GetAndroidOffsetIfNeeded(float offset) { return GetSafeAreaTopHeight() > 1 ? offset : 0; }

float ScreenOffsetUtils::GetIphoneOffsetIfNeeded(float /*offset*/) { return 0; }

void AnchoredOffset::Describe(Type<AnchoredOffset>& type) {
  type.Bases<Component>();
  type.Field("_iphoneOffset", &AnchoredOffset::_iphoneOffset);
  type.Field("_isUpOffsetIgnored", &AnchoredOffset::_isUpOffsetIgnored);
}

void AnchoredOffset::SetOffset() {
  const float offset = ScreenOffsetUtils::GetIphoneOffsetIfNeeded(_iphoneOffset);
  MoveEdges(GetNode().RequireComponent<RectTransform>(), offset, _isUpOffsetIgnored ? 0 : offset);
}

void TopAnchoredOffset::Describe(Type<TopAnchoredOffset>& type) {
  type.Bases<Component>();
  type.Field("_topOffsetY", &TopAnchoredOffset::_topOffsetY);
}

void TopAnchoredOffset::SetOffset() {
  // An inset equal to the offset is enough to move it.
  if (ScreenOffsetUtils::GetSafeAreaTopHeight() < _topOffsetY) return;
  MoveEdges(GetNode().RequireComponent<RectTransform>(), _topOffsetY, _topOffsetY);
}

void PhysicalAnchoredOffset::Describe(Type<PhysicalAnchoredOffset>& type) {
  type.Bases<Component>();
  type.Field("_topOffset", &PhysicalAnchoredOffset::_topOffset);
  type.Field("_bottomOffset", &PhysicalAnchoredOffset::_bottomOffset);
  type.Field("_usePixelsOffset", &PhysicalAnchoredOffset::_usePixelsOffset);
  type.Field("_isForIphone", &PhysicalAnchoredOffset::_isForIphone);
  type.Field("_isForAndroid", &PhysicalAnchoredOffset::_isForAndroid);
}

float PhysicalAnchoredOffset::ToPixels(float length) const {
  // 1.27 cm at 400 dots per inch gives 1.27 / 2.54 * 400 = 200 pixels.
  return _usePixelsOffset ? length : length / CmInInch * Screen::Dpi();
}

void PhysicalAnchoredOffset::SetOffset() {
  const float bottom = _isForAndroid ? ScreenOffsetUtils::GetAndroidOffsetIfNeeded(ToPixels(_bottomOffset)) : 0;
  const float top = _isForAndroid ? ScreenOffsetUtils::GetAndroidOffsetIfNeeded(ToPixels(_topOffset)) : 0;
  MoveEdges(GetNode().RequireComponent<RectTransform>(), bottom, top);
}

}  // namespace Kelvane::Zovavod
