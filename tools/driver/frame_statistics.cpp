/*
 * Times frames one at a time and keeps, for each, its length with and without the graphics
 * driver's share; the reports are worked out from these lists when asked for.
 */
#include "tools/driver/frame_statistics.hpp"

#include <algorithm>

namespace Kelvane::Tools {
namespace {

using Milliseconds = std::chrono::duration<float, std::milli>;

// Works on a copy, as the search reorders it. The index is rounded down: of 4 values, a `share` of
// 0.5 gives 1.5 and so the second smallest. `share` must lie from 0 to 1.
double Percentile(std::vector<float> values, double share) {
  if (values.empty()) return 0;
  const auto rank = values.begin() + static_cast<int>(share * static_cast<double>(values.size() - 1));
  std::ranges::nth_element(values, rank);
  return *rank;
}

}  // namespace

void FrameStatistics::Measure(const std::function<void()>& frame) {
  DrawStatistics& drawn = Gpu::Statistics();
  // Cleared first, so that what is read after the frame is this frame's alone.
  drawn = {};
  const auto start = std::chrono::steady_clock::now();
  frame();
  const Milliseconds whole = std::chrono::steady_clock::now() - start;
  _frameMilliseconds.push_back(whole.count());
  _milliseconds.push_back((whole - Milliseconds(drawn.DriverTime)).count());
  _mostDrawCalls = std::max(_mostDrawCalls, drawn.DrawCalls);
  _mostTriangles = std::max(_mostTriangles, drawn.Triangles);
}

double FrameStatistics::CpuMilliseconds(double share) const { return Percentile(_milliseconds, share); }

double FrameStatistics::FrameMilliseconds(double share) const { return Percentile(_frameMilliseconds, share); }

double FrameStatistics::StallMilliseconds() const {
  constexpr float Budget = 1000.f / 60;
  double stall = 0;
  // A frame of 50 ms adds about 33.3, and one of 10 ms adds nothing, so quick frames don't make up
  // for slow ones.
  for (const float frame : _frameMilliseconds) stall += std::max(frame - Budget, 0.f);
  return stall;
}

}  // namespace Kelvane::Tools
