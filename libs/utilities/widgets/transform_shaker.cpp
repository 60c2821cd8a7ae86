/*
 * Shakes a node by placing it at random offsets from its resting position until a countdown runs
 * out, then puts it back.
 */
#include "libs/utilities/widgets/transform_shaker.hpp"

#include "engine/async/time.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Utilities {

void TransformShaker::Describe(Type<TransformShaker>& type) {
  type.Bases<Component>();
  type.Field("_shakeAmount", &TransformShaker::_shakeAmount);
  type.Field("_decreaseFactor", &TransformShaker::_decreaseFactor);
  type.Field("_shakeDuration", &TransformShaker::_shakeDuration);
}

void TransformShaker::Shake() {
  // Saved only when at rest; a restart during a shake would otherwise take a displaced position as
  // the resting one.
  if (!Shaking()) _originalPos = GetNode().LocalPosition();
  _shakeTime = _shakeDuration;
}

void TransformShaker::Update() {
  if (!Shaking()) return;
  _shakeTime -= Time::Delta() * _decreaseFactor;
  // Shaking() is asked again after the countdown, so the last frame lands exactly on the saved
  // position.
  GetNode().SetLocalPosition(_originalPos +
                             (Shaking() ? Random::Effects().InsideUnitSphere() * _shakeAmount : Vec3(0)));
}

}  // namespace Kelvane::Utilities
