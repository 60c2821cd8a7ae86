/*
 * Repeats asynchronous work until a condition holds, with optional growing pauses, and ties a
 * cancellation source to a predicate.
 */
#include "libs/utilities/retry.hpp"

namespace Kelvane::Utilities {

uint64_t ExponentialBackoff::NextDelay() {
  ++_retries;
  // Counting first makes the first factor 1, not 0: a base of 100 gives 50, 150, 350.
  return std::min(_delayMilliseconds * (Pow() - 1) / 2, _maxDelayMilliseconds);
}

Task<> RepeatWhile(std::function<Task<>()> producer, std::function<bool()> endCondition, CancellationToken token,
                   ExponentialBackoff* backoff) {
  while (true) {
    token.ThrowIfCancellationRequested();
    co_await WithCancellation(producer(), token);
    if (endCondition()) co_return;
    // The backoff is not reset here, so its delays carry on from earlier use.
    if (backoff) co_await WithCancellation(Delay(float(backoff->NextDelay()) / 1000, token), token);
  }
}

Task<> WatchAsync(CancellationSource source, std::function<bool()> predicate) {
  // Runs on leaving the coroutine, also when the predicate throws.
  const Disposable cancelAtEnd([&source] { source.Cancel(); });
  while (predicate()) co_await NextFrame();
}

}  // namespace Kelvane::Utilities
