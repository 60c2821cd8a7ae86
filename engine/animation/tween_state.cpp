/*
 * Runs tweens, each in its own task that steps it once a frame until it completes, is killed or
 * loses its target. Step turns elapsed time into a call of Seek, which finds the loop and the
 * progress, and Show eases that and moves the target or the children. A child of a sequence leaves
 * its own task and is driven by its parent alone. Callbacks can end the tween at many points,
 * which is why Active is tested again after them.
 */
#include "engine/animation/tween_state.hpp"

#include <list>

#include "engine/async/waits.hpp"

namespace Kelvane::Detail {
namespace {

/// Sums of frame times fall a hair short of the round durations that they should meet.
constexpr double Tolerance = 1e-5;

// A list, because each task keeps an iterator to its entry while others come and go.
std::list<std::shared_ptr<TweenState>>& Running() {
  static std::list<std::shared_ptr<TweenState>> running;
  return running;
}

/// Through a copy, because a callback may replace itself.
void Call(std::function<void()> callback) {
  if (callback) callback();
}

}  // namespace

std::shared_ptr<TweenState> TweenState::Launch(Node& target, float seconds, std::function<Mover()> begin) {
  auto tween = std::make_shared<TweenState>();
  tween->_target = &target;
  tween->_hasTarget = true;
  tween->Seconds = std::max(0.f, seconds);
  tween->Begin = std::move(begin);
  const Scope::Entry entry(target.GetScope());
  Run(tween).Forget();
  return tween;
}

Task<> TweenState::Run(std::shared_ptr<TweenState> tween) {
  const auto place = Running().insert(Running().end(), tween);
  // Runs on every way out, also when the task is cancelled. After a normal end the result is
  // already set, so Abandon just drops the callbacks; a tween that went into a sequence must keep
  // them.
  const Disposable leave([place, tween] {
    Running().erase(place);
    if (!tween->_inSequence) tween->Abandon();
  });
  while (true) {
    // Waiting first lets the caller finish the setup, or add the tween to a sequence, before any
    // step is made.
    co_await NextFrame();
    if (tween->_inSequence) co_return;
    if (tween->IsOrphaned()) tween->Kill();
    if (tween->Active && !tween->Paused) tween->Step(tween->Unscaled ? Time::UnscaledDelta() : Time::Delta());
    if (!tween->Active) co_return;
  }
}

std::vector<Tween> TweenState::AllOf(const Node& target) {
  std::vector<Tween> tweens;
  for (const auto& tween : Running()) {
    if (tween->Active && !tween->_inSequence && tween->_target.Get() == &target) tweens.emplace_back(tween);
  }
  return tweens;
}

float TweenState::TotalSeconds() const { return Seconds * float(std::max(Loops, 1)); }

void TweenState::Add(float start, std::shared_ptr<TweenState> child) {
  child->_inSequence = true;
  child->Loops = std::max(child->Loops, 1);
  // The delay becomes part of the place: a tween of two 1-second loops with a delay of 0.5, added
  // at 1, starts at 1.5 and stretches the sequence to at least 3.5.
  start += child->Delay;
  Seconds = std::max(Seconds, start + child->TotalSeconds());
  _children.insert(std::ranges::upper_bound(_children, start, {}, &Child::Start), {start, std::move(child)});
}

void TweenState::Step(float seconds) {
  _elapsed += seconds;
  const double time = _elapsed - Delay;
  if (time < 0) return;
  // An endless tween without length completes too, as it has no loop to go round.
  if (time + Tolerance >= TotalSeconds() && (Loops != Tween::Forever || Seconds == 0)) return Complete();
  Seek(time);
}

void TweenState::Complete() {
  if (IsOrphaned()) return Kill();
  // Makes an endless tween finite before the seek, so that it has an end to land on.
  Loops = std::max(Loops, 1);
  Seek(TotalSeconds());
  if (!std::exchange(Active, false)) return;
  // Kill comes after the callback, even if that throws, and releases whoever awaits the end.
  const Disposable release([this] { Kill(); });
  Call(OnComplete);
}

void TweenState::Kill() {
  Active = false;
  for (const Child& child : _children) child.State->Kill();
  Ended.TrySetResult();
}

void TweenState::Abandon() {
  // Callbacks may hold a handle to their own tween.
  OnStart = OnUpdate = OnComplete = nullptr;
  Begin = nullptr;
  _move = nullptr;
  Active = false;
  for (const Child& child : _children) child.State->Abandon();
  Ended.TrySetCanceled();
}

void TweenState::Seek(double time) {
  if (!std::exchange(_begun, true)) {
    if (Begin) _move = Begin();
    Call(OnStart);
  }
  const bool atEnd = Seconds == 0 || (Loops != Tween::Forever && time >= TotalSeconds());
  // After three loops of 1 second, time 3 would give loop 3 at progress 0; the end is taken as
  // loop 2 at progress 1 instead.
  const int loop = atEnd ? std::max(Loops, 1) - 1 : int(time / Seconds);
  const auto runsBackwards = [this](int number) { return Looping == LoopType::Yoyo && number % 2 == 1; };

  // A sequence plays out every loop that is left behind, for the sake of its callbacks.
  for (; Active && !_children.empty() && _loop < loop; ++_loop) {
    Show(runsBackwards(_loop) ? 0 : 1);
    if (Looping == LoopType::Restart) Rewind();
  }
  _loop = loop;
  const float progress = atEnd ? 1 : float(time / Seconds - loop);
  Show(runsBackwards(loop) ? 1 - progress : progress);
  if (Active) Call(OnUpdate);
}

void TweenState::Show(float progress) {
  if (!Active || IsOrphaned()) return;
  const float eased = Easing ? Easing(progress) : progress;
  if (_move) _move(eased);
  if (!_children.empty()) ShowChildren(eased * Seconds);
}

void TweenState::ShowChildren(float time) {
  // An easing or a Yoyo loop can take the time back. Children are then shown in reverse, so that
  // of two that move the same thing the earlier has the last word.
  const bool forwards = time >= std::exchange(_shownTime, time);
  for (size_t turn = 0; Active && turn < _children.size(); ++turn) {
    // A copy, which keeps the child alive if a callback changes the list.
    const auto [start, child] = _children[forwards ? turn : _children.size() - 1 - turn];
    const bool entered = time >= start;
    const bool passed = time >= start + child->TotalSeconds();
    const bool wasEntered = std::exchange(child->_entered, entered);
    const bool wasPassed = std::exchange(child->_passed, passed);
    // A child that lies wholly between two shown times is still played to its end, and one that
    // was just left backwards is put to its start once.
    if ((!entered && !wasEntered) || (passed && wasPassed) || child->IsOrphaned()) continue;

    child->Seek(passed ? child->TotalSeconds() : std::max(0.f, time - start));
    if (passed && child->Active) Call(child->OnComplete);
  }
}

void TweenState::Rewind() {
  // Last to first, so that the earliest start value is the one that remains.
  for (auto child = _children.rbegin(); child != _children.rend(); ++child) child->State->Rewind();
  if (_move && Active && !IsOrphaned()) _move(Easing ? Easing(0) : 0);
  _shownTime = 0;
  for (const Child& child : _children) {
    // Without this the next loop would take the children for passed and skip them.
    child.State->_entered = child.State->_passed = false;
    child.State->_loop = 0;
  }
}

}  // namespace Kelvane::Detail
