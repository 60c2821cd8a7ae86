#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Utilities {

/// Rattles its node about its place for a moment.
class TransformShaker final : public Component {
 public:
  static void Describe(Type<TransformShaker>& type);

  void Shake();
  bool Shaking() const { return _shakeTime > 0; }
  void Update() override;

 private:
  float _shakeAmount = 6;
  float _decreaseFactor = 1;
  float _shakeDuration = 0.25f;
  Vec3 _originalPos{0};
  float _shakeTime = 0;
};

}  // namespace Kelvane::Utilities
