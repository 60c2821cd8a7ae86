/*
 * Paints the cells under each prop with one of four looks. LateUpdate builds the list of plates
 * anew every frame and compares it with the one last painted; the tile map is cleared and refilled
 * only when they differ.
 */
#include "tools/level_editor/level_editor_footprints.hpp"

#include "engine/scene/node.hpp"
#include "tools/level_editor/level_editor_prop_view.hpp"
#include "tools/level_editor/prop_creator.hpp"

namespace Kelvane::Tools {

void LevelEditorFootprints::Describe(Type<LevelEditorFootprints>& type) {
  type.Bases<Component>();
  type.Field("_valid", &LevelEditorFootprints::_valid);
  type.Field("_invalid", &LevelEditorFootprints::_invalid);
  type.Field("_selected", &LevelEditorFootprints::_selected);
  type.Field("_selectedInvalid", &LevelEditorFootprints::_selectedInvalid);
}

void LevelEditorFootprints::LateUpdate() {
  if (!_props) return;
  std::vector<Plate> plates;
  for (const auto& view : _props->PropViews()) {
    if (!view) continue;
    const bool valid = _props->IsValid(*view);
    const auto& look = view->IsSelected() ? (valid ? _selected : _selectedInvalid) : (valid ? _valid : _invalid);
    const Zovavod::CellBounds cells = view->Cells();
    plates.push_back({{cells.Min.X, cells.Min.Y}, {cells.Max.X, cells.Max.Y}, look.get()});
  }
  if (plates == _shown) return;
  Tilemap& tilemap = GetNode().RequireComponent<Tilemap>();
  tilemap.ClearAllTiles();
  // A plate holds a bare pointer, while the tile map is given the shared one, so the owner is
  // looked up again here.
  const auto shared = [this](const Tile* look) {
    for (const auto* tile : {&_valid, &_invalid, &_selected, &_selectedInvalid}) {
      if (tile->get() == look) return *tile;
    }
    return _valid;
  };
  for (const Plate& plate : plates) {
    // Max is exclusive: from 2 to 4 paints cells 2 and 3. Where plates overlap, the later prop's
    // look stays.
    for (int x = plate.Min.x; x < plate.Max.x; ++x) {
      for (int y = plate.Min.y; y < plate.Max.y; ++y) tilemap.SetTile({x, y}, shared(plate.Look));
    }
  }
  _shown = std::move(plates);
}

}  // namespace Kelvane::Tools
