/*
 * Lists, opens, saves and renumbers the level files of one folder, and prepares their archives and
 * screenshot requests. Names coming in pass through FileNamed, while the operations over many
 * files start from GetSortedFilesInDirectory, which ReadLevelDocuments narrows to files that parse
 * as levels. Nothing is cached, so each such call lists the folder and parses its files again. The
 * state shared between calls is the last file's path, kept in the preferences: opening, saving and
 * renumbering update it, stepping starts from it, and saving relies on it to tell which existing
 * file may be replaced.
 */
#include "tools/level_editor/level_files_manager.hpp"

#include <algorithm>

#include "core/levels/level_packs.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "engine/host/preference_store.hpp"
#include "game/data/levels/level_info.hpp"
#include "tools/level_editor/lexicographic_string_comparer.hpp"
#include "tools/levels/levels_archive_creator.hpp"

namespace Kelvane::Tools {
namespace {

namespace fs = std::filesystem;

// Looks at the entry itself and not at what a link points to, so a symbolic link to a regular file
// gives false.
bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

// Does not follow links, so a link whose target is gone still counts as taking its name.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

/// Fails rather than replace a file that is already there.
void MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
  // Linking fails when the target name exists, whereas a plain rename may replace it. The old name
  // goes only after the new one is in place, so the contents keep at least one name throughout.
  std::error_code error;
  fs::create_hard_link(from, to, error);
  if (!error) fs::remove(from, error);
  if (error)
    throw IoError(
        fmt::format("{} cannot be renamed to {}: {}", from.string(), to.filename().string(), error.message()));
}

// Gives hidden names such as .draft-0.json, then .draft-1.json if that is taken. The leading dot
// keeps such a file out of the listing while it exists. The name is not reserved, only found free.
fs::path FreeName(const fs::path& folder, std::string_view use) {
  for (int attempt = 0;; ++attempt) {
    fs::path name = folder / fmt::format(".{}-{}.json", use, attempt);
    if (!Exists(name)) return name;
  }
}

}  // namespace

std::string ReadLevelFile(const fs::path& file) {
  if (!IsRegularFile(file)) throw IoError(fmt::format("{} is no file of the level folder", file.filename().string()));
  auto text = Files::ReadText(file, LevelFilesManager::MostLevelBytes);
  if (!text) throw IoError(fmt::format("{} cannot be read, or is too large for a level", file.filename().string()));
  return std::move(*text);
}

