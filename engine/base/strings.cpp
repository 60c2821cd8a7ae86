#include "engine/base/strings.hpp"

#include <algorithm>
#include <span>

namespace Kelvane::Strings {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Spaces = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(Spaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

namespace {

/// Letters whose capitals and small letters map one to one: `Count` of each, from `Capital` and from `Small`, `Step`
/// apart (2 where capitals and small letters alternate).
struct CasePairs {
  char32_t Capital, Small;
  int Count, Step;
};

constexpr CasePairs BothWays[] = {
    // Basic Latin and Latin-1
    {0x41, 0x61, 26, 1},
    {0xC0, 0xE0, 23, 1},
    {0xD8, 0xF8, 7, 1},
    {0x178, 0xFF, 1, 1},
    // Latin Extended-A
    {0x100, 0x101, 24, 2},
    {0x132, 0x133, 3, 2},
    {0x139, 0x13A, 8, 2},
    {0x14A, 0x14B, 23, 2},
    {0x179, 0x17A, 3, 2},
    // Greek
    {0x386, 0x3AC, 1, 1},
    {0x388, 0x3AD, 3, 1},
    {0x38C, 0x3CC, 1, 1},
    {0x38E, 0x3CD, 2, 1},
    {0x391, 0x3B1, 17, 1},
    {0x3A3, 0x3C3, 9, 1},
    // Cyrillic and its supplement
    {0x400, 0x450, 16, 1},
    {0x410, 0x430, 32, 1},
    {0x460, 0x461, 17, 2},
    {0x48A, 0x48B, 27, 2},
    {0x4C0, 0x4CF, 1, 1},
    {0x4C1, 0x4C2, 7, 2},
    {0x4D0, 0x4D1, 48, 2},
};

/// Letters whose case of the other kind does not map back to them.
struct OneWay {
  char32_t From, To;
};

/// İ.
constexpr OneWay OnlyToSmall[] = {{0x130, 0x69}};
/// µ, ı, ſ and the final ς.
constexpr OneWay OnlyToCapital[] = {{0xB5, 0x39C}, {0x131, 0x49}, {0x17F, 0x53}, {0x3C2, 0x3A3}};

char32_t WithCase(char32_t letter, bool capital) {
  for (const CasePairs& pairs : BothWays) {
    const char32_t from = capital ? pairs.Small : pairs.Capital;
    const char32_t to = capital ? pairs.Capital : pairs.Small;
    const char32_t offset = letter - from;
    if (letter >= from && offset < char32_t(pairs.Count * pairs.Step) && offset % pairs.Step == 0) return to + offset;
  }
  for (const OneWay& one : capital ? std::span<const OneWay>(OnlyToCapital) : std::span<const OneWay>(OnlyToSmall)) {
    if (one.From == letter) return one.To;
  }
  return letter;
}

/// Every letter that has a case of the other kind takes it; the rest, bytes that are not UTF-8 among them, stays.
std::string WithCase(std::string_view text, bool capital) {
  std::string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    char32_t letter = lead;
    const bool twoBytes = (lead & 0xE0) == 0xC0 && lead >= 0xC2 && at + 1 < text.size() &&
                          (static_cast<unsigned char>(text[at + 1]) & 0xC0) == 0x80;
    if (twoBytes) {
      letter = char32_t(lead & 0x1F) << 6 | (static_cast<unsigned char>(text[at + 1]) & 0x3F);
    } else if (lead >= 0x80) {
      result += text[at];
      continue;
    }
    const char32_t cased = WithCase(letter, capital);
    if (cased < 0x80) {
      result += static_cast<char>(cased);
    } else {
      result += static_cast<char>(0xC0 | cased >> 6);
      result += static_cast<char>(0x80 | (cased & 0x3F));
    }
    at += twoBytes ? 1 : 0;
  }
  return result;
}

}  // namespace

std::string ToLower(std::string_view text) { return WithCase(text, /*capital=*/false); }

std::string ToUpper(std::string_view text) { return WithCase(text, /*capital=*/true); }

bool EqualsIgnoringCase(std::string_view left, std::string_view right) { return ToLower(left) == ToLower(right); }

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return ToLower(text).find(ToLower(part)) != std::string::npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  while (!from.empty()) {
    const size_t found = text.find(from);
    if (found == std::string_view::npos) break;
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

}  // namespace Kelvane::Strings
