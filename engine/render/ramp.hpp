#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/math.hpp"

namespace Kelvane {

/// The value at `t` of a gradient whose stops are spread evenly from 0 to 1.
template <class T>
T Ramp(const std::vector<T>& stops, float t) {
  if (stops.empty()) return T{};
  const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
}

}  // namespace Kelvane
