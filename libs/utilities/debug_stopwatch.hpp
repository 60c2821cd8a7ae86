#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/date_time.hpp"
#include "engine/base/errors.hpp"

namespace Kelvane::Utilities {

/// Times its own life. A child reports to its parent, which must outlive it; the outermost logs the whole tree.
///
/// The lists of measurements and the report's text come from pools that only grow, so that timing in a loop allocates
/// nothing once they hold enough.
class DebugStopwatch {
 public:
  explicit DebugStopwatch(std::string context, DebugStopwatch* parent = nullptr);
  DebugStopwatch(const DebugStopwatch&) = delete;
  ~DebugStopwatch();

  /// Idle objects to take again, for any thread. It neither empties nor limits what it takes back.
  template <class T>
  class ObjectPool {
   public:
    explicit ObjectPool(std::function<T()> objectGenerator);

    T Get();
    void Return(T item);
    size_t IdleCount() const;

   private:
    mutable std::mutex _lock;
    std::vector<T> _objects;
    std::function<T()> _objectGenerator;
  };

  struct Record {
    std::string Context;
    int64_t Frames = 0;
    int64_t ElapsedMs = 0;
    std::vector<Record> Records;
  };

  static ObjectPool<std::vector<Record>>& RecordsPool();
  static ObjectPool<std::string>& BuildersPool();

 private:
  /// Appends the record and its children, slowest first on each level, and gives their lists back to the pool.
  static void AppendRecordAndRelease(std::string& report, Record& record, int depth);

  DebugStopwatch* _parent;
  Record _record;
  int64_t _startFrame;
  TimeSpan _startTime;
};

template <class T>
DebugStopwatch::ObjectPool<T>::ObjectPool(std::function<T()> objectGenerator)
    : _objectGenerator(std::move(objectGenerator)) {
  if (!_objectGenerator) throw ArgumentError("The pool has no objectGenerator");
}

template <class T>
T DebugStopwatch::ObjectPool<T>::Get() {
  {
    const std::scoped_lock hold(_lock);
    if (!_objects.empty()) {
      T item = std::move(_objects.back());
      _objects.pop_back();
      return item;
    }
  }
  return _objectGenerator();
}

template <class T>
void DebugStopwatch::ObjectPool<T>::Return(T item) {
  const std::scoped_lock hold(_lock);
  _objects.push_back(std::move(item));
}

template <class T>
size_t DebugStopwatch::ObjectPool<T>::IdleCount() const {
  const std::scoped_lock hold(_lock);
  return _objects.size();
}

}  // namespace Kelvane::Utilities
