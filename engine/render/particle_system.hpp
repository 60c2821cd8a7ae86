#pragma once

#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/quad_painter.hpp"
#include "engine/render/sprite.hpp"

namespace Kelvane {

/// A particle as it looks now, in the world.
struct ParticleLook {
  Vec3 Position;
  float Size;
  /// Degrees, anticlockwise.
  float Angle;
  Color Tint;
};

/// Emits small pictures that face the viewer. Lengths are in its node's space, so it serves in a canvas as well as in
/// the world; on the layer `UI` it leaves the painting to the canvas. A pair of numbers is a range to draw from, and a
/// list "over life" has its values evenly spread from birth to death.
class ParticleSystem final : public Drawable {
 public:
  static void Describe(Type<ParticleSystem>& type);

  /// Resumes if paused; otherwise starts emitting afresh.
  void Play();
  /// Stops emitting. The particles live out their time.
  void Stop();
  void Pause();
  void Clear() { _particles.clear(); }
  bool IsPlaying() const { return _emitting && !_paused; }
  bool IsPaused() const { return _paused; }
  bool HasParticles() const { return !_particles.empty(); }

  std::vector<ParticleLook> Particles() const;
  void Draw(DrawQueue& queue) const override;
  void LateUpdate() override;

  Asset<Kelvane::Sprite> Sprite;
  QuadStyle Style;
  /// Lies flat on the ground instead.
  bool IsFlat = false;

  bool PlayOnEnable = true;
  bool Unscaled = false;
  /// So many at the start, then `Rate` a second for `Duration` seconds, or until stopped if that is 0.
  int Burst = 0;
  float Rate = 0;
  float Duration = 0;
  /// Starts again, burst and all, each time `Duration` is over.
  bool Loop = false;
  /// Particles stay where they were born when the node moves on.
  bool LeavesTrail = false;

  /// They start within `Radius` of the node and fly away from it, both scaled along each axis by `Shape`.
  float Radius = 0;
  Vec3 Shape{1};
  Vec2 Speed{0};
  /// Added to every start.
  Vec3 Velocity{0};
  Vec3 Gravity{0};
  /// The share of its speed that a particle loses in a second, as a rate.
  float Drag = 0;

  Vec2 Lifetime{1};
  Vec2 Size{1};
  Vec2 Angle{0};
  /// Degrees a second.
  Vec2 Spin{0};
  /// Each particle takes a colour from anywhere along these; one of them, with `PicksColor`.
  std::vector<Color> Colors{Color{}};
  bool PicksColor = false;
  std::vector<float> SizeOverLife{1};
  std::vector<float> AlphaOverLife{1};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    /// Of the node at its birth, in the world.
    Vec3 Origin;
    Vec3 Offset;
    Vec3 Velocity;
    float Age, Lifetime, Size, Angle, Spin;
    Color Tint;
  };

  void Emit(int count);

  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _paused = false;
  float _elapsed = 0;
  float _owed = 0;
};

}  // namespace Kelvane
