#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

/// A short shake of its node's scale.
class ButtonShakeAnimation final : public Component {
 public:
  static void Describe(Type<ButtonShakeAnimation>& type);

  void Play();

 private:
  float _duration = 0.1f;
  float _strength = 0.1f;
  int _vibrato = 10;
  float _randomness = 90;
  Tween _shake;
};

}  // namespace Kelvane::Zovavod
