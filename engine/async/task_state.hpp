#pragma once

#include <coroutine>
#include <exception>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/object.hpp"

namespace Kelvane {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

/// Failures of tasks that nobody awaited, each emitted (after it is logged) when the task's last handle goes.
Observable<std::exception_ptr> UnobservedTaskFailures();

namespace Detail {

/// What the handles of one task share: its outcome, who waits for it and, for a coroutine, its frame.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  virtual ~TaskState();

  TaskStatus Status() const { return _status; }
  void ThrowUnlessSucceeded();
  void AddWaiter(TaskState& waiter);

  /// Ends a task that is not a coroutine. False when it had already ended.
  bool Settle(TaskStatus status, std::exception_ptr failure = nullptr);

  /// Runs a coroutine to its first wait, in the scope of `owner` or else of the running code.
  void Start(std::coroutine_handle<> frame, const Object* owner);
  /// Called from a coroutine's handler of unhandled exceptions.
  void CaptureException();

 private:
  friend class Kelvane::Scope;

  /// Runs the coroutine until it waits or ends; true when it ended.
  bool Run();
  void Unwind();
  void ReleaseFrame();
  void ResumeWaiters();

  TaskStatus _status = TaskStatus::Pending;
  TaskStatus _statusAtEnd = TaskStatus::Succeeded;
  bool _observed = false;
  std::exception_ptr _failure;
  std::vector<std::shared_ptr<TaskState>> _waiters;

  std::coroutine_handle<> _frame;
  std::shared_ptr<Scope> _scope;
  std::shared_ptr<const Object> _owner;
  std::list<std::shared_ptr<TaskState>>::iterator _placeInScope;
};

template <class T>
struct ValueState final : TaskState {
  std::optional<T> Value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, ValueState<T>>;

}  // namespace Detail
}  // namespace Kelvane
