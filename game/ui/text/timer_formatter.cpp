#include "game/ui/text/timer_formatter.hpp"

#include <algorithm>
#include <chrono>

#include "core/localization/countdown_text.hpp"
#include "core/localization/localizer.hpp"

namespace Kelvane::Zovavod {

std::string TimerFormatter::MakeTimerText(const Core::ILocalizer& localizer, int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  constexpr int64_t Day = 86'400;
  if (seconds < Day) return Core::CountdownText(std::chrono::seconds(seconds), localizer);
  // Unlike an offer's, the days are whole days and the hours what is left of the last one.
  const int64_t days = seconds / Day;
  const int64_t hours = seconds % Day / 3'600;
  std::string text = localizer.Translate(Core::CountdownDaysKey, days);
  if (hours != 0) text += " " + localizer.Translate(Core::CountdownHoursKey, hours);
  return text;
}

}  // namespace Kelvane::Zovavod
