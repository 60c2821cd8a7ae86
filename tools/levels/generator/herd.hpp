#pragma once

#include "tools/levels/generator/paddock.hpp"

namespace Kelvane::Tools {

/// Fills a paddock with carts and animals, all of one kind, by laying patch after patch anew and keeping what
/// brings it nearer to the recipe. False when the result is not one that can be emptied pair by pair.
bool PlaceHerd(Paddock& paddock, const Recipe& recipe, Random& random);

}  // namespace Kelvane::Tools
