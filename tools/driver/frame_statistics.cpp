#include "tools/driver/frame_statistics.hpp"

#include <algorithm>

namespace Kelvane::Tools {

void FrameStatistics::Measure(const std::function<void()>& frame) {
  DrawStatistics& drawn = Gpu::Statistics();
  drawn = {};
  const auto start = std::chrono::steady_clock::now();
  frame();
  const std::chrono::duration<float, std::milli> own = std::chrono::steady_clock::now() - start - drawn.DriverTime;
  _milliseconds.push_back(own.count());
  _mostDrawCalls = std::max(_mostDrawCalls, drawn.DrawCalls);
  _mostTriangles = std::max(_mostTriangles, drawn.Triangles);
}

double FrameStatistics::CpuMilliseconds(double share) const {
  if (_milliseconds.empty()) return 0;
  std::vector<float> times = _milliseconds;
  const auto rank = times.begin() + static_cast<int>(share * (Frames() - 1));
  std::ranges::nth_element(times, rank);
  return *rank;
}

}  // namespace Kelvane::Tools
