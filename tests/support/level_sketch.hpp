#pragma once

#include <string>
#include <vector>

#include "game/data/levels/level_info.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

/// A level drawn as the player sees its paddock, a character to a cell:
///
///     #  fence    !  electric fence    ~  puddle    .  ground    F  the farmer, facing Left
///
/// Any other letter or digit is one piece, which faces Right, or Up if it is taller than wide or square. Digits are
/// carts. Letters are animals: the two cases of a letter have the same skin, so "a" and "A" of one length are a pair.
/// Pieces come in the order of their characters. A wolf starts above the paddock, facing Left.
LevelInfo SketchLevel(const std::vector<std::string>& rows, bool withWolf = false);

/// A spawned-looking animal for tests of rules that do not care where it is.
std::shared_ptr<Movable> MakeAnimal(int skin, ElementState state = ElementState::Idle);

}  // namespace Kelvane::Zovavod
