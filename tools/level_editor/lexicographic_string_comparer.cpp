/*
 * Compares two names in one pass, with a single index for both, and stops at the first position
 * that settles the order. Where both have a digit, `Comparison` hands the runs to
 * `CompareNumbers`, which parses each into a `ParsedNumber` and compares those. Equal runs are
 * skipped as a unit and the walk goes on behind them.
 */
#include "tools/level_editor/lexicographic_string_comparer.hpp"

#include <cctype>
#include <cstdint>
#include <stdexcept>

namespace Kelvane::Tools {
namespace {

constexpr std::int64_t Modulus = 2147483647;

// The cast is needed here and in `Upper`, because the C functions have undefined behaviour for
// negative values other than EOF, which a plain `char` may hold.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

int Upper(char c) { return std::toupper(static_cast<unsigned char>(c)); }

int Increment(int counter) {
  if (counter == INT32_MAX) throw std::overflow_error("A run of digits is too long to count");
  return counter + 1;
}

}  // namespace

int LexicographicStringComparer::ParsedNumber::Compare(const ParsedNumber& x, const ParsedNumber& y) {
  if (x.Overflows != y.Overflows) return x.Overflows < y.Overflows ? -1 : 1;
  if (x.Remainder != y.Remainder) return x.Remainder < y.Remainder ? -1 : 1;
  // 007 and 7 both have the remainder 7, but 2 and 0 leading zeros, so 007 comes first.
  if (x.LeadingZeroesCount != y.LeadingZeroesCount) return x.LeadingZeroesCount > y.LeadingZeroesCount ? -1 : 1;
  return 0;
}

LexicographicStringComparer::ParsedNumber LexicographicStringComparer::ParseNumber(std::string_view text,
                                                                                   std::size_t offset) {
  ParsedNumber number;
  bool onlyZeroes = true;
  for (std::size_t i = offset; i < text.size() && IsDigit(text[i]); ++i) {
    const int digit = text[i] - '0';
    // Widened before the multiplication, since ten times a large remainder does not fit in 32
    // bits.
    const std::int64_t value = std::int64_t{number.Remainder} * 10 + digit;
    if (value > Modulus) {
      number.Overflows = Increment(number.Overflows);
      number.Remainder = static_cast<int>(value % Modulus);
    } else {
      number.Remainder = static_cast<int>(value);
    }
    number.NumCharsRead = Increment(number.NumCharsRead);
    onlyZeroes = onlyZeroes && digit == 0;
    if (onlyZeroes) number.LeadingZeroesCount = Increment(number.LeadingZeroesCount);
  }
  return number;
}

int LexicographicStringComparer::CompareNumbers(std::string_view x, std::string_view y, std::size_t ix,
                                                std::size_t& numChars) {
  const ParsedNumber a = ParseNumber(x, ix);
  const ParsedNumber b = ParseNumber(y, ix);
  numChars = static_cast<std::size_t>(std::min(a.NumCharsRead, b.NumCharsRead));
  return ParsedNumber::Compare(a, b);
}

int LexicographicStringComparer::Comparison(std::string_view x, std::string_view y) {
  if (x == y) return 0;
  if (x.empty() || y.empty()) return x.empty() ? -1 : 1;
  for (std::size_t i = 0; i < y.size();) {
    const char a = x[i];
    const char b = y[i];
    if (IsSpace(a) != IsSpace(b)) return IsSpace(a) ? -1 : 1;
    if (!IsDigit(a)) {
      if (IsDigit(b)) return 1;
      if (const int difference = Upper(a) - Upper(b); difference != 0) return difference;
    } else {
      if (!IsDigit(b)) return -1;
      std::size_t numChars = 0;
      if (const int order = CompareNumbers(x, y, i, numChars); order != 0) return order;
      // One less than the run, as the `++i` below adds the last step.
      i += numChars - 1;
    }
    // Returning once x is used up keeps `x[i]` in range. Names that differ only in case also end
    // here, with 0, and so count as equivalent in a sorted container.
    if (++i >= x.size()) return y.size() > x.size() ? -1 : 0;
  }
  return 1;
}

}  // namespace Kelvane::Tools
