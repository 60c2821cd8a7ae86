#pragma once

#include <span>

#include "game/data/levels/prop.hpp"

namespace Kelvane::Tools {

/// Animals wear skins 1 to this; everything else has the default one.
inline constexpr int AnimalSkinCount = 6;

/// The footprint of each variant that every look of the game must have, by variant number; none for a kind that is not
/// an element.
std::span<const Zovavod::ElementSize> VariantFootprints(Zovavod::PropType type);

bool VariantExists(const Zovavod::Prop& element);

}  // namespace Kelvane::Tools
