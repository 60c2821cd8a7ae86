#pragma once

#include <string>

#include "engine/base/date_time.hpp"

namespace Kelvane::Core {

class ILocalizer;

inline constexpr const char* CountdownDaysKey = "days.count.zovavod";
inline constexpr const char* CountdownHoursKey = "hours.count.zovavod";

/// How long an offer still runs, as its icon, its creative and its trail all show it: from a day on the translations
/// of the day and hour counts ("3d 5h"), the days read from the hours rounded up; below a day "05:07:09", and below an
/// hour "07:09", each pair of figures in fixed width.
std::string CountdownText(TimeSpan left, const ILocalizer& localizer, const std::string& daysKey = CountdownDaysKey,
                          const std::string& hoursKey = CountdownHoursKey);

}  // namespace Kelvane::Core
