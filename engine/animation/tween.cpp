/*
 * Handles that set up and steer a shared TweenState, which does the actual work. Setters go
 * through ActiveState, so they change nothing once the tween has ended, and return the handle for
 * chaining. A sequence places other tweens on its own time line, using Seconds as its end so far
 * and LastAppended as the place where Join puts the next one.
 */
#include "engine/animation/tween.hpp"

#include "engine/animation/tween_state.hpp"

namespace Kelvane {
namespace {

Task<> AwaitEnd(Tween tween, Task<> end, CancellationToken token) {
  const Disposable killing = token.Register([tween] { tween.Kill(); });
  co_await end;
  // Killing ends the awaited task with a plain result, so the token has to be checked afterwards
  // to turn that into a cancellation.
  token.ThrowIfCancellationRequested();
}

}  // namespace

Detail::TweenState* Tween::ActiveState() const { return IsActive() ? _state.get() : nullptr; }

Tween Tween::SetEase(Ease ease) const {
  if (auto* state = ActiveState()) state->Easing = [ease](float t) { return Evaluate(ease, t); };
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  auto* state = ActiveState();
  if (state && !curve.Keys.empty()) {
    // With a last key at 2, a progress of 0.5 reads the curve at 1. An empty curve leaves the
    // easing as it was.
    state->Easing = [curve = std::move(curve)](float t) { return curve.Evaluate(t * curve.EndTime()); };
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (auto* state = ActiveState()) state->Delay = std::max(0.f, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (auto* state = ActiveState()) {
    // A count of 0 plays once, and -3 counts as Forever.
    state->Loops = count < 0 ? Forever : std::max(count, 1);
    state->Looping = type;
  }
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (auto* state = ActiveState()) state->Unscaled = unscaled;
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  if (auto* state = ActiveState()) state->OnStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (auto* state = ActiveState()) state->OnUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (auto* state = ActiveState()) state->OnComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return _state && _state->Active; }
bool Tween::IsPlaying() const { return IsActive() && !_state->Paused; }
float Tween::Duration() const { return _state ? _state->TotalSeconds() : 0; }

void Tween::Pause() const {
  if (auto* state = ActiveState()) state->Paused = true;
}

void Tween::Play() const {
  if (auto* state = ActiveState()) state->Paused = false;
}

void Tween::Kill() const {
  if (auto* state = ActiveState()) state->Kill();
}

void Tween::Complete() const {
  if (auto* state = ActiveState()) state->Complete();
}

Task<> Tween::AsTask(CancellationToken token) const {
  return AwaitEnd(*this, IsActive() ? _state->Ended.GetTask() : Task<>(), std::move(token));
}

Sequence Sequence::Append(const Tween& tween) const {
  // With 2 seconds so far, the tween starts at 2, and a later Join starts at 2 as well, however
  // long this one lasts.
  if (auto* state = ActiveState()) state->LastAppended = state->Seconds;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return IsActive() ? Insert(_state->LastAppended, tween) : *this; }

Sequence Sequence::Insert(float time, const Tween& tween) const {
  if (IsActive() && tween.IsActive()) _state->Add(std::max(0.f, time), tween._state);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (auto* state = ActiveState()) {
    // A Join after the interval starts together with the gap, not after it.
    state->LastAppended = state->Seconds;
    state->Seconds += std::max(0.f, seconds);
  }
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  return IsActive() ? AppendInterval(0).InsertCallback(_state->Seconds, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
  // The callback rides on a bare state that is not launched and has nothing to move; the sequence
  // calls its OnComplete on passing it.
  return Insert(time, Tween(std::make_shared<Detail::TweenState>()).OnComplete(std::move(callback)));
}

}  // namespace Kelvane
