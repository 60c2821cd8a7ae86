/*
 * Builds waits from the frame loop's tasks and from completion sources. Waits for time or a
 * condition look again after each resumption and check their token there. The combinators start a
 * small watcher coroutine for each task, all sharing one `CompletionSource<int>` in which the
 * first completion wins; the tasks passed in run on regardless.
 */
#include "engine/async/waits.hpp"

namespace Kelvane {
namespace {

double Read(Clock clock) {
  if (clock == Clock::Real) return Time::Real();
  return clock == Clock::Scaled ? Time::Now() : Time::UnscaledNow();
}

/// Ends `result` as `task` ends, if that was a failure or cancellation; true when it succeeded instead.
Task<bool> ForwardFailure(Task<> task, CompletionSource<int> result) {
  try {
    if (co_await task.UnlessCanceled()) co_return true;
    result.TrySetCanceled();
  } catch (...) {
    // Only one failure can be the result; a later one is reported as unobserved.
    if (!result.TrySetException(std::current_exception())) throw;
  }
  co_return false;
}

Task<> CountDown(Task<> task, CompletionSource<int> result, std::shared_ptr<size_t> remaining) {
  // Only successes are counted. If one of three tasks is cancelled, the count stops at 1 and the
  // result is already cancelled.
  if (co_await ForwardFailure(task, result) && --*remaining == 0) result.TrySetResult(0);
}

Task<> Race(Task<> task, CompletionSource<int> result, int index) {
  if (co_await ForwardFailure(task, result)) result.TrySetResult(index);
}

}  // namespace

Task<> NextFrame() { return FrameLoop::Current().NextFrame(); }

Task<> NextFrame(CancellationToken token) { return DelayFrames(1, std::move(token)); }

Task<> DelayFrames(int count, CancellationToken token) {
  // A count of zero or less ends without waiting.
  for (; count > 0 && !token.IsCancellationRequested(); --count) co_await NextFrame();
  token.ThrowIfCancellationRequested();
}

Task<> Yield(FramePhase phase, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  co_await FrameLoop::Current().NextPhase(phase);
  token.ThrowIfCancellationRequested();
}

Task<> Delay(float seconds, CancellationToken token) { return Delay(seconds, Clock::Scaled, std::move(token)); }

Task<> Delay(float seconds, Clock clock, CancellationToken token) {
  // Measured from the call. Starting at 10.0 with 0.05 seconds and frames of 16 ms, it resumes in
  // the fourth frame, at 10.064. A scaled delay makes no progress while the scale is 0.
  const double end = Read(clock) + seconds;
  token.ThrowIfCancellationRequested();
  do {
    co_await NextFrame();
    token.ThrowIfCancellationRequested();
  } while (Read(clock) < end);
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  // This first test runs in the caller, so what the condition throws here reaches the caller
  // directly and not through the task. A cancelled token goes on to `PollUntil`, which turns it
  // into a cancelled task.
  if (!token.IsCancellationRequested() && condition()) return {};
  return PollUntil(std::move(condition), std::move(token));
}

Task<> PollUntil(std::function<bool()> condition, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  do {
    // Waits for the phase and not for the next frame, so a call made before this frame's update is
    // tested in that update.
    co_await FrameLoop::Current().NextPhase(FramePhase::Update);
    token.ThrowIfCancellationRequested();
  } while (!condition());
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  // With no tasks, nothing would ever complete the result.
  if (tasks.empty()) co_return;
  const CompletionSource<int> result;
  const auto remaining = std::make_shared<size_t>(tasks.size());
  for (const Task<>& task : tasks) CountDown(task, result, remaining).Forget();
  co_await result.GetTask();
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
  const CompletionSource<int> result;
  // Watchers start inline, so among tasks that have already ended the lowest index wins.
  for (size_t index = 0; index < tasks.size(); ++index) Race(tasks[index], result, static_cast<int>(index)).Forget();
  co_return co_await result.GetTask();
}

Task<bool> FinishesWithin(Task<> task, float seconds, Clock clock) {
  CancellationSource timer;
  // Declared after `timer` so that it runs while the timer still exists, however this coroutine
  // ends. The delay then ends at its next look instead of running its full time.
  const Disposable stopTimer([&timer] { timer.Cancel(); });
  co_return co_await WhenAny(task, Delay(seconds, clock, timer.Token())) == 0;
}

Task<> WithCancellation(Task<> task, CancellationToken token) {
  const CompletionSource<int> result;
  const Disposable cancellation = token.Register([result] { result.TrySetCanceled(); });
  // A race with one entrant: the result comes from the task or from the callback above, whichever
  // is first.
  Race(task, result, 0).Forget();
  co_await result.GetTask();
}

}  // namespace Kelvane
