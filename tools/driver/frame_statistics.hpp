#pragma once

#include <functional>
#include <vector>

#include "engine/render/gpu/gpu.hpp"

namespace Kelvane::Tools {

/// What a number of frames cost.
class FrameStatistics {
 public:
  void Measure(const std::function<void()>& frame);

  int Frames() const { return static_cast<int>(_milliseconds.size()); }
  /// Of the game's own work, without the graphics driver's; `share` is 0.5 for the median.
  double CpuMilliseconds(double share) const;
  /// With the driver's.
  double FrameMilliseconds(double share) const;
  /// By how much the frames outlasted a sixtieth of a second, in all: the time that a player waits for loading.
  double StallMilliseconds() const;
  int MostDrawCalls() const { return _mostDrawCalls; }
  int MostTriangles() const { return _mostTriangles; }

 private:
  std::vector<float> _milliseconds;
  std::vector<float> _frameMilliseconds;
  int _mostDrawCalls = 0;
  int _mostTriangles = 0;
};

}  // namespace Kelvane::Tools
