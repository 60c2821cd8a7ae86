#pragma once

#include <string>
#include <variant>

#include "engine/base/ordered_map.hpp"

namespace Kelvane::Core {

/// What the game tells the back end about the moment at which it asks for a campaign.
using SpotValue = std::variant<std::string, bool, int, double>;
using SpotParameters = OrderedMap<std::string, SpotValue>;

}  // namespace Kelvane::Core
