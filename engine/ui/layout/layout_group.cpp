/*
 * Does the part of a layout that its subclasses share: Arrange sizes the children, fits the
 * rectangle to them if asked and lets the subclass place them. The order matters, since
 * ContentSize reads the sizes just set and StartOffset the rectangle just fitted. PlaceAt turns
 * the subclass's downward offsets into positions whose y grows upward.
 */
#include "engine/ui/layout/layout_group.hpp"

#include "engine/scene/node.hpp"

namespace Kelvane {

void Padding::Describe(Type<Padding>& type) {
  type.Field("Left", &Padding::Left);
  type.Field("Right", &Padding::Right);
  type.Field("Top", &Padding::Top);
  type.Field("Bottom", &Padding::Bottom);
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Bases<Component>();
  type.Field("Ignored", &LayoutElement::Ignored);
  type.Field("MinSize", &LayoutElement::MinSize);
  type.Field("PreferredSize", &LayoutElement::PreferredSize);
  type.Field("FlexibleSize", &LayoutElement::FlexibleSize);
}

Vec2 LayoutElement::SizeFrom(Vec2 current) const {
  Vec2 size = current;
  for (int axis = 0; axis < 2; ++axis) {
    if (PreferredSize[axis] >= 0) {
      size[axis] = PreferredSize[axis];
    } else if (FlexibleSize[axis] > 0) {
      // Starts from 0 because the current size may include a share from the last pass, which would
      // otherwise be added again and again.
      size[axis] = 0;
    }
  }
  // The minimum comes last and wins: a preferred 50 with a minimum of 80 gives 80.
  return glm::max(size, MinSize);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Bases<CanvasElement>();
  type.Field("Margins", &LayoutGroup::Margins);
  type.Field("Alignment", &LayoutGroup::Alignment);
  type.Field("FitWidth", &LayoutGroup::FitWidth);
  type.Field("FitHeight", &LayoutGroup::FitHeight);
}

void LayoutGroup::Arrange() {
  Children children;
  for (const auto& node : GetNode().Children()) {
    auto* child = node->GetComponent<RectTransform>();
    const auto* wishes = node->GetComponent<LayoutElement>();
    if (!child || !node->IsActive() || (wishes && wishes->Ignored)) continue;
    if (wishes) child->SetSize(wishes->SizeFrom(child->Size()));
    children.push_back(child);
  }

  const Vec2 size = GetRect().Size();
  const Vec2 needed = ContentSize(children) + Margins.Total();
  GetRect().SetSize({FitWidth ? needed.x : size.x, FitHeight ? needed.y : size.y});
  // Subclasses may count on at least one child here.
  if (!children.empty()) PlaceChildren(children);
}

Vec2 LayoutGroup::StartOffset(Vec2 contentSize) const {
  const Vec2 spare = GetRect().Size() - Margins.Total() - contentSize;
  // Alignment.y counts from the bottom but offsets from the top: with 40 to spare, 0.25 leaves 30
  // above. Content too large gives a negative spare, and the overflow is split the same way.
  return Vec2(Margins.Left, Margins.Top) + spare * Vec2(Alignment.x, 1 - Alignment.y);
}

void LayoutGroup::PlaceAt(RectTransform& child, Vec2 offset) {
  constexpr Vec2 TopLeft{0, 1};
  // Read before the anchors move. With both anchors on one point, the size delta is the size
  // itself.
  const Vec2 size = child.Size();
  child.SetAnchors(TopLeft, TopLeft);
  child.SetSizeDelta(size);
  // Gives the place of the pivot: offset (10, 20), size 100 x 40 and a central pivot make (10 +
  // 50, -20 - 20) = (60, -40).
  child.SetAnchoredPosition(Vec2(offset.x, -offset.y) + (child.Pivot() - TopLeft) * size);
}

}  // namespace Kelvane
