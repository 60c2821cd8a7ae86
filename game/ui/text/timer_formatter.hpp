#pragma once

#include <cstdint>
#include <string>

namespace Kelvane::Core {
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// The countdown of the space league and of the rewards bar's timer: from a day on the translated day count, and the
/// hour count when it is not 0 ("2d 5h", "1d"); below a day "05:07:09", below an hour "07:09", each pair of figures in
/// fixed width. A time that has run out reads 00:00.
struct TimerFormatter {
  static std::string MakeTimerText(const Core::ILocalizer& localizer, int64_t seconds);
};

}  // namespace Kelvane::Zovavod
