#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

/// A short shake of its node's scale, which then returns to the scale it had when the component started.
class ButtonShakeAnimation final : public Component {
 public:
  static void Describe(Type<ButtonShakeAnimation>& type);

  /// Not awaited; a second one while a shake runs starts on top of it.
  void Play();

 protected:
  void Start() override;

 private:
  float _duration = 0.1f;
  float _strength = 0.1f;
  int _vibrato = 10;
  float _randomness = 90;
  Vec3 _initialScale{1};
};

}  // namespace Kelvane::Zovavod
