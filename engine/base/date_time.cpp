/*
 * Converts time spans and dates to text and back. Both parsers drive a `Scanner`, which notes a
 * mistake and reads on, so they ask `Succeeded` once at the end rather than after each part; it
 * also rejects text left over. `ToIso8601` builds on `ToString`, which fills a pattern run by run.
 */
#include "engine/base/date_time.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace Kelvane {
namespace {

using namespace std::chrono;

constexpr int MostDays = 10'675'198;

/// Reads a text from left to right and remembers whether anything was amiss.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  bool Succeeded() const { return !_failed && _rest.empty(); }

  bool Skip(char mark) {
    if (!_rest.starts_with(mark)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  void Expect(char mark) { _failed |= !Skip(mark); }

  // Stops as soon as the value passes `most`, so a long run of digits cannot overflow. With `most`
  // at 59, "275" is read as 275, marked as failed and returned as 59.
  int Number(int most) {
    _failed |= !AtDigit();
    int value = 0;
    while (AtDigit() && value <= most) value = value * 10 + TakeDigit();
    _failed |= value > most;
    return std::min(value, most);
  }

  /// "hh:mm[:ss[.fffffff]]"
  TimeSpan Clock() {
    TimeSpan time = hours(Number(23));
    Expect(':');
    time += minutes(Number(59));
    if (!Skip(':')) return time;
    time += seconds(Number(59));
    if (!Skip('.')) return time;
    _failed |= !AtDigit();
    // ".25" adds 200 ms and then 50 ms. Digits finer than a tick are consumed but add nothing, as
    // the unit has shrunk to zero.
    for (TimeSpan unit = 100ms; AtDigit(); unit /= 10) time += unit * TakeDigit();
    return time;
  }

 private:
  bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

  int TakeDigit() {
    const int digit = _rest.front() - '0';
    _rest.remove_prefix(1);
    return digit;
  }

  std::string_view _rest;
  bool _failed = false;
};

}  // namespace

std::string FormatTimeSpan(TimeSpan span) {
  // Division and remainder both round toward zero, and `hh_mm_ss` gives magnitudes, so the sign is
  // written once: minus 25 hours becomes "-1.01:00:00".
  const auto wholeDays = std::abs(span / days(1));
  const hh_mm_ss clock(span % days(1));
  std::string text = span < 0s ? "-" : "";
  if (wholeDays > 0) text += fmt::format("{}.", wholeDays);
  text += fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
  if (clock.subseconds() > 0s) text += fmt::format(".{:07}", clock.subseconds().count());
  return text;
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  Scanner scanner(text);
  const int sign = scanner.Skip('-') ? -1 : 1;
  TimeSpan span{0};
  // A dot before the first colon ends a day count, as in "1.02:03:04"; a later one starts the
  // fraction. With no dot, `find` gives `npos`, which is never the smaller.
  if (text.find('.') < text.find(':')) {
    span = days(scanner.Number(MostDays));
    scanner.Expect('.');
  }
  span += scanner.Clock();
  if (!scanner.Succeeded()) return std::nullopt;
  return span * sign;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  Scanner scanner(text);
  const year inYear(scanner.Number(9999));
  scanner.Expect('-');
  const month inMonth(scanner.Number(12));
  scanner.Expect('-');
  const year_month_day date = inYear / inMonth / scanner.Number(31);
  // Catches days that the limit of 31 lets through, such as 30 February.
  if (!date.ok()) return std::nullopt;

  DateTime result(date);
  if (scanner.Skip('T') || scanner.Skip(' ')) result += scanner.Clock();
  if (scanner.Skip('Z')) {
    result = result.WithKind(DateTimeKind::Utc);
  } else if (scanner.Skip('+')) {
    // The offset says how far the written time is ahead of UTC, so 12:00+02:00 becomes 10:00.
    result = result.WithKind(DateTimeKind::Utc) - scanner.Clock();
  } else if (scanner.Skip('-')) {
    result = result.WithKind(DateTimeKind::Utc) + scanner.Clock();
  }
  // The range is checked after the offset, which can carry a date near either end past it.
  if (!scanner.Succeeded() || result < DateTime() || result > Max()) return std::nullopt;
  return result;
}

std::string DateTime::ToIso8601() const {
  std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
  if (const TimeSpan fraction = TimeOfDay() % 1s; fraction > 0s) {
    text += fmt::format(".{:07}", fraction.count());
    // A quarter of a second is first written ".2500000" and then trimmed to ".25".
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (_kind == DateTimeKind::Utc) text += 'Z';
  return text;
}

std::string DateTime::ToString(std::string_view pattern) const {
  struct Field {
    std::string_view Run;
    int64_t Value;
  };
  const year_month_day date = CalendarDay();
  const hh_mm_ss clock(TimeOfDay());
  // The first match wins, so "yyyy" must stand before "yy".
  const std::array<Field, 8> fields{{{"yyyy", int(date.year())},
                                     {"yy", int(date.year()) % 100},
                                     {"MM", unsigned(date.month())},
                                     {"dd", unsigned(date.day())},
                                     {"HH", clock.hours().count()},
                                     {"mm", clock.minutes().count()},
                                     {"ss", clock.seconds().count()},
                                     {"fff", clock.subseconds() / 1ms}}};
  std::string text;
  while (!pattern.empty()) {
    const auto field = std::ranges::find_if(fields, [&](const Field& each) { return pattern.starts_with(each.Run); });
    if (field == fields.end()) {
      text += pattern.front();
      pattern.remove_prefix(1);
    } else {
      // The run's length is the least width, so 7 milliseconds under "fff" give "007".
      text += fmt::format("{:0{}}", field->Value, field->Run.size());
      pattern.remove_prefix(field->Run.size());
    }
  }
  return text;
}

}  // namespace Kelvane
