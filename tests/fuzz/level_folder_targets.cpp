#include <filesystem>
#include <map>

#include "engine/base/strings.hpp"
#include "engine/host/files.hpp"
#include "engine/host/preference_store.hpp"
#include "engine/host/temporary_folder.hpp"
#include "tests/fuzz/fuzz_target.hpp"
#include "tools/level_editor/level_files_manager.hpp"

namespace Kelvane::Fuzz {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

/// Everything under a folder, by path, with the contents of its files.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    entries[name] = entry.is_symlink()        ? "link"
                    : entry.is_regular_file() ? Files::ReadText(entry.path()).value_or("?")
                                              : "folder";
  }
  return entries;
}

/// Lines of the designer's folder: a kind (f a file, l a link out of the folder, d a folder, h a huge file, u an
/// unreadable one), a name and what a file holds.
Texts FolderSeeds() {
  return {"f Level_1.json {}\nf Level_3.json {\"LevelTime\": 3}\nf Level_10.json {}\n",
          "f Level_2.json no level\nf Level_5.json {}\nl Level_1.json\nd Archives\nh Level_4.json\nu Level_6.json {}\n",
          "f notes.json {\nl screenshots\nf Level_7.json {\"LevelSize\": {\"X\": 20, \"Y\": 36}}\n"};
}

/// Whatever the folder holds, the editor's folder operations refuse it with an Error or keep every level document,
/// and never touch what lies outside it.
void ReadFolder(std::string_view bytes) {
  const TemporaryFolder root;
  const fs::path outside = root.Path() / "outside";
  const fs::path folder = root.Path() / "levels";
  Files::WriteAtomically(outside / "keep.json", "{}");
  fs::create_directories(folder);
  for (const std::string& line : Strings::Split(bytes, '\n')) {
    if (line.size() < 3 || line[1] != ' ') continue;
    const std::string rest = line.substr(2);
    const std::string name = rest.substr(0, rest.find(' '));
    const std::string text = rest.size() > name.size() ? rest.substr(name.size() + 1) : "";
    if (!Files::IsPlainName(name) || fs::exists(fs::symlink_status(folder / name))) continue;
    switch (line[0]) {
      case 'l':
        fs::create_symlink(outside, folder / name);
        break;
      case 'd':
        fs::create_directory(folder / name);
        break;
      case 'h':
        Files::WriteAtomically(folder / name, std::string(Tools::LevelFilesManager::MostLevelBytes + 1, '{'));
        break;
      case 'u':
        Files::WriteAtomically(folder / name, text);
        fs::permissions(folder / name, fs::perms::none);
        break;
      default:
        Files::WriteAtomically(folder / name, text);
    }
  }
  const auto before = Snapshot(outside);
  PreferenceStore preferences(root.Path() / "preferences");
  Tools::LevelFilesManager manager(preferences, folder);
  const auto levels = [&] {
    int count = 0;
    for (const fs::path& file : manager.GetSortedFilesInDirectory()) {
      const auto text = Files::ReadText(file, Tools::LevelFilesManager::MostLevelBytes);
      count += text && Tools::IsLevelDocument(*text) ? 1 : 0;
    }
    return count;
  };
  const int levelCount = levels();
  for (const auto step : {0, 1, 2, 3, 4}) {
    try {
      if (step == 0) manager.GetNextFileInFolder();
      if (step == 1) manager.RenameFilesAccordingToPattern();
      if (step == 2) manager.ScreenshotRequests();
      if (step == 3) manager.GenerateArchives("common", 3);
      if (step == 4) manager.GetPrevFileInFolder();
    } catch (const Error&) {
    } catch (const fs::filesystem_error&) {
    }
  }
  if (levels() != levelCount) throw std::logic_error("a level document was lost");
  if (Snapshot(outside) != before) throw std::logic_error("something outside the level folder was changed");
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_symlink()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
  }
}

}  // namespace

const Target LevelFolders{"level-folders", FolderSeeds, ReadFolder};

}  // namespace Kelvane::Fuzz
