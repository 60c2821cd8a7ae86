/*
 * Points an arrow at a refill popup's button and ties its motion to the popup's state.
 * SetNormalState arms it: the arrow flies in, then repeats an idle nudge, while a one-time state
 * subscription waits to hide it. The no-internet, error and accept paths disarm it before the base
 * class acts, and a later normal state arms it afresh. Show creates the cancellation source that
 * the motions of a showing run on, and Hide cancels it.
 */
#include "game/offers/free_arrow.hpp"

#include <fmt/format.h>

#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod::FreeArrowClasses {

void ArrowFlyConfig::Describe(Type<ArrowFlyConfig>& type) {
  type.Field("PlayTime", &ArrowFlyConfig::PlayTime);
  type.Field("TargetPosition", &ArrowFlyConfig::TargetPosition);
  type.Field("SpeedCurve", &ArrowFlyConfig::SpeedCurve);
}

void ArrowAnimationController::Describe(Type<ArrowAnimationController>& type) {
  type.Bases<Component>();
  type.Field("_transform", &ArrowAnimationController::_transform);
  type.Field("_arrowFly", &ArrowAnimationController::_arrowFly);
}

Task<> ArrowAnimationController::Play(CancellationSource cancellation) {
  const ArrowFlyConfig& config = *_arrowFly;
  // The start is read once, from `_transform`, while the node that moves is the component's own.
  const Vec3 from = _transform->LocalPosition();
  const Vec3 target = config.TargetPosition;
  Node& node = GetNode();
  // The factor is eased by the curve and not clamped, so the arrow may overshoot and come back.
  const Tween tween =
      Tweens::Custom(node, config.PlayTime, [&node, from, target] {
        // From x 100 to 200, a factor of 1.1 gives 210.
        return [&node, from, target](float f) {
          node.SetLocalPosition({from.x + (target.x - from.x) * f, from.y + (target.y - from.y) * f, target.z});
        };
      }).SetEase(config.SpeedCurve);
  co_await tween.AsTask(cancellation.Token()).UnlessCanceled();
}

void ArrowController::Describe(Type<ArrowController>& type) {
  type.Bases<Component>();
  type.Field("_flyIn", &ArrowController::_flyIn);
  type.Field("_idle", &ArrowController::_idle);
  type.Field("_delayBetweenIdle", &ArrowController::_delayBetweenIdle);
}

// Remembered so that Hide can undo whatever the motions did to the position.
void ArrowController::Awake() { _startPosition = GetNode().LocalPosition(); }

Task<> ArrowController::Show() {
  // A cancelled source stays cancelled, so each showing needs a new one.
  _cancellation.emplace();
  // `_cancellation` may already belong to a newer showing when the fly-in ends. This copy tells
  // whether the showing that began here is still wanted, and only then does its idle loop start.
  const CancellationSource showing = *_cancellation;
  GetNode().SetActive(true);
  co_await _flyIn->Play(showing);
  if (!showing.IsCancellationRequested()) Idle().Forget();
}

Task<> ArrowController::Idle() {
  // Each check reads the current showing's source, so a loop outlives a hide that is followed by a new show.
  while (_cancellation && !_cancellation->IsCancellationRequested()) {
    co_await Delay(_delayBetweenIdle, Clock::Scaled);
    // A hide can come during the delay, and a nudge after it would move an arrow that was already
    // put back.
    if (!_cancellation || _cancellation->IsCancellationRequested()) break;
    co_await _idle->Play(*_cancellation);
  }
}

void ArrowController::Hide() {
  // Nothing to cancel if the arrow was never shown, which lets Disarm run at any time.
  if (_cancellation) _cancellation->Cancel();
  GetNode().SetActive(false);
  GetNode().SetLocalPosition(_startPosition);
}

}  // namespace Kelvane::Zovavod::FreeArrowClasses

namespace Kelvane::Zovavod {

using Core::PanelState;

void SingleBoosterRefillWithFreePopup::Describe(Type<SingleBoosterRefillWithFreePopup>& type) {
  type.Bases<SingleBoosterRefillPopup>();
  type.Field("_arrow", &SingleBoosterRefillWithFreePopup::_arrow);
}

void SingleBoosterRefillWithFreePopup::SetNormalState() {
  SingleBoosterRefillPopup::SetNormalState();
  // Entering the normal state again while armed neither restarts the arrow nor adds a second
  // subscription.
  if (_armed) return;
  _armed = true;
  // Passes over the first value the stream delivers, then reacts once to whichever of Hiding or
  // Hide comes first. It captures the arrow's reference, not the popup.
  _arrowDisposable =
      State()
          .Skip(1)
          .Where([](PanelState state) { return state == PanelState::Hide || state == PanelState::Hiding; })
          .Take(1)
          .Subscribe([arrow = _arrow](PanelState) {
            if (arrow) arrow->Hide();
          });
  _arrow->Show().Forget();
}

void SingleBoosterRefillWithFreePopup::Disarm() {
  _arrowDisposable.Dispose();
  _arrow->Hide();
  // Cleared so that a return to the normal state, as after a retry, shows the arrow again.
  _armed = false;
}

void SingleBoosterRefillWithFreePopup::SetNoInternetState() {
  Disarm();
  SingleBoosterRefillPopup::SetNoInternetState();
}

void SingleBoosterRefillWithFreePopup::SetErrorState() {
  Disarm();
  SingleBoosterRefillPopup::SetErrorState();
}

void SingleBoosterRefillWithFreePopup::Accept() {
  Disarm();
  SingleBoosterRefillPopup::Accept();
}

void SingleBoosterRefillWithFreePopup::DeInitialize() {
  // The arrow itself was hidden when hiding began.
  _arrowDisposable.Dispose();
  // Lets the popup arm the arrow again if it is initialized once more.
  _armed = false;
  SingleBoosterRefillPopup::DeInitialize();
}

void RewardLimitedBoosterRefillPopup::Describe(Type<RewardLimitedBoosterRefillPopup>& type) {
  type.Bases<SingleBoosterRefillWithFreePopup>();
}

void RewardLimitedBoosterRefillPopup::Construct(BalanceConfig& balanceConfig, BoostersProfile& boostersProfile) {
  _balanceConfig = &balanceConfig;
  _boostersProfile = &boostersProfile;
}

void RewardLimitedBoosterRefillPopup::SetNormalState() {
  SingleBoosterRefillWithFreePopup::SetNormalState();
  // Both numbers stay 0 unless the bonus is a revive.
  int used = 0;
  int limit = 0;
  if (CurrentBonusType == BonusType::Revive) {
    used = _boostersProfile->GetRewardReviveUsed();
    limit = _balanceConfig->RevivesByRewardLimited.LevelLimit;
  }
  // Appends to the text the message holds at this moment: "Go on?" with 1 used of 3 becomes "Go
  // on? 1/3".
  _message->SetText(fmt::format("{} {}/{}", _message->GetText(), used, limit));
}

}  // namespace Kelvane::Zovavod
