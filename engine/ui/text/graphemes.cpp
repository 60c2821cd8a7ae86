/*
 * Cuts UTF-8 text into the characters a reader sees. Boundaries walks the text once: Decode reads
 * a code point, KindOf sorts it into a class, BreaksBefore decides from the Run so far whether a
 * character starts there, and Extend then adds the code point to that Run. Counting, cutting and
 * stepping all search the resulting list of offsets, so each such call reads the whole text again.
 */
#include "engine/ui/text/graphemes.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <hb.h>

namespace Kelvane::Graphemes {
namespace {

// The defaults describe a byte that cannot be decoded: it is one byte long, so a caller that adds
// Size still moves on.
struct CodePoint {
  char32_t Value = 0;
  size_t Size = 1;
  bool Valid = false;
};

/// The code point at `at`; a byte that starts no well-formed sequence is one invalid code point.
CodePoint Decode(std::string_view text, size_t at) {
  const auto byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1, true};
  size_t size = 0;
  char32_t value = 0;
  char32_t least = 0;
  // 0xC0 and 0xC1 are left out, as they could only begin an overlong form of a code point below
  // 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2, value = lead & 0x1Fu, least = 0x80;
  } else if ((lead & 0xF0u) == 0xE0) {
    size = 3, value = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4, value = lead & 0x07u, least = 0x10000;
  } else {
    return {};
  }
  // A sequence cut off by the end of the text is invalid, and its bytes are then read one at a
  // time.
  if (at + size > text.size()) return {};
  for (size_t index = 1; index < size; ++index) {
    if ((byte(at + index) & 0xC0u) != 0x80) return {};
    // Each following byte adds six bits: C3 9F gives 3, then 3 * 64 + 0x1F = 0xDF.
    value = (value << 6) | (byte(at + index) & 0x3Fu);
  }
  // Refuses overlong forms, values past the end of Unicode and surrogates. E0 80 80 decodes to 0,
  // which is below the least value for three bytes, 0x800.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
  return {value, size, true};
}

/// The kinds of code point that the rules of clustering tell apart.
enum class Kind { Other, Control, Extend, Joiner, SpacingMark, Regional, Pictographic, L, V, T, LV, LVT };

using Span = std::pair<char32_t, char32_t>;

/// The pictographs that joiners combine into one emoji.
constexpr std::array Pictographs = {
    Span{0xA9, 0xA9},       Span{0xAE, 0xAE},       Span{0x203C, 0x203C},   Span{0x2049, 0x2049},
    Span{0x2122, 0x2122},   Span{0x2139, 0x2139},   Span{0x2194, 0x2199},   Span{0x21A9, 0x21AA},
    Span{0x231A, 0x231B},   Span{0x2328, 0x2328},   Span{0x2388, 0x2388},   Span{0x23CF, 0x23CF},
    Span{0x23E9, 0x23F3},   Span{0x23F8, 0x23FA},   Span{0x24C2, 0x24C2},   Span{0x25AA, 0x25AB},
    Span{0x25B6, 0x25B6},   Span{0x25C0, 0x25C0},   Span{0x25FB, 0x25FE},   Span{0x2600, 0x27BF},
    Span{0x2934, 0x2935},   Span{0x2B05, 0x2B07},   Span{0x2B1B, 0x2B1C},   Span{0x2B50, 0x2B50},
    Span{0x2B55, 0x2B55},   Span{0x3030, 0x3030},   Span{0x303D, 0x303D},   Span{0x3297, 0x3297},
    Span{0x3299, 0x3299},   Span{0x1F000, 0x1F0FF}, Span{0x1F10D, 0x1F10F}, Span{0x1F12F, 0x1F12F},
    Span{0x1F16C, 0x1F171}, Span{0x1F17E, 0x1F17F}, Span{0x1F18E, 0x1F18E}, Span{0x1F191, 0x1F19A},
    Span{0x1F1AD, 0x1F1E5}, Span{0x1F201, 0x1F20F}, Span{0x1F21A, 0x1F21A}, Span{0x1F22F, 0x1F22F},
    Span{0x1F232, 0x1F23A}, Span{0x1F23C, 0x1F23F}, Span{0x1F249, 0x1F3FA}, Span{0x1F400, 0x1F53D},
    Span{0x1F546, 0x1F64F}, Span{0x1F680, 0x1F6FF}, Span{0x1F774, 0x1F77F}, Span{0x1F7D5, 0x1F7FF},
    Span{0x1F80C, 0x1F80F}, Span{0x1F848, 0x1F84F}, Span{0x1F85A, 0x1F85F}, Span{0x1F888, 0x1F88F},
    Span{0x1F8AE, 0x1F8FF}, Span{0x1F90C, 0x1F93A}, Span{0x1F93C, 0x1F945}, Span{0x1F947, 0x1FAFF},
    Span{0x1FC00, 0x1FFFD}};

bool In(char32_t value, char32_t first, char32_t last) { return value >= first && value <= last; }

Kind HangulKind(char32_t value) {
  if (In(value, 0x1100, 0x115F) || In(value, 0xA960, 0xA97C)) return Kind::L;
  if (In(value, 0x1160, 0x11A7) || In(value, 0xD7B0, 0xD7C6)) return Kind::V;
  if (In(value, 0x11A8, 0x11FF) || In(value, 0xD7CB, 0xD7FB)) return Kind::T;
  // Composed syllables come in groups of 28, the first of each having no final consonant: 0xAC00
  // is LV, 0xAC01 to 0xAC1B are LVT, and 0xAC1C is LV again.
  if (In(value, 0xAC00, 0xD7A3)) return (value - 0xAC00) % 28 == 0 ? Kind::LV : Kind::LVT;
  return Kind::Other;
}

