/*
 * Shows a shocked animal: skin cover and bones blink together, then the bones go, the cover stays
 * and the stars start. `PlayFadeToRegular` later takes the cover off. The bones and the skin
 * belong to the animal and are reached through `_data`, so they have to be put back before the
 * effect lets go of it.
 */
#include "game/core_game/effects/shock_effect.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {
namespace {

void Match(const ParticleSystem& particles, const Node& reference) {
  particles.GetNode().SetPosition(reference.Position());
  // The effect turns with the head, so the rotation is reset to keep sparks and smoke upright.
  particles.GetNode().SetRotation(NoRotation);
  particles.GetNode().SetLocalScale(reference.LocalScale());
}

}  // namespace

void StarsTimerAnimation::Describe(Type<StarsTimerAnimation>& type) {
  type.Bases<Component>();
  type.Field("_particleSystems", &StarsTimerAnimation::_particleSystems);
}

void StarsTimerAnimation::Play(float duration) {
  GetNode().SetActive(true);
  for (const auto& particles : _particleSystems) {
    // The stars live as long as the timer runs, which is why the lifetime is set before they
    // start.
    particles->Lifetime = Vec2(duration);
    particles->Play();
  }
}

void StarsTimerAnimation::Stop() { GetNode().SetActive(false); }

void StarsTimerAnimation::Pause() {
  for (const auto& particles : _particleSystems) particles->Pause();
}

void StarsTimerAnimation::Resume() {
  for (const auto& particles : _particleSystems) {
    // Starts just those that were paused, so stars that are not due yet do not appear early.
    if (particles->IsPaused()) particles->Play();
  }
}

void ShockEffectReference::Describe(Type<ShockEffectReference>& type) {
  type.Bases<Component>();
  type.Field("SparksTransform", &ShockEffectReference::SparksTransform);
  type.Field("SmokeTransform", &ShockEffectReference::SmokeTransform);
}

void ShockEffect::Describe(Type<ShockEffect>& type) {
  type.Bases<FollowingEffect>();
  type.Field("_shockedEffect", &ShockEffect::_shockedEffect);
  type.Field("_sparksParticles", &ShockEffect::_sparksParticles);
  type.Field("_smokeParticles", &ShockEffect::_smokeParticles);
  type.Field("_starsTimerAnimation", &ShockEffect::_starsTimerAnimation);
  type.Field("_blinkingInterval", &ShockEffect::_blinkingInterval);
  type.Field("_blinkingDuration", &ShockEffect::_blinkingDuration);
  type.Field("_fadeDuration", &ShockEffect::_fadeDuration);
  type.Field("_starsExtraDuration", &ShockEffect::_starsExtraDuration);
  type.Field("_fadeColor", &ShockEffect::_fadeColor);
}

void ShockEffect::Play(Node& head, ShockEffectData data, float duration) {
  // Must come before `Follow`, which already places sparks and smoke by it, and before
  // `SetShockedLook`, which changes the animal through it.
  _data = std::move(data);
  // A pooled effect may still have the stars of its last use, and now they are not due until the
  // blinking ends.
  _starsTimerAnimation->Stop();
  Follow(head);
  SetShockedLook(true);
  _shockedEffect->SetActive(true);

  // One blink is an interval off and an interval on. A duration of 2 with an interval of 0.25
  // gives 2 / 0.25 / 2 = 4 blinks; with 0.3 it gives 3.33, cut to 3. A duration too short for one
  // blink still gives one.
  const int blinks = std::max(static_cast<int>(static_cast<float>(_blinkingDuration) / _blinkingInterval / 2), 1);
  _loopSequence = Tweens::Sequence(GetNode())
                      .AppendInterval(_blinkingInterval)
                      .AppendCallback([this] { SetShockedLook(false); })
                      .AppendInterval(_blinkingInterval)
                      .AppendCallback([this] { SetShockedLook(true); })
                      .SetLoops(blinks)
                      .OnComplete([this, duration] {
                        // The last blink ends with the look on. Only the bones are hidden, so the
                        // skin stays covered until the fade.
                        ShowBones(false);
                        _starsTimerAnimation->Play(_starsExtraDuration + duration);
                      });
}

Task<> ShockEffect::PlayFadeToRegular(float delay) {
  // The wait is shortened so that the fade ends at `delay`: with a delay of 3 and a fade of 0.5 it
  // starts at 2.5. A delay shorter than the fade starts it at once, and it then ends later than
  // `delay`.
  _fadeSequence = Tweens::Value(GetNode(), 1.f, 0.f, _fadeDuration, [this](float amount) {
                    SetSkinFade(amount);
                  }).SetDelay(std::max(delay - _fadeDuration, 0.f));
  co_await _fadeSequence;
  // The cover is already at 0 here; this also hides the bones if they are still shown.
  SetShockedLook(false);
  _shockedEffect->SetActive(false);
}

void ShockEffect::Pause() {
  // Both sequences stop, so a fade still waiting for its delay is put off as well.
  _loopSequence.Pause();
  _fadeSequence.Pause();
  _starsTimerAnimation->Pause();
}

void ShockEffect::Resume() {
  _loopSequence.Play();
  _fadeSequence.Play();
  _starsTimerAnimation->Resume();
}

void ShockEffect::LateUpdate() {
  // Moves the effect itself first; sparks and smoke are then set to the animal's own points, if it
  // has them.
  FollowingEffect::LateUpdate();
  if (!_data.ShockReference) return;
  Match(*_sparksParticles, *_data.ShockReference->SparksTransform);
  Match(*_smokeParticles, *_data.ShockReference->SmokeTransform);
}

void ShockEffect::OnDisable() {
  FollowingEffect::OnDisable();
  // Needs `_data`, so it comes before the reset. Otherwise an animal whose shock is cut short
  // would keep its cover and bones. Once `_data` is empty, a late callback finds no animal to
  // change.
  SetShockedLook(false);
  _data = {};
}

void ShockEffect::ShowBones(bool shown) {
  if (_data.Bones) _data.Bones->SetActive(shown);
}

void ShockEffect::SetShockedLook(bool shown) {
  ShowBones(shown);
  SetSkinFade(shown ? 1 : 0);
}

void ShockEffect::SetSkinFade(float amount) {
  // Scales the color's own alpha: 0.8 at an amount of 0.5 gives 0.4.
  if (_data.SkinRenderer) _data.SkinRenderer->Cover = _fadeColor.WithAlpha(_fadeColor.A * amount);
}

}  // namespace Kelvane::Zovavod
