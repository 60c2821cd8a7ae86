#pragma once

#include <memory>
#include <vector>

#include "game/data/levels/level_info.hpp"

namespace Kelvane::Zovavod {

/// Tells what is in a movable's way. It works on the elements' own boxes, not on the engine's colliders.
class CollisionDetector {
 public:
  /// Takes the level's movables, barriers, fences, electric fences and puddles, which is the order that overlaps
  /// are reported in. They stay alive until the next call.
  void Initialize(const LevelInfo& level);

  const std::vector<std::shared_ptr<Prop>>& CollidableObjects() const { return _collidableObjects; }

  /// The first `limit` active elements besides `self` that reach into a box.
  std::vector<Prop*> Overlaps(const Bounds& bounds, const Prop& self, size_t limit = SIZE_MAX) const;
  /// The first of them, or null.
  Prop* FirstOverlap(const Bounds& bounds, const Prop& self) const;
  /// What stands in the corridor between an element and a point ahead of it.
  std::vector<Prop*> OverlapsUpTo(Vec3 point, Direction direction, const Prop& self) const;

 private:
  std::vector<std::shared_ptr<Prop>> _collidableObjects;
};

}  // namespace Kelvane::Zovavod
