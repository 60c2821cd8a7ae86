/*
 * Sets equal cells in lines. Arrange in the base group asks ContentSize first and calls
 * PlaceChildren after it may have resized the rectangle, and both count their columns and rows
 * through UsedCells. Throughout, `along` is the axis on which a line runs, and 1 - along the one
 * on which lines follow each other.
 */
#include "engine/ui/layout/grid_layout.hpp"

#include <algorithm>
#include <cmath>

namespace Kelvane {
namespace {

// Rounds up: 7 cells at 3 per line take (7 + 2) / 3 = 3 lines. `perLine` must not be 0.
int LinesFor(int count, int perLine) { return (count + perLine - 1) / perLine; }

}  // namespace

void DescribeEnum(Enum<GridCorner>& values) {
  using enum GridCorner;
  values.Add(UpperLeft, "UpperLeft")
      .Add(UpperRight, "UpperRight")
      .Add(LowerLeft, "LowerLeft")
      .Add(LowerRight, "LowerRight");
}

void DescribeEnum(Enum<GridAxis>& values) {
  values.Add(GridAxis::Horizontal, "Horizontal").Add(GridAxis::Vertical, "Vertical");
}

void DescribeEnum(Enum<GridConstraint>& values) {
  using enum GridConstraint;
  values.Add(Flexible, "Flexible").Add(FixedColumnCount, "FixedColumnCount").Add(FixedRowCount, "FixedRowCount");
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Bases<LayoutGroup>();
  type.Field("CellSize", &GridLayout::CellSize);
  type.Field("Spacing", &GridLayout::Spacing);
  type.Field("StartCorner", &GridLayout::StartCorner);
  type.Field("StartAxis", &GridLayout::StartAxis);
  type.Field("Constraint", &GridLayout::Constraint);
  type.Field("ConstraintCount", &GridLayout::ConstraintCount);
}

IVec2 GridLayout::UsedCells(int count) const {
  // The enumerator's value serves as the vector index, so Horizontal has to stay 0 and Vertical 1.
  const int along = static_cast<int>(StartAxis);
  float perLine = static_cast<float>(count);
  if (Constraint != GridConstraint::Flexible) {
    const int fixed = std::max(ConstraintCount, 1);
    const bool fixedAlong = (Constraint == GridConstraint::FixedColumnCount) == (StartAxis == GridAxis::Horizontal);
    // A fixed count across the lines gives their length instead: 7 children in 2 fixed rows,
    // filled horizontally, make 4 per line.
    perLine = static_cast<float>(fixedAlong ? fixed : LinesFor(count, fixed));
  } else if (along == 0 && FitWidth) {
    // The width follows from the content here and cannot limit it, so the grid goes nearly square:
    // 7 children get 3 columns.
    perLine = std::ceil(std::sqrt(perLine));
  } else if (const float pitch = (CellSize + Spacing)[along]; pitch > 0) {
    // The last cell needs no spacing after it, hence the one added: a width of 320 with cells of
    // 100 and spacing of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell
    // that fits exactly.
    perLine = ((GetRect().Size() - Margins.Total() + Spacing)[along] + 0.001f) / pitch;
  }
  IVec2 cells;
  // Needs a count of at least 1, or the bounds would cross; ContentSize and Arrange keep empty
  // lists away.
  cells[along] = static_cast<int>(std::clamp(perLine, 1.f, static_cast<float>(count)));
  cells[1 - along] = LinesFor(count, cells[along]);
  return cells;
}

Vec2 GridLayout::ContentSize(const Children& children) const {
  return children.empty() ? Vec2(0) : SizeOf(UsedCells(static_cast<int>(children.size())));
}

void GridLayout::PlaceChildren(const Children& children) const {
  const int count = static_cast<int>(children.size());
  const int along = static_cast<int>(StartAxis);
  const IVec2 used = UsedCells(count);
  for (int index = 0; index < count; ++index) {
    IVec2 cell;
    cell[along] = index % used[along];
    cell[1 - along] = index / used[along];
    IVec2 block = used;
    // The block is what gets aligned. Of 7 children in lines of 3, the last line has 7 - 6 = 1.
    if (AlignsLastLine()) block[along] = std::min(used[along], count - cell[1 - along] * used[along]);
    // Mirrors within the block: column 0 of 3 becomes 2.
    if (StartCorner == GridCorner::UpperRight || StartCorner == GridCorner::LowerRight) cell.x = block.x - 1 - cell.x;
    if (StartCorner == GridCorner::LowerLeft || StartCorner == GridCorner::LowerRight) cell.y = block.y - 1 - cell.y;
    children[index]->SetSize(CellSize);
    PlaceAt(*children[index], StartOffset(SizeOf(block)) + Vec2(cell) * (CellSize + Spacing));
  }
}

}  // namespace Kelvane
