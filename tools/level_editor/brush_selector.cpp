/*
 * Turns presses on the brush buttons into a set of active drawers, and passes each stroke,
 * rectangle and undo on to all of them. Drawers are made on first use and kept in `_pool`, while
 * `_brushes` only points at those of the chosen button. Loading, generating and moving a field
 * write to the tile maps directly, past the drawers, so these edits have no undo here.
 */
#include "tools/level_editor/brush_selector.hpp"

#include "engine/base/log.hpp"
#include "engine/render/tilemap.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/data/levels/game_constants.hpp"
#include "tools/level_editor/editor_tile_layers.hpp"
#include "tools/level_editor/level_info_writer.hpp"
#include "tools/level_editor/ui_helper.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

void ShowChosen(const Ref<Button>& button, bool chosen) {
  if (button) UiHelper::ShowChosen(*button, chosen);
}

}  // namespace

void BrushButtonConfig::Describe(Type<BrushButtonConfig>& type) {
  type.Field("Button", &BrushButtonConfig::Button);
  type.Field("Mode", &BrushButtonConfig::Mode);
  type.Field("Layer", &BrushButtonConfig::Layer);
}

void BrushSelector::Describe(Type<BrushSelector>& type) {
  type.Bases<Component, IBeginable>();
  type.Field("_brushButtons", &BrushSelector::_brushButtons);
}

void BrushSelector::Construct(GridBrushProvider& brushes, EditorTileLayers& layers, LevelInfoWriter& writer) {
  _brushProvider = &brushes;
  _layers = &layers;
  _writer = &writer;
}

void BrushSelector::Begin() {
  for (int i = 0; i < BrushesCount(); ++i) {
    Own(_brushButtons[i].Button->OnClick().Subscribe([this, i] { SwitchActiveButton(i); }));
  }
}

const GridLayerBrushSourceSetup& BrushSelector::Setup() const {
  if (!_brushProvider->Setup) throw NullReferenceError("The brushes of the mode have not loaded");
  return *_brushProvider->Setup;
}

// The pool goes by `layer`, the brush, while `onLayer` names the tile map it paints on and counts
// only when the drawer is made. Painting and erasing on a layer share one drawer, so the mode is
// set at each call.
BrushDrawer& BrushSelector::Drawer(BrushLayer layer, BrushMode mode, BrushLayer onLayer) {
  auto& drawer = _pool[layer];
  if (!drawer) {
    Tilemap* tilemap = _layers->TilemapOf(onLayer);
    if (!tilemap) throw NullReferenceError(fmt::format("The field has no tile map for {}", NameOf(onLayer)));
    drawer = std::make_unique<BrushDrawer>(Setup().GetGridLayerBrush(layer), *tilemap, _writer->CurrentInfo());
  }
  drawer->SwitchMode(mode);
  return *drawer;
}

void BrushSelector::SwitchActiveButton(int brushIndex) {
  const BrushButtonConfig& config = _brushButtons.at(brushIndex);
  // Remembered before the deselection resets it to -1. Pressing button 2 while it is chosen thus
  // clears the choice and stops there, without telling the subscribers.
  const int previous = _selected;
  DeselectBrush();
  if (brushIndex == previous) return;
  ShowChosen(config.Button, true);
  _selected = brushIndex;
  // Electric fences and puddles have brushes of their own but are painted on the fence's tile map.
  const BrushLayer key = config.Layer == BrushLayer::ElectricFence || config.Layer == BrushLayer::Puddle
                             ? BrushLayer::Fence
                             : config.Layer;
  _brushes.push_back(&Drawer(config.Layer, config.Mode, key));
  // What stands on the fence's tile map stands on paddock ground.
  if (key == BrushLayer::Fence && config.Mode == BrushMode::Default)
    _brushes.push_back(&Drawer(BrushLayer::PaddockGround, config.Mode, BrushLayer::PaddockGround));
  _brushSelected.OnNext({});
}

void BrushSelector::DeselectBrush() {
  if (!IsBrushSelected()) return;
  // Must come while `_brushes` is still filled, or a rectangle not yet kept would stay on the map.
  DrawFillModeCancel();
  ShowChosen(_brushButtons.at(_selected).Button, false);
  _selected = -1;
  _brushes.clear();
}

void BrushSelector::DrawMainMode(Vector2i cell) {
  for (BrushDrawer* drawer : _brushes) drawer->DrawMainMode(cell);
}

