#include "engine/async/worker.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Kelvane::Detail {
namespace {

/// Set as the workers end: work begun is then abandoned.
std::atomic<bool> quitting = false;
thread_local const std::atomic<bool>* abandonedWork = nullptr;

/// A phone's spare cores, leaving the main thread and the graphics driver theirs.
constexpr unsigned MostWorkers = 2;

struct Cleanups {
  std::mutex Mutex;
  std::vector<std::function<void()>> All;
};

Cleanups& ThreadCleanups() {
  static Cleanups cleanups;
  return cleanups;
}

void CleanUpThisThread() {
  Cleanups& cleanups = ThreadCleanups();
  const std::scoped_lock lock(cleanups.Mutex);
  for (const auto& cleanup : cleanups.All) cleanup();
}

/// Threads that take jobs in order; at exit they finish the jobs begun and drop the rest.
class Workers {
 public:
  Workers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, MostWorkers);
    for (unsigned worker = 0; worker < count; ++worker) _threads.emplace_back([this] { Work(); });
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
      _jobs.clear();
    }
    quitting = true;
    _arrived.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

  void Add(std::function<void()> job) {
    {
      const std::scoped_lock lock(_mutex);
      _jobs.push_back(std::move(job));
    }
    _arrived.notify_one();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(_mutex);
        _arrived.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_stopping) break;
        job = std::move(_jobs.front());
        _jobs.pop_front();
      }
      job();
#if defined(__GLIBC__) && !__has_feature(address_sanitizer)
      // A picture's decoding leaves its thread's heap holding tens of megabytes that nothing uses any more. Under the
      // address sanitizer the heap is the sanitizer's: glibc's trim has nothing to give back, and has crashed there.
      malloc_trim(0);
#endif
    }
    CleanUpThisThread();
  }

  std::mutex _mutex;
  std::condition_variable _arrived;
  std::deque<std::function<void()>> _jobs;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace

AbandonedWith::AbandonedWith(const std::atomic<bool>& abandoned) : _outer(std::exchange(abandonedWork, &abandoned)) {}

AbandonedWith::~AbandonedWith() { abandonedWork = _outer; }

bool AtWorkerThreadEnd(std::function<void()> cleanup) {
  Cleanups& cleanups = ThreadCleanups();
  const std::scoped_lock lock(cleanups.Mutex);
  cleanups.All.push_back(std::move(cleanup));
  return true;
}

void RunOnWorker(std::function<void()> job) {
  // Made first, so that it outlives the threads.
  ThreadCleanups();
  static Workers workers;
  workers.Add(std::move(job));
}

}  // namespace Kelvane::Detail

namespace Kelvane {

bool WorkIsAbandoned() { return Detail::quitting || (Detail::abandonedWork && *Detail::abandonedWork); }

}  // namespace Kelvane
