#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/ease.hpp"
#include "engine/base/math.hpp"
#include "engine/describe/value_type.hpp"

namespace Kelvane {

/// A value over time, through keys. It holds still before the first and after the last.
///
/// Documents write it `[[time, value], [time, value, "OutBack"], ...]`, the ease being that of the way to its key.
template <class T>
struct Keyframes {
  struct Key {
    float Time;
    T Value;
    Ease Approach = Ease::InOutSine;
  };

  T Evaluate(float time) const {
    if (Keys.empty()) return T{};
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return next->Value;
    const Key& last = next[-1];
    if (next == Keys.end()) return last.Value;
    return Lerp(last.Value, next->Value,
                Kelvane::Evaluate(next->Approach, (time - last.Time) / (next->Time - last.Time)));
  }

  float EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }

  /// In order of time.
  std::vector<Key> Keys;
};

using Curve = Keyframes<float>;
void ReadValue(Curve& curve, const Json& json, JsonReader& reader);
void WriteValue(const Curve& curve, Json& json, JsonWriter& writer);

/// Here a value may be a number (for all components), a boolean, a colour, or a list of up to four numbers (the
/// components that it leaves out are NaN).
void ReadValue(Keyframes<Vec4>& curve, const Json& json, JsonReader& reader);

}  // namespace Kelvane
