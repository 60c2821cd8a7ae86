/*
 * Drives a picture's alpha along curves and plays particles beside it. `PlayGlow` runs one flash
 * to its end, while `PlayLoopedGlow` starts `LoopGlow`, which repeats `Highlight` until its token
 * is cancelled. Stopping, restarting and destroying all cancel through the one token source.
 */
#include "game/meta/home/buttons/button_glow_animation.hpp"

#include <algorithm>

#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/graphics/image.hpp"

namespace Kelvane::Zovavod {

void ButtonGlowAnimation::Describe(Type<ButtonGlowAnimation>& type) {
  type.Bases<Component>();
  type.Field("_particles", &ButtonGlowAnimation::_particles);
  type.Field("_image", &ButtonGlowAnimation::_image);
  type.Field("_highlightCurve", &ButtonGlowAnimation::_highlightCurve);
  type.Field("_bounceCurve", &ButtonGlowAnimation::_bounceCurve);
  type.Field("_appearCurve", &ButtonGlowAnimation::_appearCurve);
  type.Field("_highlightDuration", &ButtonGlowAnimation::_highlightDuration);
  type.Field("_bounceDuration", &ButtonGlowAnimation::_bounceDuration);
  type.Field("_highlightDelay", &ButtonGlowAnimation::_highlightDelay);
}

void ButtonGlowAnimation::Initialize() { _image->Tint = _image->Tint.WithAlpha(0); }

void ButtonGlowAnimation::PlayLoopedGlow() {
  StopLoopedGlow();
  // A cancelled source stays cancelled, so each loop needs a new one.
  _tokenSource = CancellationSource();
  LoopGlow(_tokenSource.Token()).Forget();
}

void ButtonGlowAnimation::StopLoopedGlow() {
  StopParticles();
  _tokenSource.Cancel();
}

Task<> ButtonGlowAnimation::PlayGlow() {
  StartParticles(_highlightDelay, /*loop=*/false).Forget();
  // The empty token means that `StopLoopedGlow` does not cut the picture's flash short. The task
  // ends with the picture and does not wait for the particles.
  co_await Highlight(_highlightCurve, _highlightDuration, _highlightDelay, {});
}

Task<> ButtonGlowAnimation::Highlight(Curve curve, float duration, float delay, CancellationToken token) {
  const Color color = _image->Tint;
  const Tween tween = Tweens::Value(GetNode(), 0.f, 1.f, duration, [this, curve, color](float t) {
                        // The clamp keeps a curve that overshoots within a valid alpha.
                        _image->Tint = color.WithAlpha(std::clamp(curve.Evaluate(t), 0.f, 1.f));
                      }).SetDelay(delay);
  // Completing the tween lets the wait below end, so `LoopGlow` can reach its check of the token
  // and finish.
  const Disposable jump = token.Register([tween] { tween.Complete(); });
  co_await tween;
}

Task<> ButtonGlowAnimation::LoopGlow(CancellationToken token) {
  StartParticles(0, /*loop=*/true).Forget();
  _isAnimating = true;
  // The picture appears in half the time of a pulse: 0.5 seconds when `_bounceDuration` is 1.
  co_await Highlight(_appearCurve, _bounceDuration * 0.5f, 0, token);
  while (!token.IsCancellationRequested()) co_await Highlight(_bounceCurve, _bounceDuration, 0, token);
  _isAnimating = false;
  if (!_isDestroyed) _image->Tint = _image->Tint.WithAlpha(0);
}

Task<> ButtonGlowAnimation::StartParticles(float delay, bool loop) {
  co_await Delay(delay);
  for (const Ref<ParticleSystem>& particles : _particles) {
    // Set on each start, because the flash and the loop share the same particle systems.
    particles->Loop = loop;
    particles->Play();
  }
}

void ButtonGlowAnimation::StopParticles() {
  if (_isDestroyed) return;
  for (const Ref<ParticleSystem>& particles : _particles) {
    particles->Stop();
    particles->Clear();
  }
}

void ButtonGlowAnimation::OnDestroy() {
  // Set before cancelling, since the cancelled loop goes on to its last lines and reads this flag
  // before it clears the tint.
  _isDestroyed = true;
  _tokenSource.Cancel();
}

}  // namespace Kelvane::Zovavod
