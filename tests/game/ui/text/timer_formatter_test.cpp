/*
 * Checks the text made from a number of seconds: days with the remaining hours from one day
 * upwards, and fixed-width clock figures below that. A localizer made for tests supplies the short
 * day and hour letters.
 */
#include "game/ui/text/timer_formatter.hpp"

#include <gtest/gtest.h>

#include "tests/support/letters_localizer.hpp"

namespace Kelvane::Zovavod {
namespace {

std::string Figures(std::initializer_list<std::string_view> pairs) {
  std::string text;
  // The text is empty just for the first pair, so colons fall between pairs and not before them.
  for (const std::string_view pair : pairs)
    text += (text.empty() ? "" : ":") + std::string("<mspace=0.65em>") + std::string(pair) + "</mspace>";
  return text;
}

TEST(TimerFormatter, ShowsWholeDaysWithTheHoursLeftOrFixedWidthFigures) {
  // 90061 is a day, an hour and 61 seconds, and the rest below an hour is dropped. 7509 is 2
  // hours, 5 minutes and 9 seconds. The hour figures appear from 3600 on, and negative times read
  // as zero.
  const std::pair<int64_t, std::string> cases[] = {
      {90061, "d1 h1"},
      {86400, "d1"},
      {2 * 86400 + 23 * 3600 + 3599, "d2 h23"},
      {3599, Figures({"59", "59"})},
      {3600, Figures({"01", "00", "00"})},
      {7509, Figures({"02", "05", "09"})},
      {309, Figures({"05", "09"})},
      {0, Figures({"00", "00"})},
      {-40, Figures({"00", "00"})},
  };
  const Core::LettersLocalizer localizer;
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(TimerFormatter::MakeTimerText(localizer, seconds), text) << seconds;
}

}  // namespace
}  // namespace Kelvane::Zovavod
