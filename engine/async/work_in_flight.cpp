/*
 * Keeps one list, shared by the whole process, of the names of unfinished work. Construction adds
 * a name and `End` removes it; `Settle` blocks until each name left is claimed by a predicate from
 * `LeaveUnawaited`. One mutex guards the list, the predicates and the `_ended` flags.
 */
#include "engine/async/work_in_flight.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

namespace Kelvane {
namespace {

struct Registry {
  std::mutex Mutex;
  std::condition_variable Ended;
  std::vector<const std::string*> InFlight;
  std::map<int, std::function<bool(std::string_view)>> Unawaited;
  int NextUnawaited = 0;

  // Runs with `Mutex` held, and so do the predicates: one that makes or ends work itself would
  // lock the mutex twice. An empty list counts as settled.
  bool IsSettled() const {
    return std::ranges::all_of(InFlight, [this](const std::string* what) {
      return std::ranges::any_of(Unawaited, [what](const auto& entry) { return entry.second(*what); });
    });
  }
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

WorkInFlight::WorkInFlight(std::string what) : _what(std::move(what)) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.Mutex);
  registry.InFlight.push_back(&_what);
}

void WorkInFlight::End() {
  Registry& registry = TheRegistry();
  {
    const std::scoped_lock lock(registry.Mutex);
    // The flag makes a second call, such as the destructor's after an early `End`, leave without
    // touching the list.
    if (std::exchange(_ended, true)) return;
    std::erase(registry.InFlight, &_what);
  }
  registry.Ended.notify_all();
}

void WorkInFlight::Settle() {
  Registry& registry = TheRegistry();
  std::unique_lock lock(registry.Mutex);
  // Work that is left unawaited may be awaited again without anything ending, so the wait looks again now and then.
  while (!registry.IsSettled()) registry.Ended.wait_for(lock, std::chrono::milliseconds(5));
}

Disposable WorkInFlight::LeaveUnawaited(std::function<bool(std::string_view what)> which) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.Mutex);
  const int key = registry.NextUnawaited++;
  registry.Unawaited.emplace(key, std::move(which));
  return Disposable([key] {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.Mutex);
    registry.Unawaited.erase(key);
  });
}

}  // namespace Kelvane
