#pragma once

#include <cstdint>
#include <random>
#include <ranges>
#include <utility>

#include "engine/base/math.hpp"

namespace Kelvane {

/// A random generator that gives the same draws for a seed everywhere, which the standard distributions do not.
class Random {
 public:
  explicit Random(uint64_t seed);

  /// Restarts the source that the three shared generators and every `Create` take their seeds from.
  static void Seed(uint64_t seed);
  /// A generator of the caller's own.
  static Random Create();

  /// For whatever decides play.
  static Random& Game();
  /// Sounds and effects draw apart, so that muting or not drawing leaves the game's sequence as it is.
  static Random& Sound();
  static Random& Effects();

  uint32_t Next() { return uint32_t(_engine()); }
  /// From 0 up to, but not, 1.
  float Value();
  /// From `min` up to, but not, `max`; `min` when there is nothing between them.
  int Range(int min, int max);
  float Range(float min, float max);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

  /// One of the items, of which there must be some.
  template <std::ranges::random_access_range Items>
  auto Pick(const Items& items) {
    return std::ranges::begin(items)[Index(std::ranges::size(items))];
  }

  template <std::ranges::random_access_range Items>
  void Shuffle(Items&& items) {
    const auto first = std::ranges::begin(items);
    for (size_t count = std::ranges::size(items); count > 1; --count) {
      std::ranges::iter_swap(first + (count - 1), first + Index(count));
    }
  }

 private:
  size_t Index(size_t count);

  std::mt19937 _engine;
};

}  // namespace Kelvane
