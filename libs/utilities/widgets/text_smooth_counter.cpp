/*
 * Moves a displayed number towards its target a step per frame and writes it to the label.
 * SetValue starts the count, Update carries it on, and SetValueForce skips it.
 */
#include "libs/utilities/widgets/text_smooth_counter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/async/time.hpp"
#include "engine/base/format.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"
#include "libs/utilities/text.hpp"

namespace Kelvane::Utilities {
namespace {

constexpr std::string_view ThinSpace = "\u2009";

}  // namespace

void TextSmoothCounter::Describe(Type<TextSmoothCounter>& type) {
  type.Bases<Component>();
  type.Field("_textFormat", &TextSmoothCounter::_textFormat);
  type.Field("_lerpTime", &TextSmoothCounter::_lerpTime);
}

void TextSmoothCounter::SetValue(uint64_t value) {
  _targetValue = value;
  // A new target restarts the clock, and the count goes on from the number now shown.
  _setTime = Time::Now();
}

void TextSmoothCounter::SetValueForce(uint64_t value) {
  _visualValue = value;
  _targetValue = value;
  Show(std::to_string(value));
}

void TextSmoothCounter::Update() {
  if (_visualValue == _targetValue) return;
  const bool rising = _targetValue > _visualValue;
  // The values are unsigned, so the smaller is taken from the larger to avoid wrapping.
  const uint64_t distance = rising ? _targetValue - _visualValue : _visualValue - _targetValue;
  const double t = _lerpTime > 0 ? (Time::Now() - _setTime) / _lerpTime : 1;
  // The fraction applies to what is left, not to the whole way: from 100, t = 0.1 steps 10, then t
  // = 0.2 steps 18 of the remaining 90. Rounding up keeps small distances moving.
  const uint64_t step =
      t >= 1 ? distance : std::min(static_cast<uint64_t>(std::ceil(static_cast<double>(distance) * t)), distance);
  if (step == 0) return;
  _visualValue = rising ? _visualValue + step : _visualValue - step;
  Show(ToBigNumberString(_visualValue, ThinSpace));
}

void TextSmoothCounter::Show(const std::string& number) const {
  GetNode().RequireComponent<Text>().SetText(FormatText(_textFormat, number));
}

}  // namespace Kelvane::Utilities
