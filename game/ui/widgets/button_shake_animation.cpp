/*
 * Start must run before Play, because it saves the scale that the shake's completion callback
 * writes back.
 */
#include "game/ui/widgets/button_shake_animation.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

void ButtonShakeAnimation::Describe(Type<ButtonShakeAnimation>& type) {
  type.Bases<Component>();
  type.Field("_duration", &ButtonShakeAnimation::_duration);
  type.Field("_strength", &ButtonShakeAnimation::_strength);
  type.Field("_vibrato", &ButtonShakeAnimation::_vibrato);
  type.Field("_randomness", &ButtonShakeAnimation::_randomness);
}

void ButtonShakeAnimation::Start() { _initialScale = GetNode().LocalScale(); }

void ButtonShakeAnimation::Play() {
  Node& node = GetNode();
  // The scale comes from Start and not from the node as it is now, so a shake begun during another
  // still ends at the starting size.
  Tweens::ShakeScale(node, _duration, {Vec3(_strength), _vibrato, _randomness})
      .OnComplete([&node, scale = _initialScale] { node.SetLocalScale(scale); });
}

}  // namespace Kelvane::Zovavod
