/*
 * Runs the level file panel: clicks become operations on the folder's files, and a document that
 * is read goes to the shop, which opens it. Begin wires the file operations through Try, so an
 * Error or a filesystem error ends in a popup instead of leaving the click handler. Construct has
 * to come before Begin, since it makes the file manager that the handlers use. UpdateLevelInfo
 * brings labels, step buttons and the offered file name in line with the open document, at Begin
 * and after a save or a renumbering.
 */
#include "tools/level_editor/file_selector.hpp"

#include <limits>

#include "core/config/common_config.hpp"
#include "core/levels/level_packs.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/system_view/info_panel.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/text_field.hpp"
#include "engine/ui/graphics/text.hpp"
#include "tools/level_editor/level_editor_shop.hpp"
#include "tools/level_editor/modes_config.hpp"
#include "tools/level_editor/tilemap_editor.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

/// The end of a path that a label has room for, from the folder's own name up; "…/" stands for what is left out.
/// The path's last folders that fit in so many characters, and always the last one.
std::string ShortPath(const std::filesystem::path& path, size_t room) {
  std::string shown;
  // Goes from the last folder up. For /home/levels/pack and a room of 12, "pack" takes 4,
  // "levels/pack" 11, and "home" would make 16, so the result is "…/levels/pack". The "…/" itself
  // is not counted in the room.
  for (auto part = path.end(); part != path.begin();) {
    --part;
    const std::string name = part->string();
    // A trailing slash gives an empty last part and an absolute path begins with "/"; neither is a
    // folder name. The root is put back at the end.
    if (name.empty() || name == "/") continue;
    if (!shown.empty() && shown.size() + name.size() + 1 > room) return "…/" + shown;
    shown = shown.empty() ? name : name + "/" + shown;
  }
  return path.is_absolute() ? "/" + shown : shown;
}

/// Shows the folder in the label, cut from the left until it fits at the label's smallest font size.
void ShowFolder(Text& label, const std::filesystem::path& folder) {
  constexpr size_t MostCharacters = 60;
  const float room = label.GetRect().Size().x;
  // An auto-sized label may shrink its font, so the measured width is scaled to the smallest size:
  // at sizes 40 and 20, a width of 500 counts as 250.
  const float shrink = label.AutoSize && label.FontSize > 0 ? label.MinFontSize / label.FontSize : 1;
  // Trying a text also puts it in the label, so the first one that fits is already shown when the
  // loops return. If none fits, the last one tried stays.
  const auto fits = [&](const std::string& shown) {
    label.SetText("Folder: " + shown);
    return label.Measure(std::numeric_limits<float>::max()).x * shrink <= room;
  };
  // Counts down from the longest form, so the label keeps as many folders as fit.
  for (size_t characters = MostCharacters; characters > 0; --characters) {
    if (fits(ShortPath(folder, characters))) return;
  }
  // A last folder too long by itself loses its beginning.
  const std::string last =
      folder.filename().empty() ? folder.parent_path().filename().string() : folder.filename().string();
  for (size_t cut = 1; cut < last.size(); ++cut) {
    // Not inside a character of several bytes.
    if ((static_cast<unsigned char>(last[cut]) & 0xC0) == 0x80) continue;
    if (fits("…" + last.substr(cut))) return;
  }
}

}  // namespace

void FileSelector::Describe(Type<FileSelector>& type) {
  type.Bases<Component, IBeginable>();
  type.Field("_folderOptionsButton", &FileSelector::_folderOptionsButton);
  type.Field("_folderOptionsPanel", &FileSelector::_folderOptionsPanel);
  type.Field("_prevFileButton", &FileSelector::_prevFileButton);
  type.Field("_nextFileButton", &FileSelector::_nextFileButton);
  type.Field("_saveJsonButton", &FileSelector::_saveJsonButton);
  type.Field("_loadJsonButton", &FileSelector::_loadJsonButton);
  type.Field("_archiveButton", &FileSelector::_archiveButton);
  type.Field("_formatButton", &FileSelector::_formatButton);
  type.Field("_screenshotButton", &FileSelector::_screenshotButton);
  type.Field("_fileName", &FileSelector::_fileName);
  type.Field("_tilesName", &FileSelector::_tilesName);
  type.Field("_exportTilesButton", &FileSelector::_exportTilesButton);
  type.Field("_importTilesButton", &FileSelector::_importTilesButton);
  type.Field("_levelFileLabel", &FileSelector::_levelFileLabel);
  type.Field("_levelFolderLabel", &FileSelector::_levelFolderLabel);
}

void FileSelector::Construct(LevelEditorFolder& folder, LevelEditorShop& shop, TilemapEditor& tiles,
                             Core::CommonConfig& config, Core::IPanelOf<Core::InfoPanel>& infoPopup,
                             ModesConfig& modes) {
  // The manager exists only from here on; Files() and the handlers dereference the optional
  // without checking it.
  _files.emplace(Host::Current().Preferences(), folder.Path);
  _folder = &folder;
  _shop = &shop;
  _tiles = &tiles;
  _config = &config;
  _infoPopup = &infoPopup;
  _modes = &modes;
}

