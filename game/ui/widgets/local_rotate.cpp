/*
 * Sets up one endless tween when the component awakes; nothing here reads the fields again
 * afterwards.
 */
#include "game/ui/widgets/local_rotate.hpp"

#include <algorithm>

#include "engine/animation/tweens.hpp"

namespace Kelvane::Zovavod {

void LocalRotate::Describe(Type<LocalRotate>& type) {
  type.Bases<Component>();
  type.Field("_transform", &LocalRotate::_transform);
  type.Field("_spinDuration", &LocalRotate::_spinDuration);
  type.Field("_axis", &LocalRotate::_axis);
  type.Field("_spinRotationAngle", &LocalRotate::_spinRotationAngle);
  type.Field("_easyCurve", &LocalRotate::_easyCurve);
}

void LocalRotate::Awake() {
  Vec3 turn(0);
  // An axis outside the range goes to the nearest end, so 5 acts as 2. The defaults give a turn of
  // (0, 0, -360) in one second.
  turn[std::clamp(_axis, 0, 2)] = _spinRotationAngle;
  _transform->SetLocalRotation(NoRotation);
  const Tween spin =
      Tweens::LocalRotateBy(*_transform, turn, _spinDuration).SetLoops(Tween::Forever).SetEase(Ease::Linear);
  if (!_easyCurve.Keys.empty()) spin.SetEase(_easyCurve);
}

}  // namespace Kelvane::Zovavod
