/*
 * Checks that a day or more reads as days and hours and less than a day as clock figures.
 */
#include "core/localization/countdown_text.hpp"

#include <gtest/gtest.h>

#include "tests/support/letters_localizer.hpp"

namespace Kelvane::Core {
namespace {

using namespace std::chrono_literals;

// 71h 10min rounds up to 72 hours, hence d3 h0. The form is chosen before rounding, so 23:59:59
// stays a clock. Hours are left out below one hour, and a negative time reads as zero.
TEST(CountdownText, ReadsDaysAndHoursFromTheRoundedUpHoursThenFixedWidthFigures) {
  const std::pair<TimeSpan, std::string_view> cases[] = {
      {48h, "d2 h0"},  // not three days
      {47h + 59min + 30s, "d2 h0"},
      {48h + 1s, "d2 h1"},
      {2 * 24h + 23h + 10min, "d3 h0"},
      {24h + 5h + 30s, "d1 h6"},
      {24h, "d1 h0"},
      {59min + 5s, "<mspace=0.65em>59</mspace>:<mspace=0.65em>05</mspace>"},
      {1h + 2min + 3s, "<mspace=0.65em>01</mspace>:<mspace=0.65em>02</mspace>:<mspace=0.65em>03</mspace>"},
      {23h + 59min + 59s, "<mspace=0.65em>23</mspace>:<mspace=0.65em>59</mspace>:<mspace=0.65em>59</mspace>"},
      {-5s, "<mspace=0.65em>00</mspace>:<mspace=0.65em>00</mspace>"},
  };
  const LettersLocalizer localizer;
  for (const auto& [left, text] : cases)
    EXPECT_EQ(CountdownText(left, localizer, "days", "hours"), text) << FormatTimeSpan(left);
}

}  // namespace
}  // namespace Kelvane::Core
