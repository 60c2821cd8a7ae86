#pragma once

#include "engine/describe/enum_info.hpp"
#include "engine/ui/layout/layout_group.hpp"

namespace Kelvane {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
void DescribeEnum(Enum<GridCorner>& values);
void DescribeEnum(Enum<GridAxis>& values);
void DescribeEnum(Enum<GridConstraint>& values);

/// Gives its children one size and sets them in lines, from a corner along an axis.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);

  Vec2 CellSize{100};
  Vec2 Spacing{0};
  GridCorner StartCorner = GridCorner::UpperLeft;
  GridAxis StartAxis = GridAxis::Horizontal;
  GridConstraint Constraint = GridConstraint::Flexible;
  int ConstraintCount = 2;

 protected:
  Vec2 ContentSize(const Children& children) const override;
  void PlaceChildren(const Children& children) const override;

  /// Whether the last line is aligned by its own length instead of that of the full lines.
  virtual bool AlignsLastLine() const { return false; }

 private:
  /// The columns and rows that so many cells take.
  IVec2 UsedCells(int count) const;
  Vec2 SizeOf(IVec2 cells) const { return Vec2(cells) * (CellSize + Spacing) - Spacing; }
};

}  // namespace Kelvane
