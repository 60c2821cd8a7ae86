#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/modules/module_tokens.hpp"

namespace Kelvane {
class PreferenceStore;
}  // namespace Kelvane

namespace Kelvane::Tools {

/// The designer's folder of level files, Level_1.json, Level_2.json and so on, in their natural order. It touches
/// nothing outside the folder: links, folders and files that are no level documents are left alone, and a name from
/// the designer must name a file directly in it, and not a hidden one. Faults are IoError or ArgumentError, and change
/// nothing on disk.
class LevelFilesManager {
 public:
  static constexpr std::string_view LastFilePrefsKey = "LevelFilesManagerLastFile";
  /// A level document is a few kilobytes; anything far larger is no level.
  static constexpr std::size_t MostLevelBytes = std::size_t{1} << 20;

  LevelFilesManager(PreferenceStore& preferences, std::filesystem::path folder);

  /// The file last opened or saved; empty for none, or for one that is not in the folder.
  std::filesystem::path LastFilePath() const;
  void SetLastFilePath(const std::filesystem::path& file);
  const std::filesystem::path& LastDirectoryPath() const { return _folder; }
  /// Empty for none.
  std::string LastFileName() const;

  /// The text of the level file of that name, which becomes the last file.
  std::string OpenLevelFile(std::string_view name);
  /// Writes the document under that name, which becomes the last file. Only the last file is replaced: another that
  /// exists already is refused.
  void SaveLevelFile(std::string_view name, std::string_view levelJson);

  /// The text of a JSON file of that name in the folder, of at most `mostBytes`.
  std::string ReadFile(std::string_view name, std::size_t mostBytes) const;
  /// Writes a JSON file of that name in the folder, which must be new: one that is there already is refused.
  void WriteNewFile(std::string_view name, std::string_view text) const;

  /// The JSON files directly in the folder, in natural order.
  std::vector<std::filesystem::path> GetSortedFilesInDirectory() const;
  /// Those of them that are level documents.
  std::vector<std::filesystem::path> GetLevelFiles() const;
  /// The first name Level_n.json that no file of the folder has, from n one past the number of level documents.
  std::string NewLevelName() const;
  /// The last file's place among the level documents, or -1, and their number.
  std::pair<int, int> GetIndexAndTotalNumberOfFiles() const;
  /// These three make that level document the last file and give its text. Previous and next wrap around, past
  /// files that are no levels.
  std::string GetPrevFileInFolder();
  std::string GetNextFileInFolder();
  std::string LoadFileWithIndex(int index);

  /// Renames the level documents Level_1.json to Level_n.json in their natural order. No file is replaced: when a
  /// name is taken by a file that is no level, nothing is renamed at all.
  void RenameFilesAccordingToPattern();
  /// Rebuilds Archives/packName in the folder with the packs of the level documents, in their natural order.
  void GenerateArchives(std::string_view packName, int packSize) const;
  /// One request for each level document, its picture named after it in the folder "screenshots".
  std::vector<Zovavod::LevelEditorScreenshotRequest> ScreenshotRequests() const;

 private:
  /// The level documents among the sorted files, with their texts.
  std::vector<std::pair<std::filesystem::path, std::string>> ReadLevelDocuments() const;
  std::filesystem::path FileNamed(std::string_view name) const;
  /// A folder of the level folder's own, never a link out of it.
  std::filesystem::path SubFolder(std::string_view name) const;

  PreferenceStore& _preferences;
  std::filesystem::path _folder;
};

/// The text of a level document, or IoError.
std::string ReadLevelFile(const std::filesystem::path& file);
/// Whether a text reads as a level document.
bool IsLevelDocument(std::string_view text);

}  // namespace Kelvane::Tools
