/*
 * Finds, reads and writes the level documents of a track, turning failures to list or read them
 * into IoError. Read builds on ReadText, and both it and Write use JsonMode::Level.
 */
#include "tools/levels/level_files.hpp"

#include "core/levels/level_packs.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"

namespace Kelvane::Tools::LevelFiles {

std::vector<std::filesystem::path> ListTrack(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) throw IoError(fmt::format("{} is not a folder", folder.string()));
  std::vector<std::filesystem::path> levels;
  for (const auto& file : Files::List(folder)) {
    if (!Core::LevelPacks::LevelNumberOf(file.filename().string())) continue;
    // Files are only counted here, and the names are built from the count, so the order of the
    // listing does not matter. With levels 1 and 3 in the folder, the second turn looks for level
    // 2 and throws.
    levels.push_back(folder / Core::LevelPacks::LevelName(static_cast<int>(levels.size()) + 1));
    if (!std::filesystem::exists(levels.back())) throw IoError(fmt::format("{} is missing", levels.back().string()));
  }
  return levels;
}

std::string ReadText(const std::filesystem::path& file) {
  auto text = Files::ReadText(file);
  if (!text) throw IoError(fmt::format("{} cannot be read", file.string()));
  return std::move(*text);
}

Zovavod::LevelInfo Read(const std::filesystem::path& file) {
  return FromJson<Zovavod::LevelInfo>(ReadText(file), JsonMode::Level);
}

void Write(const std::filesystem::path& file, const Zovavod::LevelInfo& level) {
  Files::WriteAtomically(file, WriteJson(level, JsonMode::Level) + "\n");
}

}  // namespace Kelvane::Tools::LevelFiles
