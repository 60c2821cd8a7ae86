/*
 * Runs actions on the main thread, either inside Enqueue or from the queue that Update drains. The
 * lock guards the queue and its dirty flag and is released before an action runs, so an action may
 * itself enqueue more. Both paths end in Execute.
 */
#include "sdk/task_scheduler.hpp"

#include <atomic>
#include <thread>

#include "engine/base/log.hpp"
#include "sdk/verbose_log.hpp"

namespace Kelvane::Tovrik {
namespace {

constexpr std::string_view Tag = "Tovrik.Scheduler";
std::atomic<std::thread::id> mainThread;

}  // namespace

void TaskScheduler::Describe(Type<TaskScheduler>& type) { type.Bases<Component>(); }

TaskScheduler::TaskScheduler() { mainThread = std::this_thread::get_id(); }

bool TaskScheduler::IsMainThread() { return std::this_thread::get_id() == mainThread.load(); }

void TaskScheduler::Enqueue(std::function<void()> action, std::string caller) {
  {
    std::unique_lock lock(_lock);
    if (!_tasksQueue.empty() || !IsMainThread()) {
      _tasksQueue.push_back({std::move(action), std::move(caller)});
      _dirty = true;
      VerboseLog(Tag, "Enqueued " + _tasksQueue.back().Caller);
      return;
    }
  }
  Execute(action, caller);
}

void TaskScheduler::Execute(const std::function<void()>& action, const std::string& caller) {
  if (!action) return;
  VerboseLog(Tag, "Executing " + caller);
  try {
    action();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

void TaskScheduler::Update() {
  size_t remaining = 0;
  {
    std::lock_guard lock(_lock);
    if (!_dirty) return;
    _dirty = false;
    remaining = _tasksQueue.size();
  }
  // The count is taken anew at each pop, so work queued behind a waiting action is drained in this
  // same pass. What another thread adds during the last action finds the count already zero and
  // waits for the next frame.
  while (remaining > 0) {
    Pending next;
    {
      std::lock_guard lock(_lock);
      next = std::move(_tasksQueue.front());
      _tasksQueue.pop_front();
      remaining = _tasksQueue.size();
    }
    Execute(next.Action, next.Caller);
  }
}

}  // namespace Kelvane::Tovrik
