#include "engine/ui/layout/line_layout.hpp"

#include <algorithm>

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
    size[_axis] += child->Size()[_axis] + (child == children.front() ? 0 : Spacing);
    size[across] = std::max(size[across], child->Size()[across]);
  }
  return size;
}

void LineLayout::PlaceChildren(const Children& children) const {
  float along = StartOffset(ContentSize(children))[_axis];
  for (RectTransform* child : children) {
    Vec2 offset = StartOffset(child->Size());
    offset[_axis] = along;
    PlaceAt(*child, offset);
    along += child->Size()[_axis] + Spacing;
  }
}

}  // namespace Kelvane