Kind KindOf(const CodePoint& code) {
  // Being a Control, a bad byte stands apart from both its neighbours.
  if (!code.Valid) return Kind::Control;
  const char32_t value = code.Value;
  // The joiner, the non-joiner and the tags are tested before the general category, which is
  // FORMAT for them and would make them Controls that split an emoji.
  if (value == 0x200D) return Kind::Joiner;
  // The non-joiner, skin tones and the tags of subdivision flags.
  if (value == 0x200C || In(value, 0x1F3FB, 0x1F3FF) || In(value, 0xE0020, 0xE007F)) return Kind::Extend;
  if (In(value, 0x1F1E6, 0x1F1FF)) return Kind::Regional;
  if (const Kind hangul = HangulKind(value); hangul != Kind::Other) return hangul;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), value)) {
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
      return Kind::Control;
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return Kind::Extend;
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
      return Kind::SpacingMark;
    default:
      break;
  }
  const bool pictograph =
      std::ranges::any_of(Pictographs, [value](const Span& span) { return In(value, span.first, span.second); });
  return pictograph ? Kind::Pictographic : Kind::Other;
}

/// What the characters so far leave for the next decision.
struct Run {
  Kind Last = Kind::Control;
  /// Regional indicators in a row up to here.
  int Regionals = 0;
  /// A pictograph, perhaps with marks, ends the text so far.
  bool Pictograph = false;
  /// That pictograph and then a joiner.
  bool JoinedPictograph = false;
};

// The order matters: the Control rule comes first, so a mark after a control character does not
// attach to it. Whatever no rule joins is a break.
bool BreaksBefore(const Run& run, Kind next) {
  const Kind last = run.Last;
  if (last == Kind::Control || next == Kind::Control) return true;
  if (last == Kind::L && (next == Kind::L || next == Kind::V || next == Kind::LV || next == Kind::LVT)) return false;
  if ((last == Kind::LV || last == Kind::V) && (next == Kind::V || next == Kind::T)) return false;
  if ((last == Kind::LVT || last == Kind::T) && next == Kind::T) return false;
  if (next == Kind::Extend || next == Kind::Joiner || next == Kind::SpacingMark) return false;
  if (next == Kind::Pictographic && run.JoinedPictograph) return false;
  // Regional indicators pair up from the start of their row. Before the second the count is 1, so
  // it joins; before the third it is 2, so a new flag begins.
  if (last == Kind::Regional && next == Kind::Regional) return run.Regionals % 2 == 0;
  return true;
}

// JoinedPictograph is set first because it needs the old value of Pictograph. For pictograph,
// joiner, pictograph, the joiner turns Pictograph off and JoinedPictograph on, which lets the last
// one join; it then turns Pictograph on again for a further joiner.
void Extend(Run& run, Kind next) {
  run.JoinedPictograph = next == Kind::Joiner && run.Pictograph;
  run.Pictograph = next == Kind::Pictographic || (next == Kind::Extend && run.Pictograph);
  run.Regionals = next == Kind::Regional ? run.Regionals + 1 : 0;
  run.Last = next;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const CodePoint code = Decode(text, at);
    // Joiners and marks pass this test, so composed emoji and accents stay whole.
    const bool kept =
        code.Valid && code.Value >= 0x20 && !In(code.Value, 0x7F, 0x9F) && !In(code.Value, 0x2028, 0x2029);
    if (kept) printable.append(text.substr(at, code.Size));
    at += code.Size;
  }
  return printable;
}

// The offsets rise strictly, which the binary searches below depend on. An "e" with a two-byte
// combining accent and then "x" gives {0, 3, 4}.
std::vector<size_t> Boundaries(std::string_view text) {
  std::vector<size_t> boundaries{0};
  Run run;
  for (size_t at = 0; at < text.size();) {
    const CodePoint code = Decode(text, at);
    const Kind kind = KindOf(code);
    // Offset 0 is in the list from the start, so it is not added again here.
    if (at > 0 && BreaksBefore(run, kind)) boundaries.push_back(at);
    Extend(run, kind);
    at += code.Size;
  }
  if (!text.empty()) boundaries.push_back(text.size());
  return boundaries;
}

size_t Count(std::string_view text) { return Boundaries(text).size() - 1; }

std::string_view First(std::string_view text, size_t count) {
  const std::vector<size_t> boundaries = Boundaries(text);
  // A count beyond the text is cut down to the last boundary, which gives all of it.
  return text.substr(0, boundaries[std::min(count, boundaries.size() - 1)]);
}

size_t Next(std::string_view text, size_t offset) {
  const std::vector<size_t> boundaries = Boundaries(text);
  // The first boundary after the offset, even from inside a character: with {0, 3, 4}, both 0 and
  // 1 give 3, and 4 gives the end.
  const auto found = std::ranges::upper_bound(boundaries, offset);
  return found == boundaries.end() ? text.size() : *found;
}

size_t Previous(std::string_view text, size_t offset) {
  const std::vector<size_t> boundaries = Boundaries(text);
  // Finds the first boundary not below the offset and takes the one before it: with {0, 3, 4}, 4
  // gives 3, while 3 and 2 give 0.
  const auto found = std::ranges::lower_bound(boundaries, offset);
  return found == boundaries.begin() ? 0 : *std::prev(found);
}

bool IsWordCharacter(char32_t code) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), code)) {
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION:
      return true;
    default:
      return false;
  }
}

}  // namespace Kelvane::Graphemes
