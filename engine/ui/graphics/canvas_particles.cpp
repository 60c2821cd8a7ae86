/*
 * Draws each live particle as a turned picture, converted from world space into the node's own
 * space.
 */
#include "engine/ui/graphics/canvas_particles.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {

void CanvasParticles::Paint(Painter& painter) {
  const auto* system = GetNode().GetComponent<ParticleSystem>();
  if (!system || !system->Sprite || !system->HasParticles()) return;

  const Mat4 toLocal = glm::inverse(GetNode().WorldMatrix());
  // Takes the scale from the x axis alone, so it presumes a uniform one. A node scaled by 0.01
  // gives 100, and a particle of size 0.5 then gets a half-width of 25.
  const float unitsPerWorld = glm::length(toLocal[0]);
  const Texture& picture = system->Sprite->Picture();
  for (const ParticleLook& particle : system->Particles()) {
    const float angle = glm::radians(particle.Angle);
    const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * (particle.Size * unitsPerWorld / 2);
    painter.TurnedPicture(picture, toLocal * Vec4(particle.Position, 1), right, particle.Tint);
  }
}

}  // namespace Kelvane
