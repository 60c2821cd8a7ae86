#pragma once

#include "engine/base/math.hpp"

namespace Kelvane::Zovavod {

/// How an animal shows what it runs into, as the collision rules tell it: its animator.
class IAnimalReactions {
 public:
  virtual ~IAnimalReactions() = default;

  /// A bump head on: a flinch of that strength, with an emoji or without.
  virtual void Hit(float strength, bool withEmoji) = 0;
  /// A bump from the side or behind, which the animal holds against its way out when it is counted.
  virtual void SideHit(bool counted) = 0;
  virtual void Punch() = 0;
  /// The animal is eaten by the wolf that stands there, and slides to it.
  virtual void EatenAt(Vec3 wolfPosition) = 0;
};

}  // namespace Kelvane::Zovavod
