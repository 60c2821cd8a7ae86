#pragma once

#include <filesystem>
#include <span>
#include <string_view>

/// Turns the level files of a track into what the app ships with and the levels server serves.
namespace Kelvane::Tools::LevelsArchiveCreator {

/// Replaces the folder `packName` in `archivesFolder` by one with the packs and the manifest of the levels, which are
/// numbered in the order given. The pack size must be the one in the app's CommonConfig. A bad name, pack size or
/// level file throws before the old folder is touched.
void GenerateArchives(const std::filesystem::path& archivesFolder, std::string_view packName,
                      std::span<const std::filesystem::path> levels, int packSize);

}  // namespace Kelvane::Tools::LevelsArchiveCreator
