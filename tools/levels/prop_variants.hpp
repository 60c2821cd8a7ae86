#pragma once

#include <span>

#include "game/core_game/model/element_types.hpp"

namespace Kelvane::Tools {

/// Animals wear skins 1 to this; everything else has the default one.
inline constexpr int AnimalSkinCount = 6;

/// The footprint of each variant that a level may use, by variant number; none for a kind that is not an element.
std::span<const Zovavod::ElementSize> VariantFootprints(Zovavod::PropType type);

}  // namespace Kelvane::Tools
