#include "game/ui/widgets/button_shake_animation.hpp"

#include "engine/animation/tweens.hpp"

namespace Kelvane::Zovavod {

void ButtonShakeAnimation::Describe(Type<ButtonShakeAnimation>& type) {
  type.Bases<Component>();
  type.Field("_duration", &ButtonShakeAnimation::_duration);
  type.Field("_strength", &ButtonShakeAnimation::_strength);
  type.Field("_vibrato", &ButtonShakeAnimation::_vibrato);
  type.Field("_randomness", &ButtonShakeAnimation::_randomness);
}

void ButtonShakeAnimation::Play() {
  _shake.Complete();
  _shake = Tweens::ShakeScale(GetNode(), _duration, {Vec3(_strength), _vibrato, _randomness});
}

}  // namespace Kelvane::Zovavod
