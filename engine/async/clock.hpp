#pragma once

#include <chrono>

#include "engine/base/date_time.hpp"

namespace Kelvane {

/// The one source of every clock in the game.
class IClock {
 public:
  virtual ~IClock() = default;

  /// Since the clock was made. Never goes back, and runs on while the app is in the background.
  virtual TimeSpan Elapsed() const = 0;
  virtual TimeSpan SinceUnixEpoch() const = 0;
  /// Local time minus UTC.
  virtual TimeSpan UtcOffset() const = 0;
};

class SystemClock final : public IClock {
 public:
  TimeSpan Elapsed() const override;
  TimeSpan SinceUnixEpoch() const override;
  TimeSpan UtcOffset() const override;

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// A clock that moves only when told. Its local time is UTC.
class ManualClock final : public IClock {
 public:
  /// One frame at 60 frames a second.
  static constexpr TimeSpan Frame{166'667};

  explicit ManualClock(DateTime utc = DateTime::FromUnix(std::chrono::days(20'000))) { SetUtc(utc); }

  /// While `OffFrameWorkWaits` is set, first waits for the work in flight to end, which so takes no time on this clock.
  void Advance(TimeSpan span);
  /// Moves the date alone, as a player does in the phone's settings.
  void SetUtc(DateTime utc) { _unixAtStart = utc - DateTime::FromUnix({}) - _elapsed; }

  TimeSpan Elapsed() const override { return _elapsed; }
  TimeSpan SinceUnixEpoch() const override { return _unixAtStart + _elapsed; }
  TimeSpan UtcOffset() const override { return {}; }

 private:
  TimeSpan _elapsed{};
  TimeSpan _unixAtStart{};
};

}  // namespace Kelvane
