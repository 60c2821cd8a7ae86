#pragma once

#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Image;
class ParticleSystem;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// A glow picture with particles behind a button, flashed once or pulsing until it is stopped.
class ButtonGlowAnimation final : public Component {
 public:
  static void Describe(Type<ButtonGlowAnimation>& type);

  bool IsAnimating() const { return _isAnimating; }

  /// Hides the picture, keeping its colour.
  void Initialize();
  /// Pulses until `StopLoopedGlow`, a new loop or the end of the node.
  void PlayLoopedGlow();
  void StopLoopedGlow();
  Task<> PlayGlow();
  /// The picture's alpha follows the curve for `duration` seconds after `delay`; a cancelled token jumps to the end.
  Task<> Highlight(Curve curve, float duration, float delay, CancellationToken token);

 protected:
  void OnDestroy() override;

 private:
  Task<> LoopGlow(CancellationToken token);
  Task<> StartParticles(float delay, bool loop);
  void StopParticles();

  std::vector<Ref<ParticleSystem>> _particles;
  Ref<Image> _image;
  Curve _highlightCurve;
  Curve _bounceCurve;
  Curve _appearCurve;
  float _highlightDuration = 1;
  float _bounceDuration = 1;
  float _highlightDelay = 0;

  CancellationSource _tokenSource;
  bool _isDestroyed = false;
  bool _isAnimating = false;
};

}  // namespace Kelvane::Zovavod
