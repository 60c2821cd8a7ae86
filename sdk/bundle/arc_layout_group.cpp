/*
 * Spreads a group's children along an ellipse and edits single edges of a rectangle.
 * `PlaceChildren` turns each angle into a point on the ellipse and pins the child there by its
 * centre. The edge setters read both offsets, replace one coordinate and write size and position
 * back together through `SetOffsets`.
 */
#include "sdk/bundle/arc_layout_group.hpp"

#include <cmath>

#include "engine/describe/enum_info.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Tovrik {
namespace {

constexpr float Radians = 0.017453292f;
constexpr float FullTurn = 6.2831855f;

/// From the anchors' corners to the rectangle's: the bottom left one, and the top right one.
Vec2 OffsetMin(const RectTransform& rect) { return rect.AnchoredPosition() - rect.SizeDelta() * rect.Pivot(); }
Vec2 OffsetMax(const RectTransform& rect) { return rect.AnchoredPosition() + rect.SizeDelta() * (1.f - rect.Pivot()); }

// The inverse of `OffsetMin` and `OffsetMax`. On one axis, min 10 and max 110 with pivot 0.5 give
// a size delta of 100 and a position of 60, from which 60 - 50 yields 10 again.
void SetOffsets(RectTransform& rect, Vec2 min, Vec2 max) {
  const Vec2 sizeDelta = max - min;
  rect.SetSizeDelta(sizeDelta);
  rect.SetAnchoredPosition(min + sizeDelta * rect.Pivot());
}

}  // namespace

void DescribeEnum(Enum<ArcLayoutGroup::Align>& values) {
  values.Add(ArcLayoutGroup::Align::Clockwise, "Clockwise")
      .Add(ArcLayoutGroup::Align::Counterclockwise, "Counterclockwise");
}

void ArcLayoutGroup::Describe(Type<ArcLayoutGroup>& type) {
  type.Bases<LayoutGroup>();
  type.Field("_align", &ArcLayoutGroup::_align);
  type.Field("_arcAngle", &ArcLayoutGroup::_arcAngle);
  type.Field("_offset", &ArcLayoutGroup::_offset);
}

// The children are ignored: the answer follows from the group's own size, so adding a child does
// not change it.
Vec2 ArcLayoutGroup::ContentSize(const Children&) const { return GetRect().Size() - Margins.Total(); }

void ArcLayoutGroup::PlaceChildren(const Children& children) const {
  // A single child never takes a step, so the division by zero goes unused.
  const float step = children.size() > 1 ? _arcAngle / static_cast<float>(children.size() - 1) : 0;
  const Vec2 size = GetRect().Size();
  const float sign = _align == Align::Counterclockwise ? 1.f : -1.f;
  float angle = _offset;
  for (RectTransform* child : children) {
    // The semi-axes on which the children's centres lie, so that the children stay inside the group.
    const Vec2 axes = (size - child->Size()) / 2.f;
    const float t = angle * Radians;
    // The ellipse parameter whose point lies exactly in direction `t`, brought into one turn. With
    // equal semi-axes it equals `t`.
    const float d = std::fmod(std::atan2(std::sin(t) * axes.x, std::cos(t) * axes.y) + FullTurn, FullTurn);
    // Halfway between the plain angle and that parameter. Semi-axes 200 and 100 at 45 degrees give
    // about 63.4 for `d`, hence about 54.2 degrees.
    const float phi = sign * (std::fmod(angle, 360.f) * Radians + d) * 0.5f;
    // Read before the anchors change, because the size depends on them. Once both anchors meet in
    // one point, the size delta is the whole size.
    const Vec2 childSize = child->Size();
    child->SetPivot(Vec2(0.5f));
    child->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    child->SetSizeDelta(childSize);
    child->SetAnchoredPosition({axes.x * std::cos(phi), axes.y * std::sin(phi)});
    angle += step;
  }
}

void RectTransformExtensions::SetLeft(RectTransform& rect, float left) {
  SetOffsets(rect, {left, OffsetMin(rect).y}, OffsetMax(rect));
}

void RectTransformExtensions::SetRight(RectTransform& rect, float right) {
  // `right` is an inset, so it is negated: 20 puts the edge 20 units left of the anchors' right
  // side. `SetTop` does the same downwards.
  SetOffsets(rect, OffsetMin(rect), {-right, OffsetMax(rect).y});
}

void RectTransformExtensions::SetTop(RectTransform& rect, float top) {
  SetOffsets(rect, OffsetMin(rect), {OffsetMax(rect).x, -top});
}

void RectTransformExtensions::SetBottom(RectTransform& rect, float bottom) {
  SetOffsets(rect, {OffsetMin(rect).x, bottom}, OffsetMax(rect));
}

void RectTransformExtensions::SetHorizontalFillPercentage(RectTransform& rect, float fill) {
  // `fill` is a fraction, not a percentage: 0.8 leaves a margin of 0.1 and anchors from 0.1 to
  // 0.9.
  const float margin = (1 - fill) * 0.5f;
  rect.SetAnchors({margin, 0.05f}, {1 - margin, 0.95f});
  rect.SetSizeDelta({0, 0});
}

}  // namespace Kelvane::Tovrik
