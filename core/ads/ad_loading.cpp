/*
 * Turns a single load attempt into a wait that repeats attempts until one loads, one is cancelled
 * or the time is up. The two wrappers pick which load of the mediator is repeated. LoadVideoAsync
 * runs the loop against the time-out and turns cancellation and standard exceptions into results,
 * so a caller reads a state instead of catching.
 */
#include "core/ads/ad_loading.hpp"

#include "core/common/ads_mediator.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/type_name.hpp"

namespace Kelvane::Core::AdsMediator {
namespace {

Task<AdLoadResult> RepeatUntilLoaded(std::function<Task<AdLoadResult>()> repeater, CancellationToken token) {
  while (true) {
    token.ThrowIfCancellationRequested();
    const Task<AdLoadResult> attempt = repeater();
    // Read before the wait, because afterwards the attempt is completed either way.
    const bool waited = !attempt.IsCompleted();
    co_await WithCancellation(attempt, token);
    AdLoadResult result = attempt.Result();
    // A mediator that has been shut down cancels: asking it again would only be cancelled again.
    if (result.State == AdLoadState::Loaded || result.State == AdLoadState::Canceled) co_return result;
    // An answer that came at once would come again at once: the loop must give the frame back.
    if (!waited) co_await NextFrame(token);
  }
}

}  // namespace

Task<AdLoadResult> LoadRewardVideoAsync(IAdsMediator& mediator, float timeout, CancellationToken token) {
  // The lambda holds the mediator by reference, so the mediator has to outlive the returned task.
  return LoadVideoAsync([&mediator] { return mediator.LoadRewardVideoAsync(); }, timeout, std::move(token));
}

Task<AdLoadResult> LoadInterVideoAsync(IAdsMediator& mediator, float timeout, CancellationToken token) {
  return LoadVideoAsync([&mediator] { return mediator.LoadInterVideoAsync(); }, timeout, std::move(token));
}

Task<AdLoadResult> LoadVideoAsync(std::function<Task<AdLoadResult>()> repeater, float timeout,
                                  CancellationToken token) {
  CancellationSource attempts = CancellationSource::Linked({token});
  // However this coroutine ends, the linked source is cancelled. After a time-out the loop would
  // otherwise go on asking with nobody waiting for it.
  const Disposable stop([attempts]() mutable { attempts.Cancel(); });
  try {
    const Task<AdLoadResult> loaded = RepeatUntilLoaded(std::move(repeater), attempts.Token());
    if (!co_await FinishesWithin(loaded, timeout, Clock::Scaled)) co_return AdLoadResult::Timeout(timeout);
    co_return loaded.Result();
  } catch (const OperationCanceled&) {
    co_return AdLoadResult::Canceled();
  } catch (const std::exception& failure) {
    // The error text is the name of the exception's type, not its message.
    co_return AdLoadResult::Unexpected(SpelledName(typeid(failure)));
  }
}

}  // namespace Kelvane::Core::AdsMediator
