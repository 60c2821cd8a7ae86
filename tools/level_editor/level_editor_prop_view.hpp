#pragma once

#include "engine/scene/component.hpp"
#include "game/data/levels/level_info.hpp"

namespace Kelvane::Zovavod {
struct PropsSourceSetup;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

/// Where a prop may stand: every prop inside the paddock, the wolf on the road round it.
enum class Placement { WrongPosition = 0, OutsidePaddock = 1, InsidePaddock = 2 };

/// The cells that a prop would cover with its middle cell at `cell`.
Zovavod::CellBounds FootprintAt(const Zovavod::Prop& prop, Zovavod::Vector2i cell);
Placement GetPlacement(const Zovavod::CellBounds& footprint, const Zovavod::LevelInfo& level);
bool IsValidPlacement(const Zovavod::Prop& prop, Placement placement);

/// One level element on the editor's field: its model, and the game's own figure for it.
class LevelEditorPropView final : public Component {
 public:
  static void Describe(Type<LevelEditorPropView>& type);

  void Initialize(Zovavod::Prop model, const Zovavod::PropsSourceSetup& setup);

  const Zovavod::Prop& Prop() const { return _prop; }
  Zovavod::PropType PropType() const { return _prop.PropType; }
  Zovavod::SkinName SkinName() const { return _prop.SkinName; }
  Zovavod::CellBounds Cells() const { return FootprintAt(_prop, _cell); }
  Zovavod::Vector2i Cell() const { return _cell; }

  bool IsSelected() const { return _selected; }
  void Select() { _selected = true; }
  void Deselect() { _selected = false; }

  /// Left, Up, Right, Down and round again.
  void RotateProp();
  void RotateProp(Zovavod::Direction direction);
  void RotateOpposite();
  /// Puts its middle cell there, snapped to the grid.
  void MoveToCell(Zovavod::Vector2i cell);
  /// Faces that way on those cells, which must fit its footprint.
  void Place(Zovavod::Direction direction, const Zovavod::CellBounds& cells);

 private:
  void Sync();

  Zovavod::Prop _prop;
  Zovavod::Vector2i _cell;
  bool _selected = false;
};

}  // namespace Kelvane::Tools
