/*
 * Plays the steps of a location's buildings, either with a pair of timelines per step or with
 * triggers on one animator. The base class keeps the step index and hands it to `PlayIdleAt` or
 * `PlayShowAt`, which pass it on to a control object. A show is a wait on a completion token that
 * the end of the timeline, or a timer, completes and `Release` cancels. Idles hide the completion
 * effects; a finished show reveals those of the current step and returns its effect points.
 * `Initialize` has to run first, as it creates the controls.
 */
#include "game/meta/locations/buildings.hpp"

#include <fmt/format.h>

#include "engine/animation/animator.hpp"
#include "engine/animation/timeline_player.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

void BaseBuildingData::Describe(Type<BaseBuildingData>& type) {
  type.Field("Id", &BaseBuildingData::Id);
  type.Field("Transforms", &BaseBuildingData::Transforms);
  type.Field("CompleteEffects", &BaseBuildingData::CompleteEffects);
  type.Field("ShowSound", &BaseBuildingData::ShowSound);
  type.Field("IdleSound", &BaseBuildingData::IdleSound);
}

void TimelineBuildingData::Describe(Type<TimelineBuildingData>& type) {
  type.Bases<BaseBuildingData>();
  type.Field("ShowTimeline", &TimelineBuildingData::ShowTimeline);
  type.Field("IdleTimeline", &TimelineBuildingData::IdleTimeline);
  type.Field("IsWaitIdleBeforeUpgrade", &TimelineBuildingData::IsWaitIdleBeforeUpgrade);
}

void TimelineBuildingControl::Initialize(Ref<TimelinePlayer> showTimeline, Ref<TimelinePlayer> idleTimeline) {
  _showTimeline = showTimeline;
  _idleTimeline = idleTimeline;
  if (TimelinePlayer* show = _showTimeline.Get()) {
    show->RebuildGraph();
    _showTimelineObserver = std::make_unique<TimelineObserver>(*show);
    _disposables += _showTimelineObserver->StateChanged().Subscribe([this](TimelineState state) {
      if (state != TimelineState::Stopped || !_showToken) return;
      // The field is emptied before the token completes, so a waiter that resumes at once and
      // starts another show does not have its new token wiped.
      const CompletionSource<> token = *_showToken;
      _showToken.reset();
      token.TrySetResult();
    });
  }
  if (TimelinePlayer* idle = _idleTimeline.Get()) {
    _idleTimelineObserver = std::make_unique<TimelineObserver>(*idle);
    _disposables += _idleTimelineObserver->StateChanged().Subscribe([this](TimelineState state) {
      if (state == TimelineState::Wrapped) _idleWrapped.OnNext();
    });
    TimelineUtils::WriteAnimatorDefaultValues(*idle);
  }
}

void TimelineBuildingControl::Release() {
  if (_showTimelineObserver) _showTimelineObserver->Release();
  if (_idleTimelineObserver) _idleTimelineObserver->Release();
  _disposables.Dispose();
  // A show that waits would otherwise wait for good.
  if (_showToken) std::exchange(_showToken, std::nullopt)->TrySetCanceled();
}

void TimelineBuildingControl::PlayIdle() {
  if (TimelinePlayer* idle = _idleTimeline.Get()) {
    idle->WrapMode = TimelineWrapMode::Loop;
    idle->Play();
  }
}

void TimelineBuildingControl::StopIdle() {
  if (TimelinePlayer* idle = _idleTimeline.Get()) idle->Stop();
}

// Without a show timeline this goes straight to the idle. The token is stored before `Play`,
// because the stop handler completes whatever token it finds in the field, and the local copy
// stays good to wait on after that handler has emptied it.
Task<> TimelineBuildingControl::PlayShow() {
  if (TimelinePlayer* show = _showTimeline.Get()) {
    const CompletionSource<> token;
    _showToken = token;
    show->SetTime(0);
    show->Play();
    // A show that stops within its first step has already completed the token.
    co_await token.GetTask();
  }
  PlayIdle();
}

