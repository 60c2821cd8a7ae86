/*
 * Keeps a rectangle's size and its node's position in step with its anchors. The setters for
 * anchors, pivot and size end in `Refit`, which passes a change of bounds down to the children.
 * The anchored position is not stored but derived from the node's position and `_anchorPoint`, so
 * the two must be updated together.
 */
#include "engine/ui/rect_transform.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"

namespace Kelvane {
namespace {

// Climbs to the root canvas, whose screen placement stands in for its node's own transform. A
// topmost node without one gets the default placement.
Placement PlacementOf(const Node& node) {
  const auto* canvas = node.GetComponent<Canvas>();
  if (canvas && canvas->IsRoot()) return canvas->ScreenPlacement();
  return node.Parent() ? PlaceChild(PlacementOf(*node.Parent()), node) : Placement{};
}

}  // namespace

// Dropping the depth of the turned axes foreshortens them: a child turned by 60 degrees about its
// vertical axis appears half as wide.
Placement PlaceChild(const Placement& parent, const Node& child) {
  const glm::mat2 axes(parent.X, parent.Y);
  return {parent.ToScreen(child.LocalPosition()),
          axes * Vec2(child.LocalRotation() * Axis::Right) * child.LocalScale().x,
          axes * Vec2(child.LocalRotation() * Axis::Up) * child.LocalScale().y};
}

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Bases<Component>();
  type.Property("AnchorMin", &RectTransform::AnchorMin,
                [](RectTransform& rect, Vec2 min) { rect.SetAnchors(min, rect._anchorMax); });
  type.Property("AnchorMax", &RectTransform::AnchorMax,
                [](RectTransform& rect, Vec2 max) { rect.SetAnchors(rect._anchorMin, max); });
  type.Property("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
  type.Property("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
  type.Property("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(GetNode().LocalPosition()) - _anchorPoint; }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Refit();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Refit();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  _sizeDelta = sizeDelta;
  Refit();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  const Vec3 local(_anchorPoint + position, GetNode().LocalPosition().z);
  // An unchanged position is not set on the node again.
  if (local != GetNode().LocalPosition()) GetNode().SetLocalPosition(local);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const auto [min, max] = Bounds();
  const auto corner = [this](float x, float y) { return GetNode().TransformPoint({x, y, 0}); };
  return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Placement RectTransform::OnScreen() const { return PlacementOf(GetNode()); }

Vec3 RectTransform::ScreenToWorld(Vec2 pixel) const { return GetNode().TransformPoint({OnScreen().ToLocal(pixel), 0}); }

// `Refit` may move the node to keep its anchored position. If the world position was to be kept,
// the node is put back, and the anchored position changes instead.
void RectTransform::OnParentChanged(bool keptWorldPosition) {
  const Vec3 position = GetNode().LocalPosition();
  Refit();
  if (keptWorldPosition) GetNode().SetLocalPosition(position);
}

// In a parent 200 wide with its pivot in the middle, anchors at 0.25 and 0.75 lie at -50 and 50.
// Only the direct parent counts.
Rect RectTransform::AnchorBounds() const {
  const Node* parent = GetNode().Parent();
  const RectTransform* outer = parent ? parent->GetComponent<RectTransform>() : nullptr;
  if (!outer) return {};
  const Vec2 corner = outer->Bounds().Min;
  return {corner + _anchorMin * outer->_size, corner + _anchorMax * outer->_size};
}

void RectTransform::Refit() {
  const Rect anchors = AnchorBounds();
  // Must be read before `_anchorPoint` is replaced, since it is measured from there.
  const Vec2 position = AnchoredPosition();
  const Vec2 anchorPoint = anchors.Min + anchors.Size() * _pivot;
  if (std::exchange(_anchorPoint, anchorPoint) != anchorPoint) SetAnchoredPosition(position);

  _size = anchors.Size() + _sizeDelta;
  // Compares the bounds of the last fit with the new ones. Children depend on nothing else here,
  // so equal bounds end the descent.
  if (std::exchange(_fittedBounds, Bounds()) == Bounds()) return;
  for (const auto& child : GetNode().Children()) {
    if (auto* rect = child->GetComponent<RectTransform>()) rect->Refit();
  }
}

}  // namespace Kelvane
