#pragma once

#include <array>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/paint/painter.hpp"

namespace Kelvane {

/// A rectangle of the interface. Its anchors are shares of its parent's rectangle; its size is their distance plus
/// `SizeDelta`. Its node stands at the pivot, so moving the node moves the rectangle.
class RectTransform final : public Component {
 public:
  static void Describe(Type<RectTransform>& type);

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  Vec2 SizeDelta() const { return _sizeDelta; }
  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 sizeDelta);
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - _size); }
  void SetWidth(float width) { SetSize({width, _size.y}); }
  void SetHeight(float height) { SetSize({_size.x, height}); }
  /// In the node's own space.
  Rect Bounds() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }

  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  Placement OnScreen() const;
  /// In pixels.
  Rect ScreenBounds() const { return OnScreen().BoundsOf(Bounds()); }
  /// The point of the rectangle's plane that a pixel shows.
  Vec3 ScreenToWorld(Vec2 pixel) const;

 protected:
  void Awake() override { Refit(); }
  void OnParentChanged(bool keptWorldPosition) override;

 private:
  Rect AnchorBounds() const;
  void Refit();

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{0};
  Vec2 _size{0};
  /// Where the anchors put the pivot, in the parent's space.
  Vec2 _anchorPoint{0};
  Rect _fittedBounds;
};

/// Where a node's plane lies on the screen, given where its parent's does.
Placement PlaceChild(const Placement& parent, const Node& child);

}  // namespace Kelvane
