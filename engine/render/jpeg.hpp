#pragma once

#include <string_view>

#include "engine/render/bitmap.hpp"

namespace Kelvane::Jpeg {

/// A progressive file refines its picture scan by scan; a few are enough, and each costs a pass over every block.
constexpr int MostScans = 200;

/// A JPEG file's picture, at the least of the scales that the decoder takes (a half, a quarter, an eighth) which
/// still covers what `shownAt` fits in, or whole when `shownAt` has no area. Throws for a file that does not read, for
/// one with more than `MostScans` scans, and once `WorkIsAbandoned`.
Bitmap Decode(std::string_view bytes, IVec2 shownAt = IVec2(0));

}  // namespace Kelvane::Jpeg
