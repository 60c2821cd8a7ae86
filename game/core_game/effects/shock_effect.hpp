#pragma once

#include <vector>

#include "engine/animation/tween.hpp"
#include "game/core_game/effects/following_effect.hpp"

namespace Kelvane {
class ModelRenderer;
class ParticleSystem;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// Where, and how large, the sparks and the smoke of a shock are on an animal.
class ShockEffectReference final : public Component {
 public:
  static void Describe(Type<ShockEffectReference>& type);

  Ref<Node> SparksTransform;
  Ref<Node> SmokeTransform;
};

/// Particles that live as long as a shock lasts, and so show what is left of it.
class StarsTimerAnimation final : public Component {
 public:
  static void Describe(Type<StarsTimerAnimation>& type);

  void Play(float duration);
  void Stop();
  void Pause();
  void Resume();

 private:
  std::vector<Ref<ParticleSystem>> _particleSystems;
};

/// What a shock takes hold of on an animal. Only the renderer is needed.
struct ShockEffectData {
  Ref<ModelRenderer> SkinRenderer;
  Ref<Node> Bones;
  Ref<ShockEffectReference> ShockReference;
};

/// An animal that touched an electric fence: it flashes its bones, stands sooty and smoking, then fades back. Giving
/// the effect back ends all that at once.
class ShockEffect final : public FollowingEffect {
 public:
  static void Describe(Type<ShockEffect>& type);

  void Play(Node& head, ShockEffectData data, float duration);
  /// The animal has its own colours again after `delay`. Cancelled if the effect is given back before.
  Task<> PlayFadeToRegular(float delay);
  void Pause();
  void Resume();

  void LateUpdate() override;

 protected:
  void OnDisable() override;

 private:
  void ShowBones(bool shown);
  void SetShockedLook(bool shown);
  void SetSkinFade(float amount);

  Ref<Node> _shockedEffect;
  Ref<ParticleSystem> _sparksParticles;
  Ref<ParticleSystem> _smokeParticles;
  Ref<StarsTimerAnimation> _starsTimerAnimation;
  float _blinkingInterval = 0.1f;
  int _blinkingDuration = 1;
  float _fadeDuration = 1;
  float _starsExtraDuration = 0;
  /// Covers the animal by its alpha.
  Color _fadeColor;

  ShockEffectData _data;
  Tween _loopSequence;
  Tween _fadeSequence;
};

}  // namespace Kelvane::Zovavod
