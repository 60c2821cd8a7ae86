#pragma once

#include <functional>
#include <vector>

#include "engine/async/frame_loop.hpp"
#include "engine/async/task.hpp"
#include "engine/async/time.hpp"

namespace Kelvane {

// A wait whose token is cancelled ends as cancelled when it is next looked at, and never succeeds after that.

enum class Clock { Scaled, Unscaled, Real };

/// Resumes in the update of the next frame.
Task<> NextFrame();
Task<> NextFrame(CancellationToken token);
Task<> DelayFrames(int count, CancellationToken token = {});
/// Resumes when the phase next starts: in this frame if it is still to come.
Task<> Yield(FramePhase phase = FramePhase::Update, CancellationToken token = {});

/// Takes at least one frame.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> Delay(float seconds, Clock clock, CancellationToken token = {});

/// Tests the condition at once, then in every update.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
/// Tests the condition in every update, first in the next one.
Task<> PollUntil(std::function<bool()> condition, CancellationToken token = {});

/// Ends when all have succeeded, or as soon as one fails or is cancelled.
Task<> WhenAll(std::vector<Task<>> tasks);
template <class... T>
Task<> WhenAll(Task<T>... tasks) {
  return WhenAll(std::vector<Task<>>{tasks...});
}

/// Ends as the first to end does, giving its index. The others run on.
Task<int> WhenAny(std::vector<Task<>> tasks);
template <class... T>
Task<int> WhenAny(Task<T>... tasks) {
  return WhenAny(std::vector<Task<>>{tasks...});
}

/// True when the task ended in time. Otherwise it runs on.
Task<bool> FinishesWithin(Task<> task, float seconds, Clock clock = Clock::Real);

/// Ends as the task does, or as cancelled inside the token's `Cancel`. The task itself runs on.
Task<> WithCancellation(Task<> task, CancellationToken token);

/// The stream's next value; a property's current one, without waiting.
template <class T>
Task<T> First(Observable<T> stream, CancellationToken token = {}) {
  const CompletionSource<T> first;
  const Disposable cancellation = token.Register([first] { first.TrySetCanceled(); });
  const Disposable subscription = stream.Subscribe([first](const T& value) { first.TrySetResult(value); });
  co_return co_await first.GetTask();
}

/// Ends when the stream gives `wanted`; at once for a property that already holds it.
template <class T>
Task<> WaitForValue(Observable<T> stream, std::type_identity_t<T> wanted, CancellationToken token = {}) {
  return First(stream.Where([wanted](const T& value) { return value == wanted; }), token);
}

}  // namespace Kelvane
