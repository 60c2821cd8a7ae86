#pragma once

#include "engine/describe/enum_info.hpp"
#include "engine/ui/canvas_element.hpp"

namespace Kelvane {

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
void DescribeEnum(Enum<FillMethod>& values);

/// Something visible in a rectangle, of which a share may be shown. The `MeshModifier`s on its node change what it
/// paints.
class Graphic : public CanvasElement {
 public:
  static void Describe(Type<Graphic>& type);

  void Paint(Painter& painter) final;
  bool Catches(Vec2 point) const override { return BlocksPointer && GetRect().Bounds().Contains(point); }

  Color Tint;
  /// A second tint, which the state of a button sets.
  Color StateTint;
  FillMethod Fill = FillMethod::Horizontal;
  float FillAmount = 1;
  bool BlocksPointer = false;

 protected:
  virtual void PaintWhole(Painter& painter, const Rect& bounds) = 0;

 private:
  void PaintShare(Painter& painter);
  /// Shares of a turn, at most half of one apart.
  void PaintWedge(Painter& painter, const Rect& bounds, float from, float to);
};

}  // namespace Kelvane
