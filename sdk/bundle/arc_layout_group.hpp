#pragma once

#include "engine/ui/layout/layout_group.hpp"

namespace Kelvane {
class RectTransform;
}

namespace Kelvane::Tovrik {

/// Places its children's centres along an ellipse inside its rectangle, from `_offset` degrees over `_arcAngle`
/// degrees: reward icons around a wheel or a badge.
class ArcLayoutGroup final : public LayoutGroup {
 public:
  enum class Align { Clockwise, Counterclockwise };

  static void Describe(Type<ArcLayoutGroup>& type);

  Align _align = Align::Clockwise;
  float _arcAngle = 0;
  float _offset = 0;

 protected:
  Vec2 ContentSize(const Children& children) const override;
  void PlaceChildren(const Children& children) const override;
};
void DescribeEnum(Enum<ArcLayoutGroup::Align>& values);

/// Edges and fills of an interface rectangle.
struct RectTransformExtensions {
  static void SetLeft(RectTransform& rect, float left);
  static void SetRight(RectTransform& rect, float right);
  static void SetTop(RectTransform& rect, float top);
  static void SetBottom(RectTransform& rect, float bottom);
  /// Spans that share of the parent's width around its centre, and nine tenths of its height.
  static void SetHorizontalFillPercentage(RectTransform& rect, float fill);
};

}  // namespace Kelvane::Tovrik
