#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Characters as the player sees them: the grapheme clusters of UTF-8 text. A letter with its combining marks, a flag
/// of two regional indicators, an emoji with its modifiers and joined emoji are one each; a byte that is not UTF-8 is
/// one of its own.
namespace Kelvane::Graphemes {

/// The text without what cannot be typed: bytes that are not UTF-8, control characters and line breaks.
std::string Printable(std::string_view text);
/// Every offset at which a character starts, and the text's end; {0} for empty text.
std::vector<size_t> Boundaries(std::string_view text);
size_t Count(std::string_view text);
/// The first `count` characters of the text.
std::string_view First(std::string_view text, size_t count);
/// The start of the character after the one at `offset`, or the end.
size_t Next(std::string_view text, size_t offset);
/// The start of the character before `offset`, or 0.
size_t Previous(std::string_view text, size_t offset);

/// A word character as patterns read one: a letter of any script, a non-spacing mark, a decimal digit or connector
/// punctuation such as the underscore.
bool IsWordCharacter(char32_t code);

}  // namespace Kelvane::Graphemes
