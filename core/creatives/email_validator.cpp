#include "core/creatives/email_validator.hpp"

#include <optional>

#include "engine/ui/text/graphemes.hpp"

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
  // The pattern looks at 16-bit units, and half a surrogate pair is no word character.
  return c <= 0xFFFF && Graphemes::IsWordCharacter(c);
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
