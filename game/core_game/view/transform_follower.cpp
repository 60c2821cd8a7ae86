/*
 * Keeps a node above another one by copying its world x and z each update, while height and tilt
 * stay fixed.
 */
#include "game/core_game/view/transform_follower.hpp"

#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

void TransformFollower::Describe(Type<TransformFollower>& type) {
  type.Bases<Component>();
  type.Field("_distanceFromFloor", &TransformFollower::_distanceFromFloor);
}

void TransformFollower::Initialize(Node& followTransform) {
  _followTransform = followTransform;
  // Places the node at once instead of leaving it at its old spot until the next update.
  Update();
}

void TransformFollower::Update() {
  if (!_followTransform) return;
  static const Quat Tilt = FromEuler({75, 0, 0});
  const Vec3 followed = _followTransform->Position();
  GetNode().SetPosition({followed.x, _distanceFromFloor, followed.z});
  GetNode().SetRotation(Tilt);
}

}  // namespace Kelvane::Zovavod