bool IsLevelDocument(std::string_view text) {
  try {
    // The parsed level is discarded; only whether parsing throws matters, and any standard
    // exception counts as no.
    FromJson<Zovavod::LevelInfo>(std::string(text), JsonMode::Level);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

LevelFilesManager::LevelFilesManager(PreferenceStore& preferences, fs::path folder)
    : _preferences(preferences), _folder(std::move(folder)) {
  std::error_code error;
  // Follows links, unlike the checks on entries inside, so the level folder itself may be reached
  // through a link.
  if (fs::status(_folder, error).type() != fs::file_type::directory)
    throw IoError(fmt::format("{} is not a folder", _folder.string()));
}

fs::path LevelFilesManager::LastFilePath() const {
  const fs::path last = _preferences.GetString(LastFilePrefsKey);
  // The comparison is of path text, so a stored path counts only if its parent is spelled like the
  // folder. Whether the file still exists is not checked.
  if (last.empty() || last.parent_path() != _folder) return {};
  return last;
}

void LevelFilesManager::SetLastFilePath(const fs::path& file) {
  _preferences.SetString(LastFilePrefsKey, file.string());
  _preferences.Save();
}

std::string LevelFilesManager::LastFileName() const { return LastFilePath().filename().string(); }

fs::path LevelFilesManager::FileNamed(std::string_view name) const {
  // A hidden file is none of the folder's files, which the panel's steps and packs go through.
  if (!Files::IsPlainName(name) || name.starts_with('.') || !name.ends_with(".json"))
    throw ArgumentError(fmt::format("\"{}\" is no name of a level file, such as Level_1.json", name));
  return _folder / name;
}

std::string LevelFilesManager::OpenLevelFile(std::string_view name) {
  const fs::path file = FileNamed(name);
  std::string text = ReadLevelFile(file);
  if (!IsLevelDocument(text)) throw IoError(fmt::format("{} is no level document", name));
  // Set only after reading and parsing succeed. A failed open thus leaves the former last file in
  // place, and with it the one existing file that SaveLevelFile may replace.
  SetLastFilePath(file);
  return text;
}

void LevelFilesManager::SaveLevelFile(std::string_view name, std::string_view levelJson) {
  const fs::path file = FileNamed(name);
  // Even the last file is refused if its name now belongs to a link or a folder.
  if (Exists(file) && (file != LastFilePath() || !IsRegularFile(file)))
    throw IoError(fmt::format("{} exists already: open it, or save under another name", name));
  Files::WriteAtomically(file, std::string(levelJson) + "\n");
  SetLastFilePath(file);
}

std::string LevelFilesManager::ReadFile(std::string_view name, std::size_t mostBytes) const {
  const fs::path file = FileNamed(name);
  if (!IsRegularFile(file)) throw IoError(fmt::format("{} is no file of the level folder", name));
  auto text = Files::ReadText(file, mostBytes);
  if (!text) throw IoError(fmt::format("{} cannot be read, or is too large", name));
  return std::move(*text);
}

void LevelFilesManager::WriteNewFile(std::string_view name, std::string_view text) const {
  const fs::path file = FileNamed(name);
  if (Exists(file)) throw IoError(fmt::format("{} exists already: choose another name", name));
  // Linked in under its name only once it is whole, and never over a file that came meanwhile.
  const fs::path draft = FreeName(_folder, "draft");
  Files::WriteAtomically(draft, text);
  std::error_code error;
  // The link fails if the name was taken after the check above, so that check serves mainly to
  // give a clearer message.
  fs::create_hard_link(draft, file, error);
  std::error_code ignored;
  // The draft goes whether or not linking worked. Its own error is kept apart so that it cannot
  // overwrite the one tested next.
  fs::remove(draft, ignored);
  if (error) throw IoError(fmt::format("{} cannot be written: {}", name, error.message()));
}

std::vector<fs::path> LevelFilesManager::GetSortedFilesInDirectory() const {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(_folder, error)) {
    const std::string name = entry.path().filename().string();
    // Hidden names include the drafts and the temporary names used in renumbering.
    if (name.starts_with('.') || !name.ends_with(".json") || !IsRegularFile(entry.path())) continue;
    files.push_back(entry.path());
  }
  if (error) throw IoError(fmt::format("{} cannot be listed: {}", _folder.string(), error.message()));
  // Directory order is arbitrary; by name first, so that equal names in natural order keep one order.
  std::ranges::sort(files);
  std::ranges::stable_sort(files, [](const fs::path& a, const fs::path& b) {
    return LexicographicStringComparer::Comparison(a.string(), b.string()) < 0;
  });
  return files;
}

std::vector<fs::path> LevelFilesManager::GetLevelFiles() const {
  std::vector<fs::path> files;
  for (auto& [file, text] : ReadLevelDocuments()) files.push_back(std::move(file));
  return files;
}

std::pair<int, int> LevelFilesManager::GetIndexAndTotalNumberOfFiles() const {
  const auto files = GetLevelFiles();
  const std::string last = LastFileName();
  const auto found = std::ranges::find_if(files, [&](const fs::path& file) { return file.filename() == last; });
  // The index counts from zero; -1 covers both no last file and one that is not among the level
  // documents.
  const int index = last.empty() || found == files.end() ? -1 : static_cast<int>(found - files.begin());
  return {index, static_cast<int>(files.size())};
}

std::string LevelFilesManager::NewLevelName() const {
  // Gaps below the starting number are not filled: with Level_1, Level_2 and Level_4 the count is
  // 3, Level_4 is tried first and is taken, and the result is Level_5.
  for (int number = GetIndexAndTotalNumberOfFiles().second + 1;; ++number) {
    std::string name = Core::LevelPacks::LevelName(number);
    if (!Exists(_folder / name)) return name;
  }
}

std::string LevelFilesManager::GetPrevFileInFolder() {
  const auto [index, total] = GetIndexAndTotalNumberOfFiles();
  // With three levels, index 0 wraps to 2, and -1 for no last file also gives 2. In an empty
  // folder this asks for -1, which LoadFileWithIndex refuses.
  return LoadFileWithIndex(index - 1 < 0 ? total - 1 : index - 1);
}

std::string LevelFilesManager::GetNextFileInFolder() {
  const auto [index, total] = GetIndexAndTotalNumberOfFiles();
  // With no last file the index is -1, so the step lands on 0, the first level.
  return LoadFileWithIndex(index + 1 < total ? index + 1 : 0);
}

std::string LevelFilesManager::LoadFileWithIndex(int index) {
  const auto files = GetLevelFiles();
  // The folder was listed again just above, so the index is checked against the files as they are
  // now. It counts from zero, while the message counts from one.
  if (index < 0 || index >= static_cast<int>(files.size()))
    throw ArgumentError(fmt::format("The folder has no level file {}", index + 1));
  return OpenLevelFile(files[index].filename().string());
}

std::vector<std::pair<fs::path, std::string>> LevelFilesManager::ReadLevelDocuments() const {
  std::vector<std::pair<fs::path, std::string>> documents;
  for (const fs::path& file : GetSortedFilesInDirectory()) {
    const auto text = Files::ReadText(file, MostLevelBytes);
    // Files that cannot be read, are too large or do not parse are passed over without an error.
    if (text && IsLevelDocument(*text)) documents.emplace_back(file, *text);
  }
  return documents;
}

// Plans every move before making any, so a name taken by something other than a level stops the
// work while the folder is still untouched. Level_2 and Level_5 become Level_1 and Level_2: the
// second target is taken, but by a level that moves away itself, so it is allowed.
void LevelFilesManager::RenameFilesAccordingToPattern() {
  const auto documents = ReadLevelDocuments();
  for (const fs::path& file : GetSortedFilesInDirectory()) {
    if (std::ranges::none_of(documents, [&](const auto& document) { return document.first == file; }))
      Log::Warning(fmt::format("{} is no level document, and is left as it is", file.filename().string()));
  }
  struct Move {
    fs::path From, Temporary, To;
  };
  std::vector<Move> moves;
  for (size_t i = 0; i < documents.size(); ++i) {
    const fs::path& from = documents[i].first;
    const fs::path to = _folder / Core::LevelPacks::LevelName(static_cast<int>(i) + 1);
    if (from == to) continue;
    const bool takenByALevel =
        std::ranges::any_of(documents, [&](const auto& document) { return document.first == to; });
    if (Exists(to) && !takenByALevel)
      throw IoError(
          fmt::format("{} is taken by a file that is no level, so no file was renamed", to.filename().string()));
    // No temporary file exists yet while planning, so FreeName alone could give the same name
    // twice; the index in it keeps the names distinct.
    moves.push_back({from, FreeName(_folder, fmt::format("renumbering-{}", i)), to});
  }
  // Through names of their own first, so that no level ever lands on another that has not moved yet.
  for (const Move& move : moves) MoveWithoutReplacing(move.From, move.Temporary);
  for (const Move& move : moves) MoveWithoutReplacing(move.Temporary, move.To);

  const fs::path last = LastFilePath();
  // The stored path still holds the old name, so it is matched against From. A last file that kept
  // its name is in no move and needs no update.
  const auto moved = std::ranges::find(moves, last, &Move::From);
  if (moved != moves.end()) SetLastFilePath(moved->To);
}

fs::path LevelFilesManager::SubFolder(std::string_view name) const {
  const fs::path folder = _folder / name;
  std::error_code error;
  // A link is reported as a link and so refused, even if it leads to a folder. A missing folder is
  // accepted, and creating it is left to the caller.
  const fs::file_type type = fs::symlink_status(folder, error).type();
  if (type != fs::file_type::not_found && type != fs::file_type::directory)
    throw IoError(fmt::format("{} in the level folder is no folder of its own", name));
  return folder;
}

void LevelFilesManager::GenerateArchives(std::string_view packName, int packSize) const {
  const fs::path archives = SubFolder("Archives");
  // SubFolder vouches only for Archives itself, so the pack's folder inside it gets the same check
  // before the archives are made.
  if (Exists(archives / packName) && !fs::is_directory(fs::symlink_status(archives / packName)))
    throw IoError(fmt::format("Archives/{} in the level folder is no folder of its own", packName));
  LevelsArchiveCreator::GenerateArchives(archives, packName, GetLevelFiles(), packSize);
}

std::vector<Zovavod::LevelEditorScreenshotRequest> LevelFilesManager::ScreenshotRequests() const {
  const fs::path folder = SubFolder("screenshots");
  // The folder is created here, even when there turn out to be no levels, so that the paths in the
  // requests have a place to be written to.
  fs::create_directories(folder);
  std::vector<Zovavod::LevelEditorScreenshotRequest> requests;
  for (auto& [file, text] : ReadLevelDocuments()) {
    const std::string picture = Strings::Replace(file.filename().string(), ".json", ".png");
    requests.push_back({.ScreenshotPath = (folder / picture).string(), .Json = std::move(text)});
  }
  return requests;
}

}  // namespace Kelvane::Tools
