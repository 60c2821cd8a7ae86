/*
 * A stopwatch measures from its construction to its destruction and passes the result upward: a
 * nested one moves its record into its parent's list, and the outermost formats the tree and logs
 * it. Children must therefore end before their parent. That list is filled without a lock, so two
 * children of one parent must not end at the same moment on different threads.
 */
#include "libs/utilities/debug_stopwatch.hpp"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/async/time.hpp"
#include "engine/base/log.hpp"

namespace Kelvane::Utilities {

DebugStopwatch::ObjectPool<std::vector<DebugStopwatch::Record>>& DebugStopwatch::RecordsPool() {
  static ObjectPool<std::vector<Record>> pool([] { return std::vector<Record>(); });
  return pool;
}

DebugStopwatch::ObjectPool<std::string>& DebugStopwatch::BuildersPool() {
  static ObjectPool<std::string> pool([] { return std::string(); });
  return pool;
}

DebugStopwatch::DebugStopwatch(std::string context, DebugStopwatch* parent)
    : _parent(parent),
      _record{.Context = std::move(context), .Records = RecordsPool().Get()},
      _startFrame(Time::FrameCount()),
      _startTime(FromSeconds(Time::Real())) {}

DebugStopwatch::~DebugStopwatch() {
  _record.Frames = Time::FrameCount() - _startFrame;
  // In whole ticks, so that a span of exactly so many milliseconds is not cut to one fewer.
  _record.ElapsedMs = std::chrono::floor<std::chrono::milliseconds>(FromSeconds(Time::Real()) - _startTime).count();
  if (_parent) {
    _parent->_record.Records.push_back(std::move(_record));
    return;
  }
  std::string report = BuildersPool().Get();
  AppendRecordAndRelease(report, _record, 0);
  Log::Info(report);
  // The pool hands a string out as it came back, so without this the next report would begin with
  // this one.
  report.clear();
  BuildersPool().Return(std::move(report));
}

void DebugStopwatch::AppendRecordAndRelease(std::string& report, Record& record, int depth) {
  const auto out = std::back_inserter(report);
  report.append(size_t(2 * depth), '-');
  fmt::format_to(out, "Elapsed={}ms; Frames={}", record.ElapsedMs, record.Frames);
  if (record.Records.empty()) {
    fmt::format_to(out, " - {}\n", record.Context);
  } else {
    int64_t childrenMs = 0;
    for (const Record& child : record.Records) childrenMs += child.ElapsedMs;
    fmt::format_to(out, "; Child={} ({}ms) - {}:\n", record.Records.size(), childrenMs, record.Context);
    // Slowest first, equal times in their order; by insertion, which needs no buffer of its own.
    for (auto next = record.Records.begin(); next != record.Records.end(); ++next) {
      // Children of 5, 9 and 7 ms become 9, 5, 7 and then 9, 7, 5. The strict comparison keeps
      // equal times in place.
      for (auto at = next; at != record.Records.begin() && std::prev(at)->ElapsedMs < at->ElapsedMs; --at) {
        std::iter_swap(at, std::prev(at));
      }
    }
    for (Record& child : record.Records) AppendRecordAndRelease(report, child, depth + 1);
    // The calls above have already moved the children's own lists to the pool. This list must go
    // back empty too, or a later stopwatch would start with these children.
    record.Records.clear();
  }
  RecordsPool().Return(std::move(record.Records));
}

}  // namespace Kelvane::Utilities
