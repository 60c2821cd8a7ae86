/*
 * Draws numbers, points and indices from a Mersenne Twister, using its own integer arithmetic to
 * shape them. The shared generators live in one static object, seeded from the system on first
 * use; `Seed` assigns over it in place, so references from `Game`, `Sound` and `Effects` stay
 * valid but restart.
 */
#include "engine/base/random.hpp"

#include "engine/base/errors.hpp"

namespace Kelvane {
namespace {

struct Generators {
  explicit Generators(uint64_t seed)
      : Source(seed), Game(Source.Next()), Sound(Source.Next()), Effects(Source.Next()) {}

  // Members are initialised in this order: `Source` must come first, and reordering the others
  // changes which seed each one gets.
  Random Source, Game, Sound, Effects;
};

Generators& Shared() {
  static Generators generators(std::random_device{}());
  return generators;
}

}  // namespace

// Folds the high half into the low one, so both halves affect the 32-bit seed.
Random::Random(uint64_t seed) : _engine(uint32_t(seed ^ (seed >> 32))) {}

void Random::Seed(uint64_t seed) { Shared() = Generators(seed); }
Random Random::Create() { return Random(Shared().Source.Next()); }
Random& Random::Game() { return Shared().Game; }
Random& Random::Sound() { return Shared().Sound; }
Random& Random::Effects() { return Shared().Effects; }

// A float holds 24 bits exactly, so the largest result is 16777215 / 16777216, still below 1.
float Random::Value() { return float(Next() >> 8) / float(1 << 24); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // 64 bits keep the width from overflowing: from -2147483648 to 2147483647 it is 4294967295.
  return int(min + int64_t(Index(size_t(int64_t(max) - min))));
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

Vec2 Random::InsideUnitCircle() {
  while (true) {
    // Braces fix the order of the draws, x before y. Points in the corners of the square are
    // redrawn, which keeps the spread over the circle even.
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

size_t Random::Index(size_t count) {
  if (count == 0) throw ArgumentError("There is nothing to pick from");
  // Scales the draw instead of taking a remainder: with a count of 6, a draw of 2147483648 gives
  // 3.
  return size_t((uint64_t(Next()) * count) >> 32);
}

}  // namespace Kelvane
