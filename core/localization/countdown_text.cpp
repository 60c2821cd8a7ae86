/*
 * Formats the time left in one of two ways: from a day on as translated day and hour counts, below
 * that as clock figures. Time already past counts as zero and shows 00:00.
 */
#include "core/localization/countdown_text.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/localization/localizer.hpp"

namespace Kelvane::Core {
namespace {

// The colons between the figures stay outside the fixed-width tag.
std::string TwoDigits(int64_t value) { return fmt::format("<mspace=0.65em>{:02}</mspace>", value); }

}  // namespace

std::string CountdownText(TimeSpan left, const ILocalizer& localizer, const std::string& daysKey,
                          const std::string& hoursKey) {
  left = std::max(left, TimeSpan::zero());
  if (left >= std::chrono::days(1)) {
    // The days come from the rounded-up hours, so that 47 h 59 min reads 2 days 0 hours and 48 h does too.
    const auto hoursUp = int64_t(std::ceil(float(std::chrono::duration<double, std::ratio<3600>>(left).count())));
    // 3 days 4 h 10 min is about 76.2 hours, rounded up to 77, so 3 days and 5 hours are shown.
    return localizer.Translate(daysKey, hoursUp / 24) + " " + localizer.Translate(hoursKey, hoursUp % 24);
  }
  const auto hours = std::chrono::floor<std::chrono::hours>(left);
  const auto minutes = std::chrono::floor<std::chrono::minutes>(left - hours);
  const auto seconds = std::chrono::floor<std::chrono::seconds>(left - hours - minutes);
  if (hours.count() < 1) return TwoDigits(minutes.count()) + ":" + TwoDigits(seconds.count());
  return TwoDigits(hours.count()) + ":" + TwoDigits(minutes.count()) + ":" + TwoDigits(seconds.count());
}

}  // namespace Kelvane::Core
