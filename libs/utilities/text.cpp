/*
 * Shortens and groups text for display. ToBigNumberString scales a number, groups it through
 * AddChunkSeparator and strips the separator which that leaves at the end.
 */
#include "libs/utilities/text.hpp"

#include "engine/base/errors.hpp"

namespace Kelvane::Utilities {

std::string Truncate(std::string_view text, size_t maxLength) {
  size_t characters = 0;
  for (size_t end = 0; end < text.size(); ++end) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so the count and the cut fall only on a
    // character's first byte.
    const bool startsCharacter = (text[end] & 0xC0) != 0x80;
    if (startsCharacter && characters++ == maxLength) return std::string(text.substr(0, end));
  }
  return std::string(text);
}

std::string AddChunkSeparator(std::string_view digits, size_t chunkLength, std::string_view separator) {
  if (chunkLength == 0) throw ArgumentError("A chunk needs at least one character");
  std::string result;
  for (size_t left = digits.size(); const char digit : digits) {
    result += digit;
    if (--left % chunkLength == 0) result += separator;
  }
  return result;
}

std::string ToBigNumberString(uint64_t number, std::string_view separator) {
  constexpr uint64_t LargestInFull = 1'000'000'000;
  const auto grouped = [separator](uint64_t shown, std::string_view suffix) {
    std::string text = AddChunkSeparator(std::to_string(shown), 3, separator);
    return text.erase(text.size() - separator.size()).append(suffix);
  };
  if (number <= LargestInFull) return grouped(number, "");
  // Division drops the remainder: 1234567890 becomes 1234567 and, with a space as separator, shows
  // as "1 234 567K".
  if (number <= LargestInFull * 1'000) return grouped(number / 1'000, "K");
  if (number <= LargestInFull * 1'000'000) return grouped(number / 1'000'000, "M");
  // The largest uint64_t would give 18446744073 here, so the result is capped at 999999999.
  return grouped(std::min(number / 1'000'000'000, LargestInFull - 1), "B");
}

}  // namespace Kelvane::Utilities
