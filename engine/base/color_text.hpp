#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.hpp"

namespace Kelvane {

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);
/// One of the basic named colours of web pages, such as "red", "teal" or "transparent", in any case.
std::optional<Color> NamedColor(std::string_view name);
/// "#RRGGBB", or "#RRGGBBAA" unless the colour is opaque.
std::string FormatColor(Color color);

}  // namespace Kelvane
