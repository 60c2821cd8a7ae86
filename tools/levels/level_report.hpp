#pragma once

#include <filesystem>
#include <span>

#include "game/data/levels/level_info.hpp"

namespace Kelvane::Tools {

/// Draws a track for its designer, as `difficulty.svg` and `contact_sheet.svg` in a folder.
void WriteLevelReport(std::span<const Zovavod::LevelInfo> levels, const std::filesystem::path& folder);

}  // namespace Kelvane::Tools
