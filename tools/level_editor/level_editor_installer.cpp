/*
 * Wires the level editor into the app in two stages. InstallLevelEditor works on the app's
 * container: it registers the component types, checks the folder, and binds the folder, the mode
 * and the scene to launch, so these outlast one opening of the scene. InstallBindings then works
 * on the scene's container, binding the pieces that already stand in the scene and the plain
 * classes that work on them. The references it binds come from the scene's data through Describe.
 */
#include "tools/level_editor/level_editor_installer.hpp"

#include "core/app/bootstrapper.hpp"
#include "core/common/tool_run.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"
#include "game/core_game/looks/grid_layers.hpp"
#include "game/core_game/module/core_game_view_installer.hpp"
#include "game/starter/zovavod_app.hpp"
#include "tools/level_editor/brush_selector.hpp"
#include "tools/level_editor/editor_tile_layers.hpp"
#include "tools/level_editor/file_selector.hpp"
#include "tools/level_editor/level_editor_debug_visualizer.hpp"
#include "tools/level_editor/level_editor_footprints.hpp"
#include "tools/level_editor/level_editor_input.hpp"
#include "tools/level_editor/level_editor_layout.hpp"
#include "tools/level_editor/level_editor_prop_view.hpp"
#include "tools/level_editor/level_editor_selection_box.hpp"
#include "tools/level_editor/level_editor_shop.hpp"
#include "tools/level_editor/level_info_writer.hpp"
#include "tools/level_editor/level_validator.hpp"
#include "tools/level_editor/modes_config.hpp"
#include "tools/level_editor/prop_creator.hpp"
#include "tools/level_editor/props_selector.hpp"
#include "tools/level_editor/tilemap_editor.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

// InstallBindings dereferences each reference listed here, so the scene has to fill them all; only
// the materials setup is a plain value.
void LevelEditorInstaller::Describe(Type<LevelEditorInstaller>& type) {
  type.Bases<Installer>();
  type.Field("_fenceLayer", &LevelEditorInstaller::_fenceLayer);
  type.Field("_paddockLayer", &LevelEditorInstaller::_paddockLayer);
  type.Field("_propContainer", &LevelEditorInstaller::_propContainer);
  type.Field("_levelEditorShop", &LevelEditorInstaller::_levelEditorShop);
  type.Field("_propsSelector", &LevelEditorInstaller::_propsSelector);
  type.Field("_levelBrushSelector", &LevelEditorInstaller::_levelBrushSelector);
  type.Field("_fileSelector", &LevelEditorInstaller::_fileSelector);
  type.Field("_input", &LevelEditorInstaller::_input);
  type.Field("_tilemapEditor", &LevelEditorInstaller::_tilemapEditor);
  type.Field("_selectionBox", &LevelEditorInstaller::_selectionBox);
  type.Field("_fieldMaterialsSetup", &LevelEditorInstaller::_fieldMaterialsSetup);
}

void LevelEditorInstaller::InstallBindings(Container& container) {
  Node& stage = GetNode();
  // The game's own field and look.
  BindLevelFieldView(container, stage, *_fenceLayer, *_paddockLayer, _fieldMaterialsSetup);

  // Three brush layers share the fence's tilemap and only the paddock ground has its own, so
  // whatever changes the fence's tilemap as a whole touches all three.
  Tilemap& fence = _fenceLayer->GetTilemap();
  container.BindValue(EditorTileLayers({{BrushLayer::Fence, &fence},
                                        {BrushLayer::PaddockGround, &_paddockLayer->GetTilemap()},
                                        {BrushLayer::ElectricFence, &fence},
                                        {BrushLayer::Puddle, &fence}}));
  // Bound under an id, since a plain Node by its type alone would not say which node is meant.
  container.BindInstance(*_propContainer).WithId(EditorPropsId);
  container.Bind<LevelInfoWriter>();
  container.Bind<PropCreator>();
  container.Bind<LevelValidator>();

  // These four are bound as IBeginable too, so that their Begin is reached through that interface;
  // the components further down are bound only as themselves.
  container.BindInstance(*_levelBrushSelector).Also<Core::IBeginable>();
  container.BindInstance(*_levelEditorShop).Also<Core::IBeginable>();
  container.BindInstance(*_propsSelector).Also<Core::IBeginable>();
  container.BindInstance(*_fileSelector).Also<Core::IBeginable>();
  container.BindInstance(*_input);
  // Nothing in these bindings asks for the visualizer, so NonLazy has it made all the same.
  container.Bind<LevelEditorDebugVisualizer>().NonLazy();
  container.BindInstance(*_tilemapEditor);
  container.BindInstance(*_selectionBox);
}

// A scene can only hold component types that are registered, so a new component of the editor has
// to be added here as well.
void RegisterLevelEditorComponents(ComponentRegistry& registry) {
  registry.Add<LevelEditorInstaller, LevelEditorShop, PropsSelector, PropsSelectorElement, BrushSelector, FileSelector,
               LevelEditorInput, LevelEditorPropView, LevelEditorFootprints, TilemapEditor, LevelEditorLayout,
               LevelEditorSelectionBox>();
}

void InstallLevelEditor(Container& app, const std::filesystem::path& folder) {
  RegisterLevelEditorComponents(World::Current().Registry());
#if ZOVAVOD_DEVELOPMENT
  ListLevelEditorBindableTypes(Core::Bootstrapper::TypesToBindAtStart());
#endif
  // Refused at once, before the game has started, when it is no folder.
  const LevelEditorFolder editorFolder{.Path = std::filesystem::canonical(folder)};
  // A temporary, made for what its constructor does with the folder and dropped at the end of the
  // line. The path is already canonical, which throws when nothing exists there.
  LevelFilesManager(Host::Current().Preferences(), editorFolder.Path);
  // Bound for the whole app: the shop marks Opened in it and the layout keeps OpenTab there, from
  // one opening of the scene to the next.
  app.BindValue(editorFolder);
  app.BindValue(ModesConfig{});
  app.BindValue(LevelEditorLaunch{.Scene = "level_editor"});
  app.BindValue(Core::ToolRun{});
}

}  // namespace Kelvane::Tools
