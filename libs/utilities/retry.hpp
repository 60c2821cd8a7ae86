#pragma once

#include <cstdint>
#include <functional>

#include "engine/async/waits.hpp"

namespace Kelvane::Utilities {

/// Growing delays between retries: half of the base times 1, 3, 7, 15 and so on, up to a cap.
class ExponentialBackoff {
 public:
  ExponentialBackoff(uint64_t delayMilliseconds, uint64_t maxDelayMilliseconds)
      : _delayMilliseconds(delayMilliseconds), _maxDelayMilliseconds(maxDelayMilliseconds) {}

  /// In milliseconds.
  uint64_t NextDelay();
  void Reset() { _retries = 0; }

  uint32_t Retries() const { return _retries; }
  uint32_t Pow() const { return 1u << std::min(_retries, 30u); }

 private:
  uint64_t _delayMilliseconds;
  uint64_t _maxDelayMilliseconds;
  uint32_t _retries = 0;
};

/// Runs the producer again and again until the end condition holds, pausing in between when given a backoff. The token
/// cancels the returned task at once, but not an attempt that is running. A failed attempt fails the task.
Task<> RepeatWhile(std::function<Task<>()> producer, std::function<bool()> endCondition, CancellationToken token,
                   ExponentialBackoff* backoff = nullptr);

/// The same for a producer with a result; gives the first result that the end condition accepts.
template <class T>
Task<T> RepeatWhile(std::function<Task<T>()> producer, std::function<bool(const T&)> endCondition,
                    CancellationToken token) {
  while (true) {
    token.ThrowIfCancellationRequested();
    const Task<T> attempt = producer();
    co_await WithCancellation(attempt, token);
    T result = attempt.Result();
    if (endCondition(result)) co_return result;
  }
}

/// Cancels the source as soon as the predicate, tested now and in every frame, stops holding or fails.
Task<> WatchAsync(CancellationSource source, std::function<bool()> predicate);

}  // namespace Kelvane::Utilities
