#pragma once

#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

class LevelStack;

/// Returns every movable of a shuffled field to its start place. Whatever finds its place taken leaves the level,
/// an animal always together with a partner from the field or the stack, so that the rest can still pair up.
void ProcessLevelToShuffledState(Movables& field, LevelStack& stack);

}  // namespace Kelvane::Zovavod
