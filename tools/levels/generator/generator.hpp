#pragma once

#include "tools/levels/generator/recipe.hpp"

namespace Kelvane::Tools {

/// A level that passes CheckLevel and comes close to the recipe. A recipe that cannot be met is an error.
Zovavod::LevelInfo GenerateLevel(const Recipe& recipe);

}  // namespace Kelvane::Tools
