#pragma once

#include "engine/describe/enum_info.hpp"

namespace Kelvane {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  OutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InBounce,
  OutBounce,
  /// Holds the start until the very end.
  Step,
};
void DescribeEnum(Enum<Ease>& values);

/// Exactly 0 at or before 0 and exactly 1 at or after 1; in between it may overshoot.
float Evaluate(Ease ease, float t);

}  // namespace Kelvane
