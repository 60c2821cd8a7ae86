/*
 * Turns an animal's state changes and bumps into gait, flinches, emojis and effects.
 * UpdateAnimations maps each new state to a reaction, while the mover reports bumps through Hit,
 * SideHit and Punch. Emojis and stars share _headEffect, whose renewal ends whatever was over the
 * head before. The longer reactions run as detached tasks, and Pause, Resume and DeInitialize
 * reach their tweens and effects through the fields that hold them.
 */
#include "game/core_game/view/animal_animator.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/async/waits.hpp"
#include "engine/render/model_renderer.hpp"
#include "game/core_game/effects/effect_pools.hpp"
#include "game/core_game/effects/shock_effect.hpp"
#include "game/core_game/rules/level_progress.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/view/in_game_view.hpp"
#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr int HitLayer = 1;
constexpr float StopWalkDelay = 0.2f;
constexpr Vec3 PunchStrength{0, 0, -0.2f};
constexpr float PunchDuration = 0.5f;
constexpr int PunchVibrato = 2;

}  // namespace

void AnimalAnimator::Describe(Type<AnimalAnimator>& type) {
  type.Bases<MovableAnimator>();
  type.Field("_eatingHideDelay", &AnimalAnimator::_eatingHideDelay);
  type.Field("_eatingDuration", &AnimalAnimator::_eatingDuration);
  type.Field("_moveToWolfDuration", &AnimalAnimator::_moveToWolfDuration);
  type.Field("_moveToWolfDelay", &AnimalAnimator::_moveToWolfDelay);
}

void AnimalAnimator::Construct(ILevelStack& levelStack, ILevelProgress& levelProgress, BalanceConfig& balanceConfig,
                               EffectPools& effectPools) {
  _levelStack = &levelStack;
  _levelProgress = &levelProgress;
  _balanceConfig = &balanceConfig;
  _effectPools = &effectPools;
}

void AnimalAnimator::Initialize(std::shared_ptr<Movable> model, const Observable<>& onBeforeFinishTurn) {
  MovableAnimator::Initialize(std::move(model));
  // The same animator can be initialized again for another model, which must not inherit old
  // bumps.
  _hitCount = 0;
  _disposables += onBeforeFinishTurn.Subscribe([this] {
    if (_levelStack->CheckIfCanMerge(*_model)) PlayEmoji(EmojiType::Love).Forget();
  });
  _disposables += _levelProgress->OnLevelLost().Subscribe([this](LevelLostReason reason) {
    // Relies on the order of ElementState: the states up to and including WaitingFinishLine count
    // as stranded, so a state added among them changes who cries.
    const bool isStranded = _model->State() <= ElementState::WaitingFinishLine;
    if (reason != LevelLostReason::None && isStranded) PlayEmoji(EmojiType::Cry).Forget();
  });
}

void AnimalAnimator::DeInitialize() {
  MovableAnimator::DeInitialize();
  _delayedCall.Kill();
  _punchScaleTween.Kill();
  _headEffect.Cancel();
  StopEffects();
}

void AnimalAnimator::Pause() {
  MovableAnimator::Pause();
  _delayedCall.Pause();
  _punchScaleTween.Pause();
  if (_shockEffect) _shockEffect->Pause();
  if (_model->State() != ElementState::Eaten) SetFrozen(true);
}

void AnimalAnimator::Resume() {
  MovableAnimator::Resume();
  _delayedCall.Play();
  _punchScaleTween.Play();
  if (_shockEffect) _shockEffect->Resume();
  if (_model->State() != ElementState::Eaten) SetFrozen(false);
}

// The cast is to a reference, so a view of another type throws std::bad_cast instead of giving
// null.
AnimalInGameView& AnimalAnimator::View() const { return dynamic_cast<AnimalInGameView&>(*_movableInGameView); }

void AnimalAnimator::UpdateAnimations(ElementState newState, bool fromEvent) {
  switch (newState) {
    case ElementState::Idle:
    case ElementState::Waiting:
    case ElementState::WaitingFinishLine:
    case ElementState::Hinted:
      SetWalking(false);
      break;
    case ElementState::Swiping:
      SetWalking(true);
      break;
    case ElementState::Dizzy:
    case ElementState::WaitingRoad:
      Hit(1, true);
      break;
    case ElementState::DizzyStars:
      // No emoji here, since the stars started next take the same place over the head.
      Hit(1, false);
      PlayStars().Forget();
      Punch();
      break;
    case ElementState::Shocked:
      // A held effect means a shock is still running, and a second one would replace it midway.
      if (fromEvent && !_shockEffect) Shock().Forget();
      break;
    case ElementState::OnRoad:
      // The greeting needs a real change of state; the gait is set either way.
      if (fromEvent) OnReachedRoad();
      SetWalking(true);
      break;
    case ElementState::HitFarmer:
      PlayEmojiForState(ElementState::Dizzy).Forget();
      SetWalking(false);
      break;
    case ElementState::Eaten:
      PlayEmojiForState(ElementState::DizzyStars).Forget();
      SetEaten().Forget();
      break;
    default:
      break;
  }
}

