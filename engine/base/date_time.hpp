#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvane {

/// A duration in ticks of 100 ns. Whole std::chrono seconds, hours and days convert to it by themselves.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
constexpr TimeSpan FromSeconds(double seconds) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

/// "[-][d.]hh:mm:ss[.fffffff]"
std::string FormatTimeSpan(TimeSpan span);
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of some clock, in ticks from the start of year 1. The kind says which clock; comparisons ignore it.
class DateTime {
 public:
  /// The earliest date, which stands for "never".
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : _ticks(ticks), _kind(kind) {}
  /// Midnight of a day: `DateTime(2025y / 3 / 14) + 9h`.
  constexpr explicit DateTime(std::chrono::year_month_day day, DateTimeKind kind = DateTimeKind::Unspecified)
      : DateTime(UnixEpochTicks + TimeSpan(std::chrono::sys_days(day).time_since_epoch()).count(), kind) {}

  static constexpr DateTime Max() { return DateTime(3'155'378'975'999'999'999); }
  static constexpr DateTime FromUnix(TimeSpan sinceEpoch) {
    return DateTime(UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
  }
  /// "yyyy-MM-dd[Thh:mm[:ss[.fffffff]]][Z|+hh:mm]". With a zone the result is UTC, without one unspecified.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr DateTimeKind Kind() const { return _kind; }
  constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }
  constexpr TimeSpan ToUnix() const { return TimeSpan(_ticks - UnixEpochTicks); }

  /// Midnight of the same day.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks) % std::chrono::days(1); }
  constexpr std::chrono::year_month_day CalendarDay() const { return SystemDay(); }
  constexpr std::chrono::weekday DayOfWeek() const { return SystemDay(); }

  /// "yyyy-MM-ddThh:mm:ss", then the fraction without trailing zeros, then "Z" for UTC.
  std::string ToIso8601() const;
  /// Writes the runs "yyyy", "yy", "MM", "dd", "HH", "mm", "ss" and "fff" of a pattern; the rest of it is copied.
  std::string ToString(std::string_view pattern) const;

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.count(), _kind); }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr std::chrono::sys_days SystemDay() const {
    return std::chrono::sys_days(std::chrono::floor<std::chrono::days>(ToUnix()));
  }

  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Kelvane
