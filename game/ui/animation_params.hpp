#pragma once

#include "engine/animation/curve.hpp"
#include "engine/animation/tween.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod::Ui {

/// How one of the interface's motions runs: the share of the way at each point of its time, and its time.
struct AnimationParams {
  static void Describe(Type<AnimationParams>& type) {
    type.Field("Curve", &AnimationParams::Curve);
    type.Field("Duration", &AnimationParams::Duration).Range(0, 60);
  }

  /// Over 0 to 1, or past it for a motion that overshoots; without keys the motion goes at an even pace.
  Kelvane::Curve Curve;
  /// Seconds.
  float Duration = 0.3f;

  float At(float t) const { return Curve.Keys.empty() ? t : Curve.Evaluate(t); }
  /// A tween of the motion's time eased by its curve; without keys it keeps the tween's own ease.
  Tween Shape(Tween tween) const { return Curve.Keys.empty() ? tween : tween.SetEase(Curve); }
};

}  // namespace Kelvane::Zovavod::Ui
