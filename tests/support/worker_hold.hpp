#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <utility>

#include "engine/async/worker.hpp"

namespace Kelvane {

/// Holds the engine's two workers from its making until `Release` or its end: each takes one of its jobs once it has
/// done the work asked before, so that the work asked after waits its turn.
class WorkerHold {
 public:
  WorkerHold() {
    for (int worker = 0; worker < 2; ++worker) {
      Detail::RunOnWorker([gate = _gate, held = _held] {
        ++*held;
        gate->wait();
      });
    }
  }
  WorkerHold(const WorkerHold&) = delete;
  WorkerHold& operator=(const WorkerHold&) = delete;
  ~WorkerHold() { Release(); }

  void Release() {
    if (!std::exchange(_released, true)) _opener.set_value();
  }
  /// Waits until both workers are held, that is until the work asked before has been done; false after a minute.
  bool WaitUntilHeld() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (*_held < 2 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return *_held == 2;
  }

 private:
  std::promise<void> _opener;
  std::shared_ptr<std::shared_future<void>> _gate =
      std::make_shared<std::shared_future<void>>(_opener.get_future().share());
  std::shared_ptr<std::atomic<int>> _held = std::make_shared<std::atomic<int>>(0);
  bool _released = false;
};

}  // namespace Kelvane
