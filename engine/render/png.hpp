#pragma once

#include <string_view>

#include "engine/render/bitmap.hpp"

namespace Kelvane::Png {

/// A PNG file's picture, shrunk as its rows are read to fit `shownAt` (see `Bitmap::ShrunkToFit`), so that the whole
/// picture is never held; whole when `shownAt` has no area, or when the file is interlaced, as its rows then come in
/// several passes. Throws for a file that does not read, and once `WorkIsAbandoned`.
Bitmap Decode(std::string_view bytes, IVec2 shownAt = IVec2(0));
/// Whether `Decode` shrinks the file's picture as it reads it: all but interlaced files.
bool ShrinksAsItReads(std::string_view bytes);

}  // namespace Kelvane::Png
