#include "core/creatives/email_validator.hpp"

#include <clocale>
#include <cwctype>
#include <optional>
#include <vector>

#include <locale.h>

namespace Kelvane::Core {
namespace {

/// The code points of UTF-8 text; none for text that is not UTF-8.
std::optional<std::u32string> Decode(std::string_view text) {
  std::u32string decoded;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    decoded += code;
    at += length;
  }
  return decoded;
}

/// The system's Unicode character classes, whatever locale the program runs in.
locale_t UnicodeClasses() {
  static const locale_t classes = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return classes;
}

bool IsNonSpacingMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0487) || (c >= 0x0591 && c <= 0x05BD) ||
         (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20F0) || (c >= 0xFE20 && c <= 0xFE2F);
}

bool IsConnector(char32_t c) {
  return c == U'_' || c == 0x203F || c == 0x2040 || c == 0x2054 || c == 0xFE33 || c == 0xFE34 ||
         (c >= 0xFE4D && c <= 0xFE4F) || c == 0xFF3F;
}

bool IsLocalCharacter(char32_t c) { return c == U'.' || c == U'-' || EmailValidator::IsWordCharacter(c); }
bool IsLabelCharacter(char32_t c) { return c == U'-' || EmailValidator::IsWordCharacter(c); }

/// The length as the pattern counts it, in 16-bit units.
size_t Units(std::u32string_view text) {
  size_t units = 0;
  for (const char32_t c : text) units += c > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace

bool EmailValidator::IsWordCharacter(char32_t c) {
  if (c < 0x80) return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'_';
  // The pattern looks at 16-bit units, and half a surrogate pair is no word character.
  if (c > 0xFFFF) return false;
  if (IsNonSpacingMark(c) || IsConnector(c)) return true;
  const locale_t classes = UnicodeClasses();
  if (!classes) return false;
  const auto wide = static_cast<wint_t>(c);
  return iswalpha_l(wide, classes) || iswdigit_l(wide, classes);
}

bool EmailValidator::IsValidEmail(std::string_view email) {
  const std::optional<std::u32string> decoded = Decode(email);
  if (!decoded) return false;
  std::u32string_view text = *decoded;
  // At most 49 characters before a line break.
  if (Units(text.substr(0, text.find(U'\n'))) >= 50) return false;
  if (text.ends_with(U'\n')) text.remove_suffix(1);

  const size_t at = text.find(U'@');
  if (at == std::u32string_view::npos || at == 0) return false;
  for (const char32_t c : text.substr(0, at)) {
    if (!IsLocalCharacter(c)) return false;
  }
  // A label holds no dot, so it runs to the first one, and the endings follow.
  const std::u32string_view domain = text.substr(at + 1);
  const size_t dot = domain.find(U'.');
  if (dot == 0 || dot == std::u32string_view::npos) return false;
  for (const char32_t c : domain.substr(0, dot)) {
    if (!IsLabelCharacter(c)) return false;
  }
  std::u32string_view endings = domain.substr(dot);
  while (!endings.empty()) {
    if (endings.front() != U'.') return false;
    endings.remove_prefix(1);
    size_t length = 0;
    while (length < endings.size() && IsWordCharacter(endings[length])) ++length;
    if (length < 2 || length > 3) return false;
    endings.remove_prefix(length);
  }
  return true;
}

}  // namespace Kelvane::Core
