/*
 * Supplies time from the system's clocks, or from a count that moves by hand.
 */
#include "engine/async/clock.hpp"

#include <ctime>

#include "engine/async/work_in_flight.hpp"
#include "engine/async/worker.hpp"

namespace Kelvane {

TimeSpan SystemClock::Elapsed() const {
  // Steady time, so changing the device's date does not move it.
  return std::chrono::duration_cast<TimeSpan>(std::chrono::steady_clock::now() - _start);
}

TimeSpan SystemClock::SinceUnixEpoch() const {
  return std::chrono::duration_cast<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
}

TimeSpan SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC, daylight saving included, read anew at each call.
  return std::chrono::seconds(local.tm_gmtoff);
}

void ManualClock::Advance(TimeSpan span) {
  if (OffFrameWorkWaits) WorkInFlight::Settle();
  _elapsed += span;
}

}  // namespace Kelvane
