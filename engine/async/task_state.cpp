/*
 * Carries a task from start to outcome. A coroutine runs from wait to wait inside an `Entry` of
 * its scope, and ends by finishing or by being unwound with that scope; other tasks end through
 * `Settle`. Either way the waiters are resumed from one loop, which goes on to the waiters of each
 * coroutine that finishes in it.
 */
#include "engine/async/task_state.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"

namespace Kelvane {
namespace {

Subject<std::exception_ptr>& FailureSink() {
  static auto* const sink = new Subject<std::exception_ptr>();
  return *sink;
}

}  // namespace

Observable<std::exception_ptr> UnobservedTaskFailures() { return FailureSink(); }

namespace Detail {

TaskState::~TaskState() {
  if (_status != TaskStatus::Faulted || _observed) return;
  Log::Exception(_failure);
  FailureSink().OnNext(_failure);
}

void TaskState::ThrowUnlessSucceeded() {
  // Asking for the outcome is what counts as observing it, and keeps the destructor from reporting
  // the failure.
  _observed = true;
  if (_status == TaskStatus::Faulted) std::rethrow_exception(_failure);
  if (_status == TaskStatus::Canceled) throw OperationCanceled();
  if (_status == TaskStatus::Pending) throw Error("The task has not finished");
}

void TaskState::AddWaiter(TaskState& waiter) {
  // A task that outlives many scopes would otherwise collect all their unwound waiters.
  if (_waiters.size() == _waiters.capacity()) std::erase_if(_waiters, [](const auto& held) { return !held->_frame; });
  _waiters.push_back(waiter.shared_from_this());
}

bool TaskState::Settle(TaskStatus status, std::exception_ptr failure) {
  if (_status != TaskStatus::Pending) return false;
  _status = status;
  _failure = std::move(failure);
  ResumeWaiters();
  return true;
}

void TaskState::Start(std::coroutine_handle<> frame, const Object* owner) {
  _frame = frame;
  _scope = (owner ? owner->GetScope() : Scope::Current()).shared_from_this();
  // Looked up after the scope is chosen: the running code's owner is only kept alive, and does not
  // decide where a free coroutine belongs.
  if (!owner) owner = Scope::CurrentOwner();
  if (owner) _owner = owner->KeepAlive();
  _placeInScope = _scope->_tasks.insert(_scope->_tasks.end(), shared_from_this());
  Run();
}

void TaskState::CaptureException() {
  try {
    throw;
  } catch (const OperationCanceled&) {
    // Only noted here; the status stays pending until `Run` has released the frame.
    _statusAtEnd = TaskStatus::Canceled;
  } catch (...) {
    _statusAtEnd = TaskStatus::Faulted;
    _failure = std::current_exception();
  }
}

bool TaskState::Run() {
  // `ReleaseFrame` drops the scope's reference and the owner, so both are held here. The entry is
  // declared last to leave first: its teardown may unwind this very task.
  const auto self = shared_from_this();
  const auto owner = _owner;
  const Scope::Entry entry(*_scope, owner.get());
  _frame.resume();
  if (!_frame.done()) return false;
  ReleaseFrame();
  _status = _statusAtEnd;
  return true;
}

void TaskState::Unwind() {
  ReleaseFrame();
  _status = TaskStatus::Canceled;
}

void TaskState::ReleaseFrame() {
  _scope->_tasks.erase(_placeInScope);
  // The handle is cleared before the frame is destroyed, so code run by the destruction already
  // sees the task as gone. The owner is let go afterwards, as guards in the frame may use it.
  std::exchange(_frame, nullptr).destroy();
  _owner.reset();
  _scope.reset();
}

void TaskState::ResumeWaiters() {
  // Depth first, as nested calls would go, but on a stack of our own: a chain of waiters may be very long.
  std::vector<std::shared_ptr<TaskState>> ready;
  const auto collect = [&ready](TaskState& finished) {
    // Reversed because the loop takes from the back. Waiters A and B are stored as B, A; if A
    // finishes and C waited for it, C runs before B.
    ready.insert(ready.end(), finished._waiters.rbegin(), finished._waiters.rend());
    finished._waiters.clear();
  };
  collect(*this);
  while (!ready.empty()) {
    const auto waiter = std::move(ready.back());
    ready.pop_back();
    if (waiter->_frame && waiter->_scope->ResumesTasks() && waiter->Run()) collect(*waiter);
  }
}

}  // namespace Detail
}  // namespace Kelvane
