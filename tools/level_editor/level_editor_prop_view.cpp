/*
 * Derives a prop's footprint, world position and rotation from its middle cell and its direction,
 * and judges whether a footprint lies in the paddock or on the road round it. Changes to the cell
 * or the direction end in Sync, which keeps the prop's data and the node in step.
 */
#include "tools/level_editor/level_editor_prop_view.hpp"

#include "engine/render/model_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/core_game/view/view_data.hpp"
#include "game/data/levels/game_constants.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

// A prop of 1 by 2 facing up at cell (5, 5) covers (5, 4) to (6, 6), the far corner excluded;
// facing left its sides swap and it covers (4, 5) to (6, 6).
CellBounds FootprintAt(const Zovavod::Prop& prop, Vector2i cell) {
  const IVec2 size = ToCells(prop.SizeInt);
  const Vector2i extent = IsVertical(prop.Direction) ? Vector2i{size.x, size.y} : Vector2i{size.y, size.x};
  const Vector2i min = cell - Vector2i{extent.X / 2, extent.Y / 2};
  return {min, min + extent};
}

// With bounds of (0, 0) to (10, 10) and an offset of 2, the paddock is (2, 2) to (8, 8). A
// footprint of (1, 4) to (3, 5) crosses its edge and is a wrong position.
Placement GetPlacement(const CellBounds& footprint, const LevelInfo& level) {
  const CellBounds bounds = level.Bounds();
  const CellBounds inner = bounds.Expanded(-GameConstants::FenceOffset);
  if (!bounds.Contains(footprint)) return Placement::WrongPosition;
  if (inner.Contains(footprint)) return Placement::InsidePaddock;
  return inner.Overlaps(footprint) ? Placement::WrongPosition : Placement::OutsidePaddock;
}

bool IsValidPlacement(const Zovavod::Prop& prop, Placement placement) {
  return placement == (prop.PropType == PropType::Bloodsucker ? Placement::OutsidePaddock : Placement::InsidePaddock);
}

void LevelEditorPropView::Describe(Type<LevelEditorPropView>& type) { type.Bases<Component>(); }

// For one call per view, as each call adds another model under the node.
void LevelEditorPropView::Initialize(Zovavod::Prop model, const PropsSourceSetup& setup) {
  _prop = std::move(model);
  _prop.Id = -1;
  _prop.IsActive = true;
  auto& viewData = Instantiate(setup.GetPropViewTemplate(_prop), GetNode()).RequireComponent<PropViewData>();
  if (_prop.PropType == PropType::Animal)
    viewData.Renderer().SetSkin(setup.GetPropSkin(_prop.VariantType, _prop.SkinName).ModelSkin);
  const CellBounds cells = _prop.Cells();
  const Vector2i size = cells.Size();
  _cell = cells.Min + Vector2i{size.X / 2, size.Y / 2};
  Sync();
}

void LevelEditorPropView::RotateProp() {
  // Relies on the directions being numbered 0 to 3: after 3 comes 4 % 4 = 0.
  RotateProp(static_cast<Direction>((static_cast<int>(_prop.Direction) + 1) % 4));
}

void LevelEditorPropView::RotateProp(Direction direction) {
  _prop.Direction = direction;
  Sync();
}

void LevelEditorPropView::RotateOpposite() { RotateProp(GetOpposite(_prop.Direction)); }

void LevelEditorPropView::MoveToCell(Vector2i cell) {
  _cell = cell;
  Sync();
}

void LevelEditorPropView::Place(Direction direction, const CellBounds& cells) {
  _prop.Direction = direction;
  const Vector2i size = cells.Size();
  // The same halving as in FootprintAt, so Cells() gives these bounds back.
  _cell = cells.Min + Vector2i{size.X / 2, size.Y / 2};
  Sync();
}

void LevelEditorPropView::Sync() {
  _prop.Position = Grid::GetCenterWorld(FootprintAt(_prop, _cell));
  GetNode().SetPosition(_prop.Position);
  GetNode().SetLocalRotation(FromEuler(DirectionToEulerAngles(_prop.Direction)));
}

}  // namespace Kelvane::Tools
