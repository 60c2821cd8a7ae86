#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/scene/component.hpp"

namespace Kelvane::Tovrik {

/// The SDK's main-thread queue, on the SDK's host object. Any thread may enqueue; actions run on the main thread, one
/// at a time and in order, at once when nothing waits and the caller is on the main thread, else in the next frame.
class TaskScheduler final : public Component {
 public:
  static void Describe(Type<TaskScheduler>& type);
  /// Takes the thread that creates it as the main thread.
  TaskScheduler();

  /// On the thread that created the last scheduler.
  static bool IsMainThread();

  void Enqueue(std::function<void()> action, std::string caller);
  /// Runs the action now; what it throws is logged and goes no further.
  static void Execute(const std::function<void()>& action, const std::string& caller);

  void Update() override;

 private:
  struct Pending {
    std::function<void()> Action;
    std::string Caller;
  };

  std::mutex _lock;
  std::deque<Pending> _tasksQueue;
  bool _dirty = false;
};

}  // namespace Kelvane::Tovrik
