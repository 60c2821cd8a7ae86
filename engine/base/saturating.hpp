#pragma once

#include <concepts>
#include <limits>

namespace Kelvane {

/// A sum beyond the range of the type gives the nearest end of it instead of wrapping round.
template <std::integral T>
constexpr T SaturatingAdd(T first, T second) {
  T sum{};
  if (!__builtin_add_overflow(first, second, &sum)) return sum;
  return second < T{} ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace Kelvane
