#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/modules/module_token.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "tools/level_editor/brush_drawer.hpp"

namespace Kelvane {
class Button;
}  // namespace Kelvane

namespace Kelvane::Tools {

class EditorTileLayers;
class LevelInfoWriter;

/// One button of the brush panel.
struct BrushButtonConfig {
  static void Describe(Type<BrushButtonConfig>& type);

  Ref<Kelvane::Button> Button;
  BrushMode Mode = BrushMode::Default;
  Zovavod::BrushLayer Layer = Zovavod::BrushLayer::Fence;
};

/// The brush panel, and the owner of the field's tiles: it turns a button into the brushes that paint, loads the
/// document's tiles, and lays out the paddock with its fence.
class BrushSelector final : public Component, public Core::IBeginable {
 public:
  static void Describe(Type<BrushSelector>& type);
  void Construct(Zovavod::GridBrushProvider& brushes, EditorTileLayers& layers, LevelInfoWriter& writer);

  void Begin() override;

  bool IsBrushSelected() const { return !_brushes.empty(); }
  int BrushesCount() const { return static_cast<int>(_brushButtons.size()); }
  /// Choosing the brush that paints already puts it away.
  void SwitchActiveButton(int brushIndex);
  void DeselectBrush();
  Observable<> OnBrushSelected() const { return _brushSelected; }

  void DrawMainMode(Zovavod::Vector2i cell);
  void DrawFillMode(Zovavod::Vector2i from, Zovavod::Vector2i to);
  void DrawFillModeCommit();
  void DrawFillModeCancel();
  /// Takes back the last rectangle that the active brush kept.
  void UndoFill();

  void LoadLayer(Zovavod::GridLayerType layer, const Zovavod::TilemapTileData& tiles);
  /// Paddock ground of that size round the field's middle, with a fence along its edge; everything else goes.
  void GenerateFence(Zovavod::Vector2i size);
  /// Every tile moved one cell that way.
  void OffsetAllElements(Zovavod::Direction direction);
  /// Every tile of the fence and the paddock moved to the cell that `move` gives for its own.
  void MoveAllTiles(const std::function<Zovavod::Vector2i(Zovavod::Vector2i)>& move);

 private:
  BrushDrawer& Drawer(Zovavod::BrushLayer layer, BrushMode mode, Zovavod::BrushLayer onLayer);
  const Zovavod::GridLayerBrushSourceSetup& Setup() const;

  std::vector<BrushButtonConfig> _brushButtons;
  Zovavod::GridBrushProvider* _brushProvider = nullptr;
  EditorTileLayers* _layers = nullptr;
  LevelInfoWriter* _writer = nullptr;
  int _selected = -1;
  std::vector<BrushDrawer*> _brushes;
  std::map<Zovavod::BrushLayer, std::unique_ptr<BrushDrawer>> _pool;
  Subject<> _brushSelected;
};

}  // namespace Kelvane::Tools
