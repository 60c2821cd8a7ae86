#pragma once

#include "game/data/levels/movable.hpp"

namespace Kelvane::Tools {

class LiveLevel;

/// Whether a piece that is swiped now gets across the farmer's lane before he is there.
bool IsClearOfFarmer(const LiveLevel& level, const Zovavod::Movable& piece, Zovavod::Direction direction);

/// Whether an animal that is sent out now, alone, reaches the stack without meeting the wolf.
bool IsClearOfWolf(const LiveLevel& level, const Zovavod::Movable& animal, Zovavod::Direction direction);

}  // namespace Kelvane::Tools
