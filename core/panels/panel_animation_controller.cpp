/*
 * Moves a panel between hidden, showing, shown and hiding, and plays its animators on the way.
 * Each show or hide renews the phase, which cancels the token of the one before; an overtaken run
 * sees that after its wait and leaves the state to its successor. Show and hide share one frame
 * loop that triggers animators by delay and waits for them to arrive.
 */
#include "core/panels/panel_animation_controller.hpp"

#include <algorithm>
#include <utility>

#include "engine/async/waits.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane::Core {

Task<> PanelAnimationController::ShowAsync(std::function<Task<>()> initialize, bool instantShow) {
  if (_state.Value() != PanelState::Hide) Refuse("show");
  const CancellationToken phase = _phase.Renew();
  _state.Set(PanelState::Showing);
  _panel.GetNode().SetActive(true);
  // Set before the wait, so that a panel ended in the middle of its initializers is still
  // deinitialized.
  _initialized = true;
  co_await initialize();

  std::vector<Step> steps;
  for (const PanelAnimator& animator : _animators)
    steps.push_back({&animator, instantShow ? 0 : animator.ShowConfig.Delay});
  const auto play = [instantShow](const PanelAnimator& animator) { animator.PlayShow(instantShow); };
  co_await AnimationTask(std::move(steps), play, &PanelAnimator::IsShowed, phase);
  if (!phase.IsCancellationRequested()) _state.Set(PanelState::Show);
}

Task<> PanelAnimationController::HideAsync(std::function<void()> deInitialize, bool instantHide) {
  // A hide during a show cancels the show and passes through Show for one frame, so that observers
  // see the full sequence of states.
  if (_state.Value() == PanelState::Showing) {
    _phase.Renew();
    _state.Set(PanelState::Show);
    co_await NextFrame();
    // Another hide may have got in meanwhile; this one then ends with it.
    if (IsHiddenOrHiding(_state.Value())) co_return co_await WaitForValue<PanelState>(_state, PanelState::Hide);
  }
  if (_state.Value() != PanelState::Show) Refuse("hide");
  const CancellationToken phase = _phase.Renew();
  _state.Set(PanelState::Hiding);

  const auto isInstant = [instantHide](const PanelAnimator& animator) {
    return instantHide || animator.HideConfig.UseInstance;
  };
  std::vector<Step> steps;
  for (const PanelAnimator& animator : _animators) {
    if (!isInstant(animator)) steps.push_back({&animator, animator.HideConfig.Delay});
  }
  const auto play = [](const PanelAnimator& animator) { animator.PlayHide(false); };
  co_await AnimationTask(std::move(steps), play, &PanelAnimator::IsHidden, phase);
  if (phase.IsCancellationRequested()) co_return;

  // The instant ones were left out of the steps and jump only now, so they stay in view until the
  // animated ones have finished.
  for (const PanelAnimator& animator : _animators) {
    if (isInstant(animator)) animator.PlayHide(true);
  }
  // The exchange allows one deinitialization for each show. A failure in it is only logged, so the
  // panel still gets to Hide.
  if (std::exchange(_initialized, false)) RunAndLogFailure(deInitialize);
  if (!phase.IsCancellationRequested()) _state.Set(PanelState::Hide);
}

void PanelAnimationController::Terminate(const std::function<void()>& deInitialize) {
  if (_state.Value() == PanelState::Hiding)
    return Log::Error("Panel state is hiding, and you are trying to terminate it.");
  End(deInitialize);
}

// Cancels whatever is running and passes through both states without waiting, so observers still
// get Hiding before Hide. On a hidden panel it does nothing.
void PanelAnimationController::End(const std::function<void()>& deInitialize) {
  if (_state.Value() == PanelState::Hide) return;
  _phase.Renew();
  _state.Set(PanelState::Hiding);
  _state.Set(PanelState::Hide);
  if (std::exchange(_initialized, false)) deInitialize();
}

// Steps point into the panel's animator list, which must not be resized meanwhile. A cancelled run
// returns normally, so callers have to check the token themselves.
Task<> PanelAnimationController::AnimationTask(std::vector<Step> steps, std::function<void(const PanelAnimator&)> play,
                                               bool (PanelAnimator::*hasArrived)() const, CancellationToken token) {
  std::vector<Step> waiting = steps;
  for (float elapsed = 0; !token.IsCancellationRequested(); elapsed += Time::Delta()) {
    // Each step is played once and then dropped. With frames of 0.1 seconds, a delay of 0 plays in
    // the first pass and one of 0.25 in the fourth, at 0.3.
    std::erase_if(waiting, [&](const Step& step) {
      if (step.Delay <= elapsed) play(*step.Animator);
      return step.Delay <= elapsed;
    });
    // Without steps this holds in the first pass, and the task ends without waiting a frame.
    if (waiting.empty() && std::ranges::all_of(steps, hasArrived, &Step::Animator)) break;
    co_await NextFrame();
  }
}

void PanelAnimationController::Refuse(std::string_view action) const {
  throw Error(fmt::format("Can't {} Panel {} from state {}", action, _panel.GetNode().Name(), NameOf(_state.Value())));
}

}  // namespace Kelvane::Core
