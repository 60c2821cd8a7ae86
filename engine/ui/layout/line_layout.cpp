/*
 * Lays children out in a row or a column, with the axis as a vector index so that one code serves
 * both. PlaceChildren first lets ShareSpareRoom grow the flexible children, then walks along the
 * line using their final sizes.
 */
#include "engine/ui/layout/line_layout.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"

namespace Kelvane {

void LineLayout::Describe(Type<LineLayout>& type) {
  type.Bases<LayoutGroup>();
  type.Field("Spacing", &LineLayout::Spacing);
}

void RowLayout::Describe(Type<RowLayout>& type) { type.Bases<LineLayout>(); }

Vec2 LineLayout::ContentSize(const Children& children) const {
  const int across = 1 - _axis;
  Vec2 size(0);
  for (const RectTransform* child : children) {
    // Spacing comes before each child but the first: three of 50 with a spacing of 10 take 170.
    size[_axis] += child->Size()[_axis] + (child == children.front() ? 0 : Spacing);
    size[across] = std::max(size[across], child->Size()[across]);
  }
  return size;
}

void LineLayout::PlaceChildren(const Children& children) const {
  ShareSpareRoom(children);
  // Measured after the sharing, so a line whose spare room was taken up starts at the margin.
  float along = StartOffset(ContentSize(children))[_axis];
  for (RectTransform* child : children) {
    // Aligns each child by its own size across the line; the part along it is replaced below.
    Vec2 offset = StartOffset(child->Size());
    offset[_axis] = along;
    PlaceAt(*child, offset);
    along += child->Size()[_axis] + Spacing;
  }
}

void LineLayout::ShareSpareRoom(const Children& children) const {
  const auto flexibleOf = [](const RectTransform& child) {
    const auto* wishes = child.GetNode().GetComponent<LayoutElement>();
    return wishes ? glm::max(wishes->FlexibleSize, 0.f) : Vec2(0);
  };
  float shares = 0;
  for (const RectTransform* child : children) shares += flexibleOf(*child)[_axis];
  const int across = 1 - _axis;
  const Vec2 room = GetRect().Size() - Margins.Total();
  // Fixed before any child grows, and not below 0, so that a crowded line does not shrink its
  // flexible children.
  const float spare = std::max(room[_axis] - ContentSize(children)[_axis], 0.f);
  for (RectTransform* child : children) {
    const Vec2 flexible = flexibleOf(*child);
    if (flexible == Vec2(0)) continue;
    Vec2 size = child->Size();
    // With 60 to spare, shares of 1 and 2 add 20 and 40.
    if (shares > 0) size[_axis] += spare * flexible[_axis] / shares;
    if (flexible[across] > 0) size[across] = std::max(room[across], size[across]);
    child->SetSize(size);
  }
}

}  // namespace Kelvane
