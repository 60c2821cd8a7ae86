/*
 * Shrinks a particle system's emission radius along a curve with one tween, started in Start.
 */
#include "game/ui/flying/finished_building_particles.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/render/particle_system.hpp"

namespace Kelvane::Zovavod {

void FinishedBuildingParticles::Describe(Type<FinishedBuildingParticles>& type) {
  type.Bases<Component>();
  type.Field("_particleSystem", &FinishedBuildingParticles::_particleSystem);
  type.Field("_radiusCurve", &FinishedBuildingParticles::_radiusCurve);
  type.Field("_duration", &FinishedBuildingParticles::_duration).Range(0, 60);
}

void FinishedBuildingParticles::Start() {
  if (!_particleSystem) return;
  const float radius = _particleSystem->Radius;
  // The lambda takes its own copies of the reference, starting radius and curve, and looks the
  // system up on each tick, as it may be gone by then.
  Tweens::Value(GetNode(), 0.f, 1.f, _duration, [particles = _particleSystem, radius, curve = _radiusCurve](float t) {
    // From radius 2, a curve value of 0.25 gives 1.5 and 1 gives 0.
    if (ParticleSystem* system = particles.Get()) system->Radius = radius + curve.Evaluate(t) * (0 - radius);
  });
}

}  // namespace Kelvane::Zovavod
