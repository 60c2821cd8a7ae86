#pragma once

#include "engine/base/random.hpp"
#include "tools/levels/generator/recipe.hpp"
#include "tools/levels/solver/board.hpp"

namespace Kelvane::Tools {

/// What the animals of one kind look like.
struct KindLook {
  int Variant = 0;
  Zovavod::SkinName Skin = Zovavod::SkinName::Skin_1;
};

/// Divides the animals of a board into kinds, so that it can be won but careless play loses about as often as the
/// recipe asks. Gives the look of each kind.
std::vector<KindLook> AssignKinds(Board& board, const Recipe& recipe, Random& random);

}  // namespace Kelvane::Tools
