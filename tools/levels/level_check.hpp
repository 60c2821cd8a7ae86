#pragma once

#include <string>
#include <vector>

#include "game/data/levels/level_info.hpp"

namespace Kelvane::Tools {

/// What keeps a level from being shipped, a sentence for each fault. A level without any can be won without boosters.
std::vector<std::string> CheckLevel(const Zovavod::LevelInfo& level);

}  // namespace Kelvane::Tools
