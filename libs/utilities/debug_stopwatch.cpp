#include "libs/utilities/debug_stopwatch.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/time.hpp"
#include "engine/base/log.hpp"

namespace Kelvane::Utilities {

DebugStopwatch::DebugStopwatch(std::string context, DebugStopwatch* parent)
    : _parent(parent),
      _record{std::move(context)},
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
  std::string report;
  _record.AppendTo(report, 0);
  Log::Info(report);
}

void DebugStopwatch::Record::AppendTo(std::string& report, int depth) {
  report += fmt::format("{}Elapsed={}ms; Frames={}", std::string(2 * depth, '-'), ElapsedMs, Frames);
  if (Records.empty()) {
    report += fmt::format(" - {}\n", Context);
    return;
  }
  int64_t childrenMs = 0;
  for (const Record& child : Records) childrenMs += child.ElapsedMs;
  report += fmt::format("; Child={} ({}ms) - {}:\n", Records.size(), childrenMs, Context);
  std::ranges::stable_sort(Records, std::greater(), &Record::ElapsedMs);
  for (Record& child : Records) child.AppendTo(report, depth + 1);
}

}  // namespace Kelvane::Utilities
