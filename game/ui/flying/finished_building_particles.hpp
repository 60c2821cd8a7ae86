#pragma once

#include "engine/animation/curve.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class ParticleSystem;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The dust of a finished building on its way to the area button: once it starts, its particles are born ever nearer
/// its centre as the curve rises from 0 to 1 over the duration.
class FinishedBuildingParticles final : public Component {
 public:
  static void Describe(Type<FinishedBuildingParticles>& type);

  void Start() override;

 private:
  Ref<ParticleSystem> _particleSystem;
  Curve _radiusCurve;
  float _duration = 1;
};

}  // namespace Kelvane::Zovavod
