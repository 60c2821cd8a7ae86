#pragma once

#include "tools/levels/generator/paddock.hpp"

namespace Kelvane::Tools {

/// Fences a paddock in, with exits that serve as much of its ground as the recipe's share of them can.
void BuildFence(Paddock& paddock, const Recipe& recipe, Random& random);

}  // namespace Kelvane::Tools
