#pragma once

#include "engine/animation/tween.hpp"
#include "game/core_game/effects/borrowed.hpp"
#include "game/core_game/effects/head_effects.hpp"
#include "game/core_game/movement/animal_reactions.hpp"
#include "game/core_game/view/movable_animator.hpp"

namespace Kelvane::Zovavod {

class AnimalInGameView;
class BalanceConfig;
class EffectPools;
class ILevelProgress;
class ILevelStack;
class ShockEffect;

/// An animal's gait, its flinches, and what shows over its head: one emoji or ring of stars at a time.
class AnimalAnimator final : public MovableAnimator, public IAnimalReactions {
 public:
  static void Describe(Type<AnimalAnimator>& type);
  void Construct(ILevelStack& levelStack, ILevelProgress& levelProgress, BalanceConfig& balanceConfig,
                 EffectPools& effectPools);

  /// `onBeforeFinishTurn` is the mover's.
  void Initialize(std::shared_ptr<Movable> model, const Observable<>& onBeforeFinishTurn);
  void DeInitialize() override;
  void Pause() override;
  void Resume() override;

  void Hit(float strength, bool withEmoji) override;
  void SideHit(bool counted) override;
  /// The bumps since it last reached the road; with none it is happy to get there.
  int HitCount() const { return _hitCount; }
  void Punch() override;
  void EatenAt(Vec3 wolfPosition) override { CurrentWolfPosition = wolfPosition; }
  void PlayGoodEmoji() { PlayEmoji(EmojiEffect::PickGoodEmoji()).Forget(); }
  /// Ends a shock's look.
  void StopEffects() { _shockEffect = {}; }

  /// Where the animal slides to once it is eaten.
  Vec3 CurrentWolfPosition{0};

 protected:
  void UpdateAnimations(ElementState newState, bool fromEvent) override;

 private:
  using MovableAnimator::Initialize;

  AnimalInGameView& View() const;
  void OnReachedRoad();
  void DelayedStopWalk();
  Task<> Shock();
  Task<> SetEaten();
  void MoveToWolf();
  Task<> PlayEmoji(EmojiType type);
  Task<> PlayEmojiForState(ElementState state);
  Task<> PlayStars();

  /// Until an eaten animal vanishes, without and with a clip for it.
  float _eatingHideDelay = 0.07f;
  float _eatingDuration = 0.25f;
  float _moveToWolfDuration = 0.25f;
  float _moveToWolfDelay = 0;

  ILevelStack* _levelStack = nullptr;
  ILevelProgress* _levelProgress = nullptr;
  BalanceConfig* _balanceConfig = nullptr;
  EffectPools* _effectPools = nullptr;

  /// Since the animal last reached the road.
  int _hitCount = 0;
  Tween _punchScaleTween;
  Tween _delayedCall;
  Borrowed<ShockEffect> _shockEffect;
  CancellationSource _headEffect;
};

}  // namespace Kelvane::Zovavod