void AnimalAnimator::OnReachedRoad() {
  const bool cameFromPaddock = _model->ElementState.PreviousValue() <= ElementState::Shocked;
  // The exchange stands first so that the count is reset on each arrival, wherever the animal came
  // from. After two bumps it goes from 2 to 0 without a happy emoji; an arrival from the paddock
  // with 0 gets one.
  if (std::exchange(_hitCount, 0) == 0 && cameFromPaddock) PlayEmoji(EmojiType::Happy).Forget();
}

void AnimalAnimator::Hit(float strength, bool withEmoji) {
  ++_hitCount;
  Figure().SetTrigger("Hit");
  Figure().SetLayerWeight(HitLayer, strength);
  if (withEmoji) PlayEmojiForState(_model->State()).Forget();
  DelayedStopWalk();
}

void AnimalAnimator::SideHit(bool counted) {
  // An uncounted side hit still shows the devil, but does not spoil the happy arrival on the road.
  if (counted) ++_hitCount;
  PlayEmoji(EmojiType::Devil).Forget();
}

void AnimalAnimator::Punch() {
  // Finishes a running punch first, so that the new one starts from the rest scale and not from a
  // half-squashed one.
  _punchScaleTween.Complete();
  _punchScaleTween = Tweens::PunchScale(View().ViewData().GetNode(), PunchStrength, PunchDuration, PunchVibrato);
}

void AnimalAnimator::DelayedStopWalk() {
  _delayedCall = Tweens::DelayedCall(GetNode(), StopWalkDelay, [this] {
                   // The state is read when the delay ends, not when it starts, so an animal that
                   // has set off again meanwhile keeps walking.
                   if (IsStatic(_model->State())) SetWalking(false);
                 }).SetUnscaled();
}

Task<> AnimalAnimator::Shock() {
  Figure().SetTrigger("Shock");
  DelayedStopWalk();

  const AnimalViewData& viewData = View().GetAnimalViewData();
  const float duration = _balanceConfig->ElectricShockDuration;
  // Held in the field for the whole shock, so that Pause and Resume can reach it.
  _shockEffect = _effectPools->Get<ShockEffect>();
  _shockEffect->Play(View().HeadPoint(), {viewData.Renderer(), viewData.ShockBones(), viewData.ShockReference()},
                     duration);
  co_await _shockEffect->PlayFadeToRegular(duration);
  // Lets go of the effect, which also allows the next shock to start.
  StopEffects();
}

Task<> AnimalAnimator::SetEaten() {
  SetWalking(false);
  Figure().SetTrigger("Eaten");
  const bool hasClip = Figure().HasState("Eaten");
  if (hasClip) MoveToWolf();
  // By the default values an animal with a clip vanishes after 0.25 seconds, time enough for the
  // slide, and one without after 0.07.
  co_await Delay(hasClip ? _eatingDuration : _eatingHideDelay);
  _headEffect.Cancel();
  View().ViewData().GetNode().SetActive(false);
}

void AnimalAnimator::MoveToWolf() {
  const auto closeIn = [this](float share) {
    // Each step starts from where the animal is now, so the share applies to the distance left.
    // From 8 units away, shares of 0.25, 0.5, 0.75 and 1 leave 6, 3, 0.75 and 0. The last share of
    // 1 lands exactly on the wolf, even if EatenAt has moved the target during the slide.
    View().SetWorldPosition(Lerp(View().WorldPosition(), CurrentWolfPosition, share));
  };
  Tweens::Value(GetNode(), 0.f, 1.f, _moveToWolfDuration, closeIn).SetEase(Ease::Linear).SetDelay(_moveToWolfDelay);
}

Task<> AnimalAnimator::PlayEmoji(EmojiType type) {
  const CancellationToken token = _headEffect.Renew();
  // Of several feelings in one frame only the last is shown.
  co_await Yield(FramePhase::EndOfFrame, token);
  // Borrowed after the wait, so an emoji that was replaced within the frame takes nothing from the
  // pool.
  const auto effect = _effectPools->Get<EmojiEffect>();
  co_await effect->PlayEmoji(type, View().HeadPoint(), token);
}

Task<> AnimalAnimator::PlayEmojiForState(ElementState state) {
  // Unlike PlayEmoji this shows at once, and the renewal also drops a PlayEmoji still waiting for
  // the end of the frame.
  const CancellationToken token = _headEffect.Renew();
  const auto effect = _effectPools->Get<EmojiEffect>();
  co_await effect->PlayEmojiForState(state, View().HeadPoint(), token);
}

Task<> AnimalAnimator::PlayStars() {
  const CancellationToken token = _headEffect.Renew();
  // The local keeps the effect borrowed until its play has ended or been cancelled.
  const auto effect = _effectPools->Get<HeadStarsEffect>();
  co_await effect->Play(View().HeadPoint(), token);
}

}  // namespace Kelvane::Zovavod
