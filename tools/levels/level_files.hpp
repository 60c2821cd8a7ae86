#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/data/levels/level_info.hpp"

/// Level documents as designers keep them: a folder for each track, with `Level_1.json`, `Level_2.json` and so on.
namespace Kelvane::Tools::LevelFiles {

/// The levels of a track, in order. A gap in their numbers is an error.
std::vector<std::filesystem::path> ListTrack(const std::filesystem::path& folder);
/// Throws IoError.
std::string ReadText(const std::filesystem::path& file);
Zovavod::LevelInfo Read(const std::filesystem::path& file);
void Write(const std::filesystem::path& file, const Zovavod::LevelInfo& level);

}  // namespace Kelvane::Tools::LevelFiles