void BrushSelector::DrawFillMode(Vector2i from, Vector2i to) {
  for (BrushDrawer* drawer : _brushes) drawer->DrawFillMode(from, to);
}

void BrushSelector::DrawFillModeCommit() {
  for (BrushDrawer* drawer : _brushes) drawer->DrawFillModeCommit();
}

void BrushSelector::DrawFillModeCancel() {
  for (BrushDrawer* drawer : _brushes) drawer->DrawFillModeCancel();
}

void BrushSelector::UndoFill() {
  // A fence and the ground laid under it go back together; brushes that are not chosen now are not
  // undone.
  for (BrushDrawer* drawer : _brushes) drawer->UndoFill();
}

void BrushSelector::LoadLayer(GridLayerType layer, const TilemapTileData& tiles) {
  // Relies on both enums giving a layer the same number.
  Tilemap* tilemap = _layers->TilemapOf(static_cast<BrushLayer>(layer));
  if (!tilemap) {
    Log::Warning(fmt::format("There is no tilemap with id {} on the map", static_cast<int>(layer)));
    return;
  }
  for (const auto& [brush, cells] : tiles) {
    const auto tile = Setup().FindTile(brush);
    for (const Vector2i cell : cells) tilemap->SetTile({cell.X, cell.Y}, tile);
  }
}

void BrushSelector::GenerateFence(Vector2i size) {
  Tilemap* fence = _layers->TilemapOf(BrushLayer::Fence);
  Tilemap* paddock = _layers->TilemapOf(BrushLayer::PaddockGround);
  if (!fence || !paddock) throw NullReferenceError("The field has no tile maps for the fence and the paddock");
  // Before the clearing, because the cancel within puts covered tiles back, and later it would put
  // old tiles into the new field.
  DeselectBrush();
  fence->ClearAllTiles();
  paddock->ClearAllTiles();
  const auto fenceTile = Setup().GetGridLayerBrush(BrushLayer::Fence).GetBrushTile();
  const auto paddockTile = Setup().GetGridLayerBrush(BrushLayer::PaddockGround).GetBrushTile();
  const Vector2i centre = GameConstants::TilemapCenter;
  // The height runs along the tile map's X and the width along its Y. The end is exclusive: a size
  // of 5 gives -2 to 2 around the centre, and a size of 4 gives -2 to 1.
  const int firstU = -(size.Y / 2);
  const int endU = size.Y - size.Y / 2;
  const int firstV = -(size.X / 2);
  const int endV = size.X - size.X / 2;
  for (int u = firstU; u < endU; ++u) {
    for (int v = firstV; v < endV; ++v) {
      const IVec2 cell{centre.X + u, centre.Y + v};
      paddock->SetTile(cell, paddockTile);
      // Ground fills the whole rectangle, and the fence takes only its outermost ring.
      if (u == firstU || u == endU - 1 || v == firstV || v == endV - 1) fence->SetTile(cell, fenceTile);
    }
  }
}

void BrushSelector::OffsetAllElements(Direction direction) {
  const Vector2i step = Grid::Step(direction);
  MoveAllTiles([step](Vector2i cell) { return cell + step; });
}

void BrushSelector::MoveAllTiles(const std::function<Vector2i(Vector2i)>& move) {
  // Otherwise the preview would move with the tiles, and a later cancel would restore cells at
  // their old places.
  DrawFillModeCancel();
  for (Tilemap* tilemap : {_layers->TilemapOf(BrushLayer::Fence), _layers->TilemapOf(BrushLayer::PaddockGround)}) {
    if (!tilemap) continue;
    // All tiles are gathered before any is set, since a step of one cell would otherwise overwrite
    // neighbours that have yet to move. Where `move` sends two cells to one place, the later one
    // wins.
    std::vector<std::pair<Vector2i, std::shared_ptr<const Tile>>> cells;
    for (const Tilemap::Patch& patch : tilemap->Patches()) {
      for (int x = patch.Min.x; x < patch.Max.x; ++x) {
        for (int y = patch.Min.y; y < patch.Max.y; ++y)
          cells.emplace_back(Vector2i{x, y}, tilemap->GetSharedTile({x, y}));
      }
    }
    tilemap->ClearAllTiles();
    for (const auto& [cell, tile] : cells) {
      const Vector2i to = move(cell);
      tilemap->SetTile({to.X, to.Y}, tile);
    }
  }
}

}  // namespace Kelvane::Tools