void FileSelector::Begin() {
  // Only flips a flag and a node, so it needs no Try.
  Own(_folderOptionsButton->OnClick().Subscribe([this] { ToggleAdditionalOptions(); }));
  if (_tilesName->GetText().empty()) _tilesName->SetText(std::string(DefaultTilesName));
  Own(_exportTilesButton->OnClick().Subscribe([this] { Try([this] { ExportTiles(); }); }));
  Own(_importTilesButton->OnClick().Subscribe([this] { Try([this] { ImportTiles(); }); }));
  Own(_prevFileButton->OnClick().Subscribe([this] { Try([this] { Edit(_files->GetPrevFileInFolder()); }); }));
  Own(_nextFileButton->OnClick().Subscribe([this] { Try([this] { Edit(_files->GetNextFileInFolder()); }); }));
  Own(_loadJsonButton->OnClick().Subscribe(
      [this] { Try([this] { Edit(_files->OpenLevelFile(_fileName->GetText())); }); }));
  Own(_saveJsonButton->OnClick().Subscribe([this] {
    Try([this] {
      // When the shop cannot write its document the save ends here, before a file is touched.
      if (!_shop->WriteDocument()) return;
      _files->SaveLevelFile(_fileName->GetText(), _shop->Document());
      UpdateLevelInfo();
    });
  }));
  Own(_formatButton->OnClick().Subscribe([this] {
    Try([this] {
      _files->RenameFilesAccordingToPattern();
      UpdateLevelInfo();
      // Counted after the renaming. With 12 levels the message runs from the name of level 1 to
      // that of level 12; with none there is no range to name.
      const int count = _files->GetIndexAndTotalNumberOfFiles().second;
      ShowProblem(count == 0 ? "There are no levels to number"
                             : fmt::format("The levels are numbered {} to {}", Core::LevelPacks::LevelName(1),
                                           Core::LevelPacks::LevelName(count)))
          .Forget();
    });
  }));
  Own(_archiveButton->OnClick().Subscribe([this] {
    Try([this] {
      // The mode is read at the click, so the pack is named after the mode that is current then.
      const std::string pack = PackName(_modes->CurrentModeType);
      _files->GenerateArchives(pack, _config->LevelsPackSize);
      ShowProblem(fmt::format("The packs are in Archives/{}", pack)).Forget();
    });
  }));
  Own(_screenshotButton->OnClick().Subscribe(
      [this] { Try([this] { _shop->TakeScreenshots(_files->ScreenshotRequests()); }); }));
  UpdateLevelInfo();
}

std::string FileSelector::FileName() const { return _fileName->GetText(); }

bool FileSelector::IsEditingText() const { return _fileName->IsFocused() || _tilesName->IsFocused(); }

// The remembered file goes before the folder's first one, and an empty folder gives no document.
// Reading does not go through Try, so an Error reaches the caller.
std::optional<std::string> FileSelector::StartingDocument() {
  const std::string last = _files->LastFileName();
  if (!last.empty()) return _files->OpenLevelFile(last);
  if (!_files->GetLevelFiles().empty()) return _files->LoadFileWithIndex(0);
  return std::nullopt;
}

void FileSelector::UpdateLevelInfo() {
  constexpr std::string_view NoFile = "file not selected";
  // Stepping through the folder and its operations need a level open.
  const bool open = _shop->HasDocument();
  // The stored flag is cleared too, or the options would come up by themselves with the next
  // document.
  if (!open) _folder->FolderOptionsOpened = false;
  _folderOptionsButton->GetNode().SetActive(open);
  _prevFileButton->GetNode().SetActive(open);
  _nextFileButton->GetNode().SetActive(open);
  _folderOptionsPanel->SetActive(_folder->FolderOptionsOpened);
  const std::string name = open ? _files->LastFileName() : "";
  if (open) {
    ShowFolder(*_levelFolderLabel, _files->LastDirectoryPath());
  } else {
    _levelFolderLabel->SetText(std::string(NoFile));
  }
  _levelFileLabel->SetText(name.empty() ? std::string(NoFile) : name);
  // Without a file the name offered is a new one, so that Save makes a file and replaces none.
  if (!name.empty()) {
    // The open file's name replaces whatever was typed, so Save goes back to the same file by
    // default.
    _fileName->SetText(name);
  } else if (!open || _fileName->GetText().empty()) {
    // A name typed for an open document that has no file yet is kept; only an empty field, or an
    // editor without a document, gets a fresh one.
    _fileName->SetText(_files->NewLevelName());
  }
}

void FileSelector::ToggleAdditionalOptions() {
  _folder->FolderOptionsOpened = !_folder->FolderOptionsOpened;
  _folderOptionsPanel->SetActive(_folder->FolderOptionsOpened);
}

void FileSelector::ExportTiles() {
  const std::string name = _tilesName->GetText();
  _files->WriteNewFile(name, WriteJson(_tiles->Export()));
  ShowProblem(fmt::format("The tiles are in {}", name)).Forget();
}

void FileSelector::ImportTiles() {
  // Reading and parsing finish before Import is entered, so when either throws, the field's tiles
  // stay as they were.
  _tiles->Import(FromJson<GridData>(_files->ReadFile(_tilesName->GetText(), Files::MostReadBytes)));
}

void FileSelector::Edit(std::string json) { _shop->EditDocument(std::move(json)); }

// A throw skips the rest of the action, but what ran before it stays done: when writing fails
// during a save, the labels are not refreshed. Exceptions of other kinds pass through.
void FileSelector::Try(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    ShowProblem(error.what()).Forget();
  } catch (const std::filesystem::filesystem_error& error) {
    ShowProblem(error.what()).Forget();
  }
}

// The message is taken by value because the coroutine keeps it across its waits, when the
// exception whose text it carries is already gone.
Task<> FileSelector::ShowProblem(std::string message) {
  const Ref<Core::InfoPanel> popup = co_await _infoPopup->LoadPanel();
  co_await popup->ShowAndWaitForResult(
      {.TitleKey = "Level files", .MessageKey = std::move(message), .ButtonTextKey = "Close"}, true, true);
}

}  // namespace Kelvane::Tools
