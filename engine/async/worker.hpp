#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/async/waits.hpp"

namespace Kelvane {

namespace Detail {

/// Runs `job` on one of the engine's worker threads, in the order the jobs came.
void RunOnWorker(std::function<void()> job);
/// Runs `cleanup` on each worker thread as it ends, for a library that keeps something for each thread it is used on.
/// Returns true, so that a file's static can register it.
bool AtWorkerThreadEnd(std::function<void()> cleanup);

/// While it lives, this thread's work is abandoned once `abandoned` is set.
class AbandonedWith {
 public:
  explicit AbandonedWith(const std::atomic<bool>& abandoned);
  AbandonedWith(const AbandonedWith&) = delete;
  AbandonedWith& operator=(const AbandonedWith&) = delete;
  ~AbandonedWith();

 private:
  const std::atomic<bool>* _outer;
};

/// What a job hands back across threads; `Done` says when the rest may be read.
template <class T>
struct WorkOutcome {
  std::optional<T> Value;
  std::exception_ptr Failure;
  std::atomic<bool> Done = false;
  /// Nobody waits for it any more: a job not yet begun is skipped.
  std::atomic<bool> Abandoned = false;
};

}  // namespace Detail

/// Whether nobody waits any more for the work that this thread is doing, or the game is quitting, so that long work
/// such as a picture's decoding may stop early with a failure.
bool WorkIsAbandoned();

/// While set, work off the frame takes no time on the game's clock, so that a run whose clock moves only when told goes
/// the same way every time: `OffFrame` does its work on the main thread in the update after it was asked, and a
/// `ManualClock` moves on only once the rest of the `WorkInFlight`, downloads and pictures, has ended. A game on a real
/// clock leaves it unset.
inline bool OffFrameWorkWaits = false;

/// Runs `work` on a worker thread and ends in a later frame's update, on the main thread, with what it gave or threw.
/// A task that is cancelled through `token`, or unwound with its scope, before then ends without its value, which is
/// dropped with the worker's copy; work not yet begun then never runs. `work` touches nothing of the main thread's.
template <class T>
Task<T> OffFrame(std::function<T()> work, CancellationToken token = {}) {
  auto outcome = std::make_shared<Detail::WorkOutcome<T>>();
  const auto job = [work = std::move(work), outcome] {
    if (!outcome->Abandoned) {
      const Detail::AbandonedWith abandoned(outcome->Abandoned);
      try {
        outcome->Value.emplace(work());
      } catch (...) {
        outcome->Failure = std::current_exception();
      }
    }
    outcome->Done = true;
  };
  const Disposable abandon([outcome] { outcome->Abandoned = true; });
  if (OffFrameWorkWaits) {
    co_await PollUntil([job] { return job(), true; }, token);
  } else {
    Detail::RunOnWorker(job);
    co_await PollUntil([outcome] { return outcome->Done.load(); }, token);
  }
  if (outcome->Failure) std::rethrow_exception(outcome->Failure);
  co_return std::move(*outcome->Value);
}

}  // namespace Kelvane
