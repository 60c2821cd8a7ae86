#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.hpp"

namespace Kelvane::Tovrik {

/// The SDK's small helpers.
struct ExtensionMethods {
  /// "RRGGBB" or "RRGGBBAA", any "#" dropped. False, and magenta, for anything else; an unreadable digit is logged.
  static bool TryParseHtmlString(std::string_view hex, Color& color);
  /// Grey where the text does not read.
  static Color ToColor(std::string_view htmlColor);
};

}  // namespace Kelvane::Tovrik
