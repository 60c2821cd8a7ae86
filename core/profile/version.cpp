/*
 * Parses dotted version text into the list of numbers that the comparison works on, and throws
 * when the text does not fit.
 */
#include "core/profile/version.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/strings.hpp"

namespace Kelvane::Core {

VersionNumber::VersionNumber(std::string_view text) {
  // A piece that is no number becomes -1, so \"4.x\" gives {4, -1} and fails the check for
  // negatives below.
  for (const std::string& piece : Strings::Split(text, '.'))
    Components.push_back(Strings::Parse<int>(piece).value_or(-1));
  // The size is tested first, because std::ranges::min must not be given an empty list.
  if (Components.size() < 2 || Components.size() > 4 || std::ranges::min(Components) < 0) {
    throw ArgumentError(fmt::format("\"{}\" is not a version", text));
  }
}

}  // namespace Kelvane::Core
