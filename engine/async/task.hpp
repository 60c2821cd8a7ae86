#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/async/task_state.hpp"

namespace Kelvane {

template <class T>
class CompletionSource;
namespace Detail {
template <class T>
class Promise;
}

/// A handle to an operation that ends with a value, an exception or cancellation. Main thread only.
///
/// A coroutine that returns a task starts at once and runs to its first real wait. Handles can be copied, kept and
/// awaited any number of times; dropping them all does not stop the task. Coroutines take their parameters by value.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = Detail::Promise<T>;

  /// A task that has already succeeded.
  Task()
    requires std::is_void_v<T>
  = default;

  /// Any task can be awaited for its end alone.
  template <class U>
    requires(std::is_void_v<T> && !std::is_void_v<U>)
  Task(const Task<U>& other) : _state(other._state) {}

  TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
  bool IsCompleted() const { return Status() != TaskStatus::Pending; }

  /// The outcome of a finished task: returns its value or throws. A value that cannot be copied is moved out.
  T Result() const {
    if (_state) _state->ThrowUnlessSucceeded();
    if constexpr (std::is_copy_constructible_v<T>) {
      return *_state->Value;
    } else if constexpr (!std::is_void_v<T>) {
      return std::move(*_state->Value);
    }
  }

  /// Lets the task run on by itself; a failure goes to `UnobservedTaskFailures`.
  void Forget() const {}

  auto operator co_await() const { return Awaiter{*this}; }

  /// Awaits with cancellation as a value: false for a plain task, an empty optional for one with a value.
  [[nodiscard]] auto UnlessCanceled() const { return TolerantAwaiter{{*this}}; }

 private:
  template <class>
  friend class Task;
  friend class Detail::Promise<T>;
  friend class CompletionSource<T>;

  struct Awaiter {
    bool await_ready() const { return Awaited.IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
      Awaited._state->AddWaiter(waiter.promise().State());
    }
    T await_resume() const { return Awaited.Result(); }

    Task Awaited;
  };

  struct TolerantAwaiter : Awaiter {
    auto await_resume() const {
      const bool canceled = this->Awaited.Status() == TaskStatus::Canceled;
      if constexpr (std::is_void_v<T>) {
        if (!canceled) this->Awaited.Result();
        return !canceled;
      } else {
        return canceled ? std::nullopt : std::optional<T>(this->Awaited.Result());
      }
    }
  };

  explicit Task(std::shared_ptr<Detail::StateOf<T>> state) : _state(std::move(state)) {}

  std::shared_ptr<Detail::StateOf<T>> _state;
};

/// A task that is ended by hand. The first completion wins, and resumes the waiters inline in the order they came.
/// Copies share the task; assign `{}` for a new one.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsCompleted() const { return _state->Status() != TaskStatus::Pending; }

  bool TrySetResult() const
    requires std::is_void_v<T>
  {
    return Settle(TaskStatus::Succeeded);
  }

  template <class U = T>
    requires(!std::is_void_v<T>)
  bool TrySetResult(U&& value) const {
    if (IsCompleted()) return false;
    _state->Value.emplace(std::forward<U>(value));
    return Settle(TaskStatus::Succeeded);
  }

  bool TrySetException(std::exception_ptr failure) const { return Settle(TaskStatus::Faulted, std::move(failure)); }
  bool TrySetCanceled() const { return Settle(TaskStatus::Canceled); }

 private:
  bool Settle(TaskStatus status, std::exception_ptr failure = nullptr) const {
    // A waiter may destroy this source.
    const auto state = _state;
    return state->Settle(status, std::move(failure));
  }

  std::shared_ptr<Detail::StateOf<T>> _state = std::make_shared<Detail::StateOf<T>>();
};

/// A task that has already succeeded with `value`.
template <class T>
Task<T> FromResult(T value) {
  const CompletionSource<T> source;
  source.TrySetResult(std::move(value));
  return source.GetTask();
}

namespace Detail {

template <class T>
struct PromiseResult {
  template <class U = T>
  void return_value(U&& value) {
    Shared->Value.emplace(std::forward<U>(value));
  }

  std::shared_ptr<ValueState<T>> Shared = std::make_shared<ValueState<T>>();
};

template <>
struct PromiseResult<void> {
  void return_void() {}

  std::shared_ptr<TaskState> Shared = std::make_shared<TaskState>();
};

template <class T>
class Promise : public PromiseResult<T> {
 public:
  Promise() = default;
  /// The compiler passes a member coroutine's object first.
  template <class Self, class... Parameters>
    requires std::derived_from<Self, Object>
  explicit Promise(const Self& self, const Parameters&...) : _owner(&self) {}

  Task<T> get_return_object() { return Task<T>(this->Shared); }

  /// The body is entered through `Start`, so that its first stretch runs inside its scope like every later one.
  auto initial_suspend() {
    struct Starter : std::suspend_always {
      void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().State().Start(frame, frame.promise()._owner);
      }
    };
    return Starter{};
  }
  std::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() { State().CaptureException(); }

  TaskState& State() const { return *this->Shared; }

 private:
  const Object* _owner = nullptr;
};

}  // namespace Detail
}  // namespace Kelvane