void TimelineBuilding::Describe(Type<TimelineBuilding>& type) {
  type.Bases<BaseMetaLocationBuilding<TimelineBuildingData>>();
  type.Field("_isIdleDisabledOnCutscene", &TimelineBuilding::_isIdleDisabledOnCutscene);
}

void TimelineBuilding::Initialize() {
  // One control is added per step, in the order of the data, so a step's index is also its
  // control's index. A step without timelines still gets one, which keeps the two lists aligned.
  for (const TimelineBuildingData& step : UpgradesData()) {
    auto control = std::make_shared<TimelineBuildingControl>();
    control->Initialize(step.ShowTimeline, step.IdleTimeline);
    _disposables += control->IdleWrapped().Subscribe([this] { _idleWrapped.OnNext(); });
    _buildingControls.push_back(std::move(control));
  }
  BaseMetaLocationBuilding::Initialize();
}

void TimelineBuilding::Release() {
  // `Release` also cancels a show still waiting on its token. Clearing the list alone would not
  // end it, since `PlayShowAt` holds its own reference to the control.
  for (const auto& control : _buildingControls) control->Release();
  _buildingControls.clear();
  _disposables.Clear();
  BaseMetaLocationBuilding::Release();
}

void TimelineBuilding::PrepareToCutscene() {
  if (!_isIdleDisabledOnCutscene) return;
  for (const auto& control : _buildingControls) control->StopIdle();
}

TimelineBuildingControl* TimelineBuilding::GetBuildingControl(int index) const {
  return index >= 0 && size_t(index) < _buildingControls.size() ? _buildingControls[size_t(index)].get() : nullptr;
}

void TimelineBuilding::PlayIdleAt(int upgradeIndex) {
  SetCompleteEffectsVisible(false);
  if (TimelineBuildingControl* control = GetBuildingControl(upgradeIndex)) control->PlayIdle();
}

Task<std::vector<Vec3>> TimelineBuilding::PlayShowAt(int upgradeIndex) {
  // The shared pointer is copied because `Release` may clear the list while the show is waiting;
  // the control then lives until this coroutine ends.
  const std::shared_ptr<TimelineBuildingControl> control =
      upgradeIndex >= 0 && size_t(upgradeIndex) < _buildingControls.size() ? _buildingControls[size_t(upgradeIndex)]
                                                                           : nullptr;
  if (!control)
    throw std::out_of_range(fmt::format("{}: TimelineBuilding has no step {}", GetNode().Path(), upgradeIndex));
  // Step 0 has no idle to take over from. For step 1 the idle of step 0 may first finish its
  // round, so that the show starts from the loop's end pose, and is then stopped before the new
  // show plays.
  if (upgradeIndex >= 1) {
    const std::shared_ptr<TimelineBuildingControl> previous = _buildingControls[size_t(upgradeIndex - 1)];
    if (Step(upgradeIndex)->IsWaitIdleBeforeUpgrade) co_await First(previous->IdleWrapped());
    previous->StopIdle();
  }
  co_await control->PlayShow();
  // The effects and the positions come from the base's current step, not from `upgradeIndex`; they
  // agree as long as the building is not upgraded or reset during the show.
  SetCompleteEffectsVisible(true);
  co_return GetBuildingPositions();
}

void AnimatorBuildingControl::Initialize(Animator& animator, std::vector<std::string> upgradesId) {
  _animator = &animator;
  // Hiding a building deactivates its node, and the animator has to keep its state through that.
  animator.KeepStateOnDisable = true;
  animator.WriteDefaultValues();
  _upgradesId = std::move(upgradesId);
  _idleTriggers.clear();
  // Names start at "idle1", stored at position 0. Three steps give "idle1" to "idle3", while the
  // steps' own indices 0, 1 and 2 ask for "idle", "idle1" and "idle2".
  for (size_t step = 1; step <= _upgradesId.size(); ++step) _idleTriggers.push_back(fmt::format("idle{}", step));
}

