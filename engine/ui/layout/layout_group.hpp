#pragma once

#include <vector>

#include "engine/ui/canvas_element.hpp"

namespace Kelvane {

/// Room to leave along the sides of a rectangle.
struct Padding {
  static void Describe(Type<Padding>& type);

  Vec2 Total() const { return {Left + Right, Top + Bottom}; }

  float Left = 0;
  float Right = 0;
  float Top = 0;
  float Bottom = 0;
};

/// What a child asks of the layout group above it.
class LayoutElement : public Component {
 public:
  static void Describe(Type<LayoutElement>& type);

  /// The size that the group gives the child before it shares out spare room.
  Vec2 SizeFrom(Vec2 current) const;

  /// The group leaves the child where its anchors put it.
  bool Ignored = false;
  Vec2 MinSize{0};
  /// Below 0 along an axis, the child keeps its own size there, or its minimum when it is flexible.
  Vec2 PreferredSize{-1};
  /// Shares of the room that a line has to spare along it; across it, any share fills the line.
  Vec2 FlexibleSize{0};
};

/// Places its node's active children, in sibling order.
class LayoutGroup : public CanvasElement {
 public:
  static void Describe(Type<LayoutGroup>& type);

  void Arrange() final;

  Padding Margins;
  /// Where the children go when there is room to spare: from (0, 0), bottom left, to (1, 1), top right.
  Vec2 Alignment{0.5f};
  /// The rectangle takes the size of its content.
  bool FitWidth = false;
  bool FitHeight = false;

 protected:
  using Children = std::vector<RectTransform*>;

  /// Without the margins.
  virtual Vec2 ContentSize(const Children& children) const = 0;
  virtual void PlaceChildren(const Children& children) const = 0;

  /// Offsets run to the right and down from the top left corner. This gives that of content of some size.
  Vec2 StartOffset(Vec2 contentSize) const;
  static void PlaceAt(RectTransform& child, Vec2 offset);
};

}  // namespace Kelvane
