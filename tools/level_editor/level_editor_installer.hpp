#pragma once

#include <filesystem>

#include "engine/scene/scene_context.hpp"
#include "game/core_game/scene/field_looks.hpp"

namespace Kelvane {
class ComponentRegistry;
class Node;
}  // namespace Kelvane

namespace Kelvane::Core {
class BindableTypes;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {
class GameGridLayerView;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

class BrushSelector;
class FileSelector;
class LevelEditorInput;
class LevelEditorSelectionBox;
class LevelEditorShop;
class PropsSelector;
class TilemapEditor;

/// Binds the level editor's scene: the game's field and its look, the document, the props, the brushes and the
/// panels.
class LevelEditorInstaller final : public Installer {
 public:
  static void Describe(Type<LevelEditorInstaller>& type);
  void InstallBindings(Container& container) override;

 private:
  Ref<Zovavod::GameGridLayerView> _fenceLayer;
  Ref<Zovavod::GameGridLayerView> _paddockLayer;
  Ref<Node> _propContainer;
  Ref<LevelEditorShop> _levelEditorShop;
  Ref<PropsSelector> _propsSelector;
  Ref<BrushSelector> _levelBrushSelector;
  Ref<FileSelector> _fileSelector;
  Ref<LevelEditorInput> _input;
  Ref<TilemapEditor> _tilemapEditor;
  Ref<LevelEditorSelectionBox> _selectionBox;
  Zovavod::FieldMaterialsSetup _fieldMaterialsSetup;
};

void RegisterLevelEditorComponents(ComponentRegistry& registry);
/// The level editor's own services and sections, which the build lists in Development builds.
void ListLevelEditorBindableTypes(Core::BindableTypes& types);
/// Makes the app open the level editor on that folder of level files in place of the game.
void InstallLevelEditor(Container& app, const std::filesystem::path& folder);

}  // namespace Kelvane::Tools
