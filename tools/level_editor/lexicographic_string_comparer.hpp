#pragma once

#include <cstddef>
#include <string_view>

namespace Kelvane::Tools {

/// The natural order of file names: white space first, then digits, then other characters with case ignored, and
/// runs of digits by their value, so that Level_2 comes before Level_10.
class LexicographicStringComparer {
 public:
  /// A run of digits, with a value of any length.
  struct ParsedNumber {
    /// The value modulo 2147483647.
    int Remainder = 0;
    /// How often the value passed 2147483647.
    int Overflows = 0;
    int LeadingZeroesCount = 0;
    int NumCharsRead = 0;

    /// More overflows, then a larger remainder, is larger; with equal values, more leading zeros come first.
    static int Compare(const ParsedNumber& x, const ParsedNumber& y);
    int CompareTo(const ParsedNumber& other) const { return Compare(*this, other); }
  };

  /// Negative, zero or positive.
  static int Comparison(std::string_view x, std::string_view y);
  int Compare(std::string_view x, std::string_view y) const { return Comparison(x, y); }
  /// As a strict ordering for the standard algorithms.
  bool operator()(std::string_view x, std::string_view y) const { return Comparison(x, y) < 0; }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static ParsedNumber ParseNumber(std::string_view text, std::size_t offset);
  /// Compares the runs of digits that start at `ix` in both; `numChars` is the shorter run's length.
  static int CompareNumbers(std::string_view x, std::string_view y, std::size_t ix, std::size_t& numChars);
};

}  // namespace Kelvane::Tools
