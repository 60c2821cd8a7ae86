#pragma once

#include <filesystem>
#include <optional>

#include "core/modules/module_token.hpp"
#include "engine/scene/component.hpp"
#include "tools/level_editor/level_files_manager.hpp"

namespace Kelvane {
class Button;
class Text;
class TextField;
}  // namespace Kelvane

namespace Kelvane::Core {
class CommonConfig;
class InfoPanel;
template <class TPanel>
class IPanelOf;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

class LevelEditorShop;
class TilemapEditor;
struct ModesConfig;

/// The folder that the level editor was started with.
struct LevelEditorFolder {
  std::filesystem::path Path;
  /// Whether the editor has opened once: it begins with the folder's file, and later starts afresh when told to.
  bool Opened = false;
  /// Whether the panel of the folder's operations is open, across the editor's restarts.
  bool FolderOptionsOpened = false;
  /// The tab of the panels that is shown on a tall screen.
  int OpenTab = 0;
};

/// The file panel: opens and saves the level files of the folder by name, steps through them, renumbers them and
/// packs them, and exports the field's raw tiles to a file of its own. What fails is shown, and changes nothing.
class FileSelector final : public Component, public Core::IBeginable {
 public:
  static constexpr std::string_view DefaultTilesName = "scene.json";

  static void Describe(Type<FileSelector>& type);
  void Construct(LevelEditorFolder& folder, LevelEditorShop& shop, TilemapEditor& tiles, Core::CommonConfig& config,
                 Core::IPanelOf<Core::InfoPanel>& infoPopup, ModesConfig& modes);

  void Begin() override;
  bool IsEditingText() const;
  /// The name of the file that Save writes.
  std::string FileName() const;
  LevelFilesManager& Files() { return *_files; }

  /// The document of the file that the editor opens with: the last one, or the first of the folder; an Error when
  /// the last one cannot be read.
  std::optional<std::string> StartingDocument();
  /// Shows the open file and the folder, and the steps through it, or that there is no file when the editor has no
  /// document.
  void UpdateLevelInfo();
  Task<> ShowProblem(std::string message);

 private:
  void ToggleAdditionalOptions();
  void ExportTiles();
  void ImportTiles();
  /// Opens the editor again on that document.
  void Edit(std::string json);
  void Try(const std::function<void()>& action);

  Ref<Button> _folderOptionsButton;
  Ref<Node> _folderOptionsPanel;
  Ref<Button> _prevFileButton;
  Ref<Button> _nextFileButton;
  Ref<Button> _saveJsonButton;
  Ref<Button> _loadJsonButton;
  Ref<Button> _archiveButton;
  Ref<Button> _formatButton;
  Ref<Button> _screenshotButton;
  Ref<TextField> _fileName;
  Ref<TextField> _tilesName;
  Ref<Button> _exportTilesButton;
  Ref<Button> _importTilesButton;
  Ref<Text> _levelFileLabel;
  Ref<Text> _levelFolderLabel;

  std::optional<LevelFilesManager> _files;
  LevelEditorFolder* _folder = nullptr;
  LevelEditorShop* _shop = nullptr;
  TilemapEditor* _tiles = nullptr;
  Core::CommonConfig* _config = nullptr;
  Core::IPanelOf<Core::InfoPanel>* _infoPopup = nullptr;
  ModesConfig* _modes = nullptr;
};

}  // namespace Kelvane::Tools
