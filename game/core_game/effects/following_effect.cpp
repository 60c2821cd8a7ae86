/*
 * Copies the target's place and rotation to the effect, first in `Follow` and then in each
 * `LateUpdate`.
 */
#include "game/core_game/effects/following_effect.hpp"

#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

void FollowingEffect::Follow(Node& target, Vec3 offset) {
  _target = target;
  _offset = offset;
  // Avoids a frame at the old place. The call is virtual, so a subclass must have its data ready
  // before it calls `Follow`.
  LateUpdate();
}

void FollowingEffect::LateUpdate() {
  if (!_target) return;
  // The offset is along the world's axes and does not turn with the target.
  GetNode().SetPosition(_target->Position() + _offset);
  GetNode().SetRotation(_target->Rotation());
}

}  // namespace Kelvane::Zovavod
