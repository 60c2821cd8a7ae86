/*
 * Moves, ages and emits particles once per `LateUpdate`, and turns them into quads on demand.
 * Offsets and velocities are kept in the node's space; `Particles` takes them to the world and
 * `Draw` builds the quads from that. `_owed` counts the particles due, with fractions, and
 * `_elapsed` the time in the current run. `Play`, `Stop` and `Pause` only set this state, so a
 * burst appears at the next update.
 */
#include "engine/render/particle_system.hpp"

#include "engine/async/time.hpp"
#include "engine/base/random.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/render/ramp.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {
namespace {

float DrawFrom(Vec2 range) { return Random::Effects().Range(range.x, range.y); }

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Bases<Drawable>();
  type.Field("Sprite", &ParticleSystem::Sprite);
  type.Field("Style", &ParticleSystem::Style);
  type.Field("IsFlat", &ParticleSystem::IsFlat);
  type.Field("PlayOnEnable", &ParticleSystem::PlayOnEnable);
  type.Field("Unscaled", &ParticleSystem::Unscaled);
  type.Field("Burst", &ParticleSystem::Burst);
  type.Field("Rate", &ParticleSystem::Rate);
  type.Field("Duration", &ParticleSystem::Duration);
  type.Field("Loop", &ParticleSystem::Loop);
  type.Field("LeavesTrail", &ParticleSystem::LeavesTrail);
  type.Field("Radius", &ParticleSystem::Radius);
  type.Field("Shape", &ParticleSystem::Shape);
  type.Field("Speed", &ParticleSystem::Speed);
  type.Field("Velocity", &ParticleSystem::Velocity);
  type.Field("Gravity", &ParticleSystem::Gravity);
  type.Field("Drag", &ParticleSystem::Drag);
  type.Field("Lifetime", &ParticleSystem::Lifetime);
  type.Field("Size", &ParticleSystem::Size);
  type.Field("Angle", &ParticleSystem::Angle);
  type.Field("Spin", &ParticleSystem::Spin);
  type.Field("Colors", &ParticleSystem::Colors);
  type.Field("PicksColor", &ParticleSystem::PicksColor);
  type.Field("SizeOverLife", &ParticleSystem::SizeOverLife);
  type.Field("AlphaOverLife", &ParticleSystem::AlphaOverLife);
}

// Resuming touches nothing but the flag, so a system that had stopped emitting before the pause
// just lets its particles go on. A fresh start keeps the particles still alive.
void ParticleSystem::Play() {
  if (std::exchange(_paused, false)) return;
  _emitting = true;
  _elapsed = 0;
  _owed = static_cast<float>(Burst);
}

void ParticleSystem::Stop() {
  _emitting = false;
  _paused = false;
}

// With nothing emitting or alive there is nothing to pause, and the next `Play` starts afresh.
void ParticleSystem::Pause() { _paused = _emitting || HasParticles(); }

void ParticleSystem::LateUpdate() {
  if (_paused) return;
  const float seconds = Unscaled ? Time::UnscaledDelta() : Time::Delta();
  for (Particle& particle : _particles) {
    particle.Age += seconds;
    // Dividing keeps a strong drag or a long frame from turning the motion round: a drag of 2 over
    // half a second halves the speed, and more only brings it nearer to 0.
    particle.Velocity = (particle.Velocity + Gravity * seconds) / (1 + Drag * seconds);
    particle.Offset += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
  }
  // Comes before `Emit`, so newborns start at age 0, and what remains is younger than its
  // lifetime.
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

  if (!_emitting) return;
  _elapsed += seconds;
  _owed += Rate * seconds;
  // Only whole particles are born and the fraction is carried over: a rate of 10 over 0.25 s owes
  // 2.5, so 2 come now and 3 after the next 0.25 s.
  const int count = static_cast<int>(_owed);
  _owed -= static_cast<float>(count);
  Emit(count);
  if (Loop && Duration > 0) {
    if (_elapsed < Duration) return;
    // Subtracting keeps the overshoot, so the rhythm doesn't drift: 2.1 s into a loop of 2 s
    // leaves 0.1. The new burst is emitted at the next update.
    _elapsed -= Duration;
    _owed += static_cast<float>(Burst);
    return;
  }
  // Without a rate, emission ends right after the burst. With a rate and no duration it goes on
  // until `Stop`, even when `Loop` is set.
  _emitting = Rate > 0 && (Duration <= 0 || _elapsed < Duration);
}

void ParticleSystem::Emit(int count) {
  Random& random = Random::Effects();
  for (int born = 0; born < count; ++born) {
    const Vec3 place = random.InsideUnitSphere() * Shape;
    // Normalizing a zero vector would give NaN, so a particle born at the very centre gets only
    // `Velocity`. `Shape` scales the heading as well: a 0 on Y keeps both birthplace and flight
    // level.
    const Vec3 heading = glm::length(place) > 0 ? glm::normalize(place) * Shape : Vec3(0);
    const Particle particle{.Origin = GetNode().Position(),
                            .Offset = place * Radius,
                            .Velocity = Velocity + heading * DrawFrom(Speed),
                            .Age = 0,
                            .Lifetime = DrawFrom(Lifetime),
                            .Size = DrawFrom(Size),
                            .Angle = DrawFrom(Angle),
                            .Spin = DrawFrom(Spin),
                            .Tint = PicksColor ? random.Pick(Colors) : Ramp(Colors, random.Value())};
    // Particles without a lifetime are dropped, which lets `Particles` divide by it.
    if (particle.Lifetime > 0) _particles.push_back(particle);
  }
}

std::vector<ParticleLook> ParticleSystem::Particles() const {
  const Mat4& toWorld = GetNode().WorldMatrix();
  // Takes the length of the X axis for the whole scale, as a picture's size is one number.
  const float scale = glm::length(toWorld[0]);
  std::vector<ParticleLook> looks;
  looks.reserve(_particles.size());
  for (const Particle& particle : _particles) {
    const float life = particle.Age / particle.Lifetime;
    const Vec3 origin = LeavesTrail ? particle.Origin : Vec3(toWorld[3]);
    // The 0 leaves the node's position out, since `origin` supplies it. Turn and scale are the
    // node's present ones, even for particles that stay behind with `LeavesTrail`.
    looks.push_back({origin + Vec3(toWorld * Vec4(particle.Offset, 0)),
                     particle.Size * Ramp(SizeOverLife, life) * scale, particle.Angle,
                     particle.Tint.WithAlpha(particle.Tint.A * Ramp(AlphaOverLife, life))});
  }
  return looks;
}

void ParticleSystem::Draw(DrawQueue& queue) const {
  if (!Sprite) return;
  const Vec3 right = IsFlat ? Axis::Right : queue.View().Right;
  const Vec3 up = IsFlat ? Axis::Forward : queue.View().Up;
  for (const ParticleLook& look : Particles()) {
    // Half the size, as the axes run from the centre to the edges. At 90 degrees the first axis
    // becomes `up` and the second `-right`, a quarter turn anticlockwise.
    const float cosine = std::cos(glm::radians(look.Angle)) * look.Size / 2;
    const float sine = std::sin(glm::radians(look.Angle)) * look.Size / 2;
    queue.Add(
        {&Sprite->Picture(), look.Position, right * cosine + up * sine, up * cosine - right * sine, look.Tint, Style});
  }
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  // Also lifts a pause; otherwise `Play` on the next enable would resume instead of starting
  // again.
  Stop();
  Clear();
}

}  // namespace Kelvane
