#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/date_time.hpp"

namespace Kelvane::Utilities {

/// Times its own life. A child reports to its parent, which must outlive it; the outermost logs the whole tree.
class DebugStopwatch {
 public:
  explicit DebugStopwatch(std::string context, DebugStopwatch* parent = nullptr);
  DebugStopwatch(const DebugStopwatch&) = delete;
  ~DebugStopwatch();

 private:
  struct Record {
    void AppendTo(std::string& report, int depth);

    std::string Context;
    int64_t Frames = 0;
    int64_t ElapsedMs = 0;
    std::vector<Record> Records;
  };

  DebugStopwatch* _parent;
  Record _record;
  int64_t _startFrame;
  TimeSpan _startTime;
};

}  // namespace Kelvane::Utilities
