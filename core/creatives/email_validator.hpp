#pragma once

#include <string>
#include <string_view>

namespace Kelvane::Core {

/// Which e-mail addresses the game takes.
class EmailValidator {
 public:
  /// What an address must match. Word characters are letters of any script, non-spacing marks, decimal digits and
  /// connector punctuation; the end also matches before one final line break.
  static constexpr std::string_view EmailPattern = R"(^(?!.{50})([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$)";

  /// Shorter than 50 characters, a local part of word characters, dots and hyphens, "@", one domain label of word
  /// characters and hyphens, and one or more endings of a dot and two or three word characters.
  static bool IsValidEmail(std::string_view email);
  /// A character of `\w` in the pattern.
  static bool IsWordCharacter(char32_t character);
};

}  // namespace Kelvane::Core
