#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.hpp"

namespace Kelvane {

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);
/// "#RRGGBB", or "#RRGGBBAA" unless the colour is opaque.
std::string FormatColor(Color color);

}  // namespace Kelvane
