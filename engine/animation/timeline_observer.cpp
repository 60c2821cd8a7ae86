/*
 * Turns the events and the moving time of a player into one stream of Played, Wrapped and Stopped.
 * Played switches polling on, Paused and Stopped switch it off, and each poll compares the time
 * with the one kept from before. A poll that finds the player gone ends the watching.
 */
#include "engine/animation/timeline_observer.hpp"

#include "engine/animation/animator.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/scene/node.hpp"

namespace Kelvane {

void DescribeEnum(Enum<TimelineState>& values) {
  using enum TimelineState;
  values.Add(Played, "Played").Add(Wrapped, "Wrapped").Add(Stopped, "Stopped");
}

TimelineObserver::TimelineObserver(TimelinePlayer& timeline) : _timeline(&timeline) {
  _handlers += timeline.Played().Subscribe([this] { OnPlayed(); });
  _handlers += timeline.Stopped().Subscribe([this] { OnStopped(); });
  _handlers += timeline.Paused().Subscribe([this] { _isPlaying = false; });
  // On the player's own step: a frame without one leaves the time where it was, which is no wrap.
  _updateDisposable = FrameLoop::Current().Every(FramePhase::FixedUpdate, [this] {
    if (_isPlaying) Poll();
  });
}

void TimelineObserver::Release() {
  _handlers.Dispose();
  _updateDisposable.Dispose();
}

void TimelineObserver::OnPlayed() {
  _lastTime = _timeline->Time();
  _isPlaying = true;
  _stateChanged.OnNext(TimelineState::Played);
}

void TimelineObserver::OnStopped() {
  _lastTime = std::numeric_limits<double>::lowest();
  _isPlaying = false;
  _stateChanged.OnNext(TimelineState::Stopped);
}

void TimelineObserver::Poll() {
  if (!_timeline) return Release();
  const double time = _timeline->Time();
  // A loop from 4 back to 0.02 advances by -3.98 and a Hold resting on 4 by 0; both lie below
  // Epsilon.
  if (time > 0 && time - _lastTime < Epsilon) {
    _stateChanged.OnNext(TimelineState::Wrapped);
    // The subscribers have just run and may have destroyed the player, so it is tested again here
    // and below.
    if (_timeline && _timeline->WrapMode == TimelineWrapMode::Hold) OnStopped();
  }
  _lastTime = _timeline ? _timeline->Time() : time;
}

void TimelineUtils::WriteAnimatorDefaultValues(TimelinePlayer& timeline) {
  if (!timeline.Timeline()) return;
  for (size_t output = 0; output < timeline.Timeline()->Tracks.size(); ++output) {
    const Node* bound = timeline.BindingOf(output);
    Animator* animator = bound ? bound->GetComponent<Animator>() : nullptr;
    // The flag doubles as the mark of work done: an animator bound by two tracks is written once.
    if (!animator || animator->KeepStateOnDisable) continue;
    animator->KeepStateOnDisable = true;
    animator->WriteDefaultValues();
  }
}

}  // namespace Kelvane