void AnimatorBuildingControl::Release() {
  _animator = nullptr;
  _upgradesId.clear();
  _idleTriggers.clear();
  if (_showToken) std::exchange(_showToken, std::nullopt)->TrySetCanceled();
}

std::string AnimatorBuildingControl::GetIdleTriggerName(int idleIndex) const {
  if (idleIndex < 1) return "idle";
  return size_t(idleIndex) <= _idleTriggers.size() ? _idleTriggers[size_t(idleIndex - 1)]
                                                   : fmt::format("idle{}", idleIndex);
}

bool AnimatorBuildingControl::HasAnimatorParameter(std::string_view name) const {
  return _animator && _animator->HasParameter(name);
}

void AnimatorBuildingControl::PlayIdle(int upgradeIndex) {
  if (Animator* animator = _animator.Get()) animator->SetTrigger(GetIdleTriggerName(upgradeIndex));
}

namespace {

/// Ends a show once so many seconds of game time have gone by, unless something ended it first.
Task<> FinishShowAfter(CompletionSource<> show, float seconds) {
  co_await Delay(seconds);
  show.TrySetResult();
}

}  // namespace

Task<> AnimatorBuildingControl::PlayShow(int upgradeIndex, bool forceShowTrigger) {
  Animator* animator = _animator.Get();
  if (!animator) co_return;
  // The first step, index 0, sets the trigger only when forced, which `AnimatorBuilding` does for
  // a building that is visible on start. Later steps set it whenever the animator has the
  // parameter.
  if ((forceShowTrigger || upgradeIndex > 0) && animator->HasParameter("show")) animator->SetTrigger("show");
  const CompletionSource<> token;
  _showToken = token;
  Disposable entries;
  if (animator->Controller().empty()) {
    FinishShowAfter(token, DefaultShowTime).Forget();
  } else {
    // Each state entered before the show ends starts its own timer, and the first to run out wins:
    // a 2 s state entered at 0 s and a 1 s state entered at 0.5 s end the show at 1.5 s. The token
    // is captured by value, so a timer can outlast the control.
    entries = animator->OnStateEntered().Subscribe([token](const Animator::StateChange& change) {
      if (!token.IsCompleted()) FinishShowAfter(token, change.Length).Forget();
    });
  }
  co_await token.GetTask();
  // By now `Release` may have emptied the field or another show may have put its token there; a
  // token still being waited on is left alone.
  if (_showToken && _showToken->GetTask().IsCompleted()) _showToken.reset();
}

void AnimatorBuilding::Describe(Type<AnimatorBuilding>& type) {
  type.Bases<BaseMetaLocationBuilding<BaseBuildingData>>();
  type.Field("_isVisibleOnStart", &AnimatorBuilding::_isVisibleOnStart);
}

void AnimatorBuilding::Initialize() {
  _animatorBuildingControl = std::make_shared<AnimatorBuildingControl>();
  std::vector<std::string> ids;
  for (const BaseBuildingData& step : UpgradesData()) ids.push_back(step.Id);
  _animatorBuildingControl->Initialize(GetNode().RequireComponent<Animator>(), std::move(ids));
  BaseMetaLocationBuilding::Initialize();
}

void AnimatorBuilding::Release() {
  // The control stays but loses its animator, so a later idle does nothing and a later show
  // returns at once.
  if (_animatorBuildingControl) _animatorBuildingControl->Release();
  BaseMetaLocationBuilding::Release();
}

void AnimatorBuilding::PlayIdleAt(int upgradeIndex) {
  SetCompleteEffectsVisible(false);
  if (_animatorBuildingControl) _animatorBuildingControl->PlayIdle(upgradeIndex);
}

Task<std::vector<Vec3>> AnimatorBuilding::PlayShowAt(int upgradeIndex) {
  if (_animatorBuildingControl) co_await _animatorBuildingControl->PlayShow(upgradeIndex, _isVisibleOnStart);
  SetCompleteEffectsVisible(true);
  co_return GetBuildingPositions();
}

}  // namespace Kelvane::Zovavod
