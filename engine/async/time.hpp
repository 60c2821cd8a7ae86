#pragma once

#include <cstdint>

#include "engine/base/date_time.hpp"

namespace Kelvane {

/// The clocks of the running frame loop, in seconds. Scaled time is game time: it follows `Scale` and skips stalls.
struct Time {
  static constexpr float FixedDelta = 0.02f;

  /// Scaled length of this frame; `FixedDelta` during a fixed step.
  static float Delta();
  static float UnscaledDelta();
  /// Scaled time at the start of this frame.
  static double Now();
  static double UnscaledNow();
  /// Since the app started, read at this very moment.
  static double Real();
  /// How far this frame is from the last fixed step towards the next, from 0 to 1.
  static float FixedFraction();
  static int64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);

  static DateTime UtcNow();
  static DateTime LocalNow();
  static TimeSpan UtcOffset();
};

}  // namespace Kelvane
