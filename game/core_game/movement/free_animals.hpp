#pragma once

#include <optional>

#include "game/data/levels/movable.hpp"

namespace Kelvane::Zovavod {

class CollisionDetector;

/// The way in which nothing lies between a movable and the edge of the world: ahead, or else behind it.
std::optional<Direction> FindFreeWay(const Movable& movable, const CollisionDetector& collisionDetector);

/// The idle animals that one swipe would send off, in the order of the field.
Movables GetFreeAnimals(const Movables& field, const CollisionDetector& collisionDetector);

}  // namespace Kelvane::Zovavod
